// The auto-type key: what selects the manuals written for a kind of vehicle instead of one type.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

struct AutoTypeKey {
  int class_id = 0;
  int build_from = 0;
  int fuel_type_id = 0;
};

// All zero for an unknown type.
AutoTypeKey GetAutoTypeClass(int type_id, int country_id, std::string_view language);

// The condition that the row of TB_TM_AutoTypeManuals under the alias applies to the key.
Sql AutoTypeApplies(const Sql& alias, const AutoTypeKey& key);

}  // namespace vexa
