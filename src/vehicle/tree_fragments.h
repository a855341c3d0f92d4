// Joins of the vehicle tree, where a country's own row goes before the international one. The tree
// stores its texts and language codes plain.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// The additional-information keys with a fixed meaning.
enum AddInfoKey {
  kBuildFromKey = 3,
  kBuildToKey = 4,
  kPowerKey = 5,
  kCapacityKey = 6,
  kVersionKey = 7,
  kWeightKey = 8,
  kAxlesKey = 9,
  kFuelKey = 10,
  kComponentVersionKey = 11,
  kKbaNumberKey = 12,
};

// The types `t` with their ranges `r` and makes `m`.
Sql TypeWithRangeAndMake();

// These join the names of the make, range or type in the column. One without an international name
// drops out.
Sql JoinMakeName(const Sql& make_id, int country_id);
Sql JoinRangeName(const Sql& range_id, int country_id);
Sql JoinTypeName(const Sql& type_id, int country_id);

// The names that those joins give.
inline Sql MakeName() { return "ISNULL(MakeNat.MakeName, MakeInt.MakeName)"_sql; }
inline Sql RangeName() { return "ISNULL(RangeNat.RangeName, RangeInt.RangeName)"_sql; }
inline Sql TypeName() { return "ISNULL(TypeNat.TypeName, TypeInt.TypeName)"_sql; }

// Outer joins of a type's international and national value of a key, as <name>Int and <name>Nat.
Sql JoinAddInfo(const Sql& name, const Sql& type_id, int key, int country_id);

// The text id of that value.
Sql AddInfoTextId(const Sql& name);

// An outer join of that value's text in the language or the neutral one, as <name>Text.
Sql JoinAddInfoText(const Sql& name, std::string_view language);

// A condition: no restriction hides the type in the country.
Sql IsSoldIn(const Sql& type_id, int country_id);

}  // namespace vexa
