// Lookups that every module needs. A row that is missing gives 0 or the empty text.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "dataaccess/vexa_data.h"

namespace vexa {

// The statement's first value, deciphered.
std::string ReadText(const Sql& query, Source source = Source::kDat);

int GetCountryId(std::string_view country);
std::string GetCountryCodeById(int country_id);

std::string GetApplicationText(int id, std::string_view language);

// Many application texts with one statement; all of the language when there are no ids.
using AppTextMap = std::map<int, std::string>;
AppTextMap LoadAppTexts(std::string_view language, std::span<const int> ids);
std::string LookupAppText(int id, const AppTextMap& texts, std::string_view language);

std::string GetItemMpText(int item_id, std::string_view language);

std::string GetQualifierText(int qualifier_id, std::string_view language, bool with_zero);

}  // namespace vexa
