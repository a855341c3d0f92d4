#include "core/state.h"

namespace vexa {

std::string SharedText::Get() const {
  const std::lock_guard lock(mutex_);
  return text_;
}

void SharedText::Set(std::string_view text) {
  const std::lock_guard lock(mutex_);
  text_ = text;
}

std::string_view DataKey::Get() const {
  const std::string* key = current_;
  return key != nullptr ? std::string_view(*key) : std::string_view();
}

void DataKey::Set(std::string key) { current_ = &*known_.insert(std::move(key)).first; }

CVexaData g_VexaData;
DataKey g_DataKey;

std::atomic<bool> g_LibInitialised;
std::atomic<bool> g_DbConnected;
std::atomic<unsigned> g_ConnectionEpoch;

SharedText g_FieldSeparator;
SharedText g_RowSeparator;
SharedText g_MdImagePath;
SharedText g_DefaultLanguage;
std::atomic<int> g_CssFormat;
std::atomic<int> g_EnableLtCaching;
std::atomic<int> g_AdvancedLtOutput;
std::atomic<int> g_ImageInDb;
std::atomic<int> g_WiringImageInDb;

SharedText g_PpdbConnectionString;
SharedText g_CooConnectionString;
std::atomic<bool> g_PpdbConnectionSet;
std::atomic<bool> g_CooConnectionSet;

}  // namespace vexa
