// Statements about a type's values and components in a country, and about the keys of those values.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// One row for each key of the class of each type `t` that meets the condition ("AND ..."), type by
// type: the type's 13 fields as a host gets them, then the key's id, its name and the value's text.
Sql GetVtTypeDetailsQuery4(const Sql& condition, std::string_view language, int country_id);

namespace detail_column {
enum { kTypeId = 7, kKeyId = 13, kKeyName, kValue };
}

// The negated class id, the class's name and "Maker - Component".
Sql GetVtTypeDetailsComp(int type_id, std::string_view language, int country_id);

// The fields of the two results of GetCoTypeDetails. A VIN, unless empty, narrows each class of
// components to those with a matching pattern, if it has any.
Sql GetCoTypeDetailsQuery1(int type_id, int country_id, std::string_view vin);
Sql GetCoTypeDetailsQuery2(int type_id, int country_id, std::string_view vin,
                           std::string_view language);

// AddInfoKeyID, name, CountrySpecific, AllowMultiple, KeyDataType, AllClasses, FilterRange.
Sql GetVtAddInfoKeysQuery(std::string_view language, int country_id, int component, int class_id);

// These give texts.
Sql GetVtIntAddInfoTextsQuery(int key, std::string_view language);
Sql GetVtVersionsQuery(std::string_view language);
Sql GetCoVersionsQuery(std::string_view language);
Sql GetVtNumbersQueryDe(int type_id);

// KeyValueTextID, text.
Sql getVtIntFuelTypesQuery(std::string_view language);

}  // namespace vexa
