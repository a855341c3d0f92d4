#include <cstring>

#include "VexaLibs/core.h"
#include "core/connect.h"
#include "core/frame.h"
#include "core/state.h"

using namespace vexa;

namespace {

constexpr size_t kMaxSeparatorLength = 31;
constexpr size_t kMaxLanguageLength = 3;
constexpr int kDefaultTimeoutSeconds = 15;

int SetFlag(std::atomic<int>& flag, int value) {
  return Call().WithoutConnection().Run([&] { flag = value; });
}

int SetSeparator(SharedText& separator, const char* text) {
  return Call("SetSeparator", text).WithoutConnection().Status([&] {
    const bool fits = std::strlen(text) <= kMaxSeparatorLength;
    separator.Set(fits ? text : "");
    return fits ? VEXA_OK : VEXA_BUFFER_TOO_SMALL;
  });
}

int SetupConnection(SharedText& connection, std::atomic<bool>& is_set, const char* text) {
  return Call("SetupConnection", text).WithoutConnection().Run([&] {
    if (*text != '\0' && is_set) return;
    connection.Set(text);
    is_set = true;
  });
}

void PutMessage(std::string_view text, char* message, const int* capacity) {
  if (message == nullptr || capacity == nullptr || *capacity <= 0) return;
  message[text.copy(message, *capacity - 1)] = '\0';
}

}  // namespace

int InitVexaLibs(const char* /*unused1*/, const char* /*unused2*/, int* connected) {
  return Call().WithoutInitialisation().Number(connected, [] {
    g_FieldSeparator.Set("\t");
    g_RowSeparator.Set("\n");
    g_CssFormat = kCssClasses;
    g_EnableLtCaching = 0;
    g_LibInitialised = true;
    return g_DbConnected ? 1 : 0;
  });
}

int SetupPPDBConnection(const char* connection) {
  return SetupConnection(g_PpdbConnectionString, g_PpdbConnectionSet, connection);
}

int SetupCOODBConnection(const char* connection) {
  return SetupConnection(g_CooConnectionString, g_CooConnectionSet, connection);
}

int SetConnectionEx3(const char* vehicle_data, const char* wiring, const char* images,
                     int timeout_seconds, char* message, int* message_length) {
  return Call().WithoutConnection().Write([&] {
    PutMessage("", message, message_length);
    try {
      OpenDatabaseConnection(vehicle_data, wiring, images, timeout_seconds);
    } catch (const CVexaException& failure) {
      PutMessage(failure.what(), message, message_length);
      throw CVexaException(VEXA_NOT_CONNECTED, failure.what());
    }
  });
}

int SetConnectionEx2(const char* vehicle_data, const char* wiring, const char* images,
                     char* message, int* message_length) {
  return SetConnectionEx3(vehicle_data, wiring, images, kDefaultTimeoutSeconds, message,
                          message_length);
}

int SetConnectionEx1(const char* vehicle_data, const char* wiring, const char* images) {
  return SetConnectionEx2(vehicle_data, wiring, images, nullptr, nullptr);
}

int SetConnectionEx(const char* vehicle_data, const char* wiring) {
  return SetConnectionEx1(vehicle_data, wiring, "");
}

int SetConnection(const char* vehicle_data) { return SetConnectionEx(vehicle_data, ""); }

int SetFieldSeparator(const char* separator) { return SetSeparator(g_FieldSeparator, separator); }

int SetRowSeparator(const char* separator) { return SetSeparator(g_RowSeparator, separator); }

int SetCssFormat(const char* format) {
  return Call("SetCssFormat", format).WithoutConnection().Run([&] {
    g_CssFormat = std::string_view(format) == "VXW1" ? kCssInline : kCssClasses;
  });
}

int SetAdvancedLTOutput(int on) { return SetFlag(g_AdvancedLtOutput, on); }

int SetImageInDB(int on) { return SetFlag(g_ImageInDb, on); }

int SetWiringImageInDB(int on) { return SetFlag(g_WiringImageInDb, on); }

int SetEnableLtCaching(int on) { return SetFlag(g_EnableLtCaching, on); }

int SetImagePathForMd(const char* path) {
  return Call("SetImagePathForMd", path).WithoutConnection().Run([&] { g_MdImagePath.Set(path); });
}

int SetDefaultLanguage(const char* language) {
  return Call("SetDefaultLanguage", language).Status([&] {
    if (std::strlen(language) > kMaxLanguageLength) return VEXA_LANGUAGE_TOO_LONG;
    g_DefaultLanguage.Set(language);
    return VEXA_OK;
  });
}
