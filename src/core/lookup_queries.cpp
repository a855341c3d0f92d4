#include "core/lookup_queries.h"

#include "core/cipher.h"

namespace vexa {
namespace {

Sql LanguagesNamedIn(const Sql& language) {
  return Fragment(R"(
      SELECT l.LangCode, t.TextStr, l.LangCompleteFilled
      FROM TB_TreeLanguages AS l
        LEFT OUTER JOIN TB_TreeLanguages_TXT AS t ON l.LangTextID = t.LangTextID {})",
                  language);
}

Sql JoinCountryName(std::string_view language) {
  return Fragment(
      "INNER JOIN TB_TreeCountry_TXT AS t ON c.CountryID = t.CountryID AND t.LangCode = {}",
      EncryptText(language));
}

}  // namespace

Sql GetLanguagesQuery() {
  return MakeQuery("GetLanguagesQuery", R"(
      SELECT DISTINCT LangCode FROM TB_Application_Text_Txt WHERE ApplicationTxtID <> {})",
                   kDataKeyTextId);
}

Sql GetLanguageListQuery(std::string_view language) {
  return LanguagesNamedIn(Fragment("WHERE t.LangCode = {}", EncryptText(language)));
}

Sql GetLanguagesQueryInt() { return LanguagesNamedIn("AND l.LangCode = t.LangCode"_sql); }

Sql getCountriesQuery(std::string_view language) {
  return MakeQuery("getCountries", R"(
      SELECT c.CountryID, c.Country, t.CountryName, c.Currency,
        c.ISO3CountryCode, c.ISO3CurrencyCode, c.IBANNumberFormat
      FROM TB_TreeCountry AS c {}
      WHERE c.CountryID <> 0
      ORDER BY c.Country)",
                   JoinCountryName(language));
}

Sql getCountriesForModulQuery(std::string_view module, std::string_view language) {
  Sql with_data;
  if (module == "COO" || module == "COONEW") {
    with_data = Fragment("INNER JOIN TB_COO_Finish AS f ON c.CountryID = f.CountryID AND f.{} = 1",
                         module == "COO" ? "Finish"_sql : "IsNew"_sql);
  }
  return MakeQuery("getCountriesForModul", R"(
      SELECT DISTINCT c.CountryID, t.CountryName, c.Country, c.SortNr, c.Currency, c.ExchangeRate
      FROM TB_TreeCountry AS c {with_data} {name}
      ORDER BY c.Country)",
                   with_data, JoinCountryName(language));
}

Sql GetCountryIdQuery(std::string_view country) {
  return MakeQuery("GetCountryId", "SELECT CountryID FROM TB_TreeCountry WHERE Country = {}",
                   country);
}

Sql GetCountryCode(int country_id) {
  return MakeQuery("GetCountryCode", "SELECT Country FROM TB_TreeCountry WHERE CountryID = {}",
                   country_id);
}

Sql GetAppTextsByIdQuery(std::string_view language, std::span<const int> ids) {
  return MakeQuery("GetAppTextsQuery", R"(
      SELECT ApplicationTxtID, TextStr
      FROM TB_Application_Text_Txt
      WHERE LangCode = {language} AND ApplicationTxtID <> {key} {of_ids})",
                   EncryptText(language), kDataKeyTextId,
                   ids.empty() ? Sql() : Fragment("AND ApplicationTxtID IN ({})", IdList(ids)));
}

Sql GetApplicationTextQuery(int id, std::string_view language) {
  return MakeQuery("GetApplicationText", R"(
      SELECT TextStr FROM TB_Application_Text_Txt WHERE LangCode = {} AND ApplicationTxtID = {})",
                   EncryptText(language), id);
}

Sql GetDatabaseUpdateDateQuery() {
  return MakeQuery("GetDatabaseUpdateDate", R"(
      SELECT ParameterValue FROM TB_Application_Parameter WHERE Parameter = 'DateOfDbUpdate')");
}

}  // namespace vexa
