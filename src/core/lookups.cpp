#include "core/lookups.h"

#include "core/cipher.h"
#include "core/last_value.h"
#include "core/lookup_queries.h"
#include "core/state.h"
#include "core/topic_queries.h"

namespace vexa {
namespace {

LastValue<std::string, int> g_CountryIdCache;
LastValue<std::pair<int, std::string>, std::string> g_AppTextCache;

}  // namespace

std::string ReadText(const Sql& query, Source source) {
  return DecryptText(g_VexaData.GetSingleValue(query, source));
}

int GetCountryId(std::string_view country) {
  return *g_CountryIdCache.Get(std::string(country),
                               [&] { return g_VexaData.GetIntValue(GetCountryIdQuery(country)); });
}

std::string GetCountryCodeById(int country_id) {
  return g_VexaData.GetSingleValue(GetCountryCode(country_id));
}

std::string GetApplicationText(int id, std::string_view language) {
  if (id == kDataKeyTextId) return "";
  return *g_AppTextCache.Get({id, std::string(language)},
                             [&] { return ReadText(GetApplicationTextQuery(id, language)); });
}

AppTextMap LoadAppTexts(std::string_view language, std::span<const int> ids) {
  AppTextMap texts;
  for (const Row& row : g_VexaData.OpenSet(GetAppTextsByIdQuery(language, ids)))
    texts[row.Int(0)] = DecryptText(row.View(1));
  return texts;
}

std::string LookupAppText(int id, const AppTextMap& texts, std::string_view language) {
  const auto found = texts.find(id);
  return found != texts.end() ? found->second : GetApplicationText(id, language);
}

std::string GetItemMpText(int item_id, std::string_view language) {
  return ReadText(GetItemMpKorTextQuery1(item_id, language));
}

std::string GetQualifierText(int qualifier_id, std::string_view language, bool with_zero) {
  if (qualifier_id == 0 && !with_zero) return "";
  return ReadText(GetQualifierTextQuery(qualifier_id, language));
}

}  // namespace vexa
