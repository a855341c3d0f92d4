#include "core/connect.h"

#include <mutex>

#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "core/frame.h"
#include "core/lookup_queries.h"
#include "core/state.h"
#include "platform/text.h"

namespace vexa {
namespace {

std::mutex g_ConnectionLock;

std::string LoadDataKey() {
  const Sql query = Fragment(
      "SELECT TextStr FROM TB_Application_Text_Txt WHERE ApplicationTxtID = {}", kDataKeyTextId);
  std::string stored = g_VexaData.GetSingleValue(query);
  if (stored.empty()) {
    stored = g_VexaData.GetSingleValue(
        query + Fragment("AND LangCode = {}", Encipher(ToLower(kFallbackLanguage), kGeneralKey)));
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
    g_DataKey.Set(LoadDataKey());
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
