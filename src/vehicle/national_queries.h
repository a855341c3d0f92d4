// The lists of vehicles and components in a country's names.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// The types that a list considers, among those sold in the country. A make or range is listed when
// it has one. The joins and conditions may speak of the make `m`, the range `r` and the type `t`.
struct TypeSelection {
  int country_id;
  std::string_view language;
  std::string_view type_part;
  Sql joins;
  Sql conditions;
};

// MakeID, name.
Sql GetVtMakesIntQuery(std::string_view range_part, const TypeSelection& types);
Sql GetCoClassesIntQuery(const TypeSelection& types);

// RangeID, name, ClassID.
Sql GetVtRangesIntQuery(int make_id, std::string_view range_part, const TypeSelection& types);
Sql GetCoMakesIntQuery(int class_make_id, const TypeSelection& types);

// TypeID, name, ClassID, AddInfoKeyID, key name, value, SortNr: a row for each key of a type, and
// for each component of a vehicle. The rows of a type stand together.
Sql GetVtTypeIntQuery(int range_id, const TypeSelection& types);
Sql GetCoTypesIntQuery(int maker_range_id, const TypeSelection& types);

// A join that keeps the components built into a vehicle type; empty for 0.
Sql JoinVehicleOfComponent(int vehicle_type_id);

}  // namespace vexa
