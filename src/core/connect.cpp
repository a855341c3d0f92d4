#include "core/connect.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "core/frame.h"
#include "core/lookup_queries.h"
#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

std::mutex g_ConnectionLock;

// A statement that fails here has met another kind of database, such as the wiring file given in
// the place of the vehicle data. Its message names the database as a failed connect does.
std::string ReadStoredKey(const Sql& query, std::string_view dat) {
  try {
    return g_VexaData.GetSingleValue(query);
  } catch (const CVexaException& failure) {
    const std::optional<std::string> file = ConnectionEntry(dat, "file");
    throw CVexaException(failure.getError(), Format("DAT: cannot read the data key{}: {}",
                                                    file ? " from " + *file : "", failure.what()));
  }
}

std::string LoadDataKey(std::string_view dat) {
  const Sql query = Fragment(
      "SELECT TextStr FROM TB_Application_Text_Txt WHERE ApplicationTxtID = {}", kDataKeyTextId);
  std::string stored = ReadStoredKey(query, dat);
  if (stored.empty()) {
    stored = ReadStoredKey(
        query + Fragment("AND LangCode = {}", Encipher(ToLower(kFallbackLanguage), kGeneralKey)),
        dat);
  }
  if (stored.empty()) throw CVexaException(VEXA_NOT_CONNECTED, "the vehicle data has no data key");
  if (!IsEncipheredWith(stored, kGeneralKey)) {
    throw CVexaException(VEXA_NOT_CONNECTED,
                         "the data key was not written with this build's cipher settings");
  }
  return Decipher(stored, kGeneralKey);
}

}  // namespace

void OpenDatabaseConnection(const char* dat, const char* wiring, const char* images,
                            int timeout_seconds) {
  const std::lock_guard lock(g_ConnectionLock);
  g_DbConnected = false;
  try {
    for (const char* text : {dat, wiring, images}) CallKey::Require(text);
    g_VexaData.Open(
        {dat, wiring, images, g_PpdbConnectionString.Get(), g_CooConnectionString.Get()},
        timeout_seconds);
    g_DataKey.Set(LoadDataKey(dat));
    g_DefaultLanguage.Set("en");
    g_MdImagePath.Set("");
  } catch (...) {
    g_VexaData.Close();
    ++g_ConnectionEpoch;
    throw;
  }
  ++g_ConnectionEpoch;
  g_DbConnected = true;
}

}  // namespace vexa
