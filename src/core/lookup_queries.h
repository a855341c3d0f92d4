// Statements about languages, countries and application texts.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// The application text that holds the data key. No list shows it.
inline constexpr int kDataKeyTextId = 9999;

// LangCode.
Sql GetLanguagesQuery();
// LangCode, name, LangCompleteFilled: each language named in one language, or in itself.
Sql GetLanguageListQuery(std::string_view language);
Sql GetLanguagesQueryInt();

// CountryID, Country, CountryName, Currency, ISO3CountryCode, ISO3CurrencyCode, IBANNumberFormat.
Sql getCountriesQuery(std::string_view language);
// CountryID, CountryName, Country, SortNr, Currency, ExchangeRate.
Sql getCountriesForModulQuery(std::string_view module, std::string_view language);
Sql GetCountryIdQuery(std::string_view country);
Sql GetCountryCode(int country_id);

// ApplicationTxtID, TextStr: those of the ids, or all when there are none.
Sql GetAppTextsByIdQuery(std::string_view language, std::span<const int> ids);
inline Sql GetAppTextsQuery(std::string_view language) {
  return GetAppTextsByIdQuery(language, {});
}
Sql GetApplicationTextQuery(int id, std::string_view language);

Sql GetDatabaseUpdateDateQuery();

}  // namespace vexa
