// The makes, ranges and types whose patterns a VIN matches. Each statement gives one column of ids.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

Sql GetVinMakeQuery(std::string_view vin);

// Ranges of the makes: those that the VIN matches, and all. A range id above 0 keeps to that one.
Sql GetVinRangesQuery(std::string_view vin, std::span<const int> make_ids, int range_id);
Sql GetRangesByMakeQuery(std::span<const int> make_ids, int range_id);

// Types of the ranges: by a pattern of their own, by the VIN's build date, and by a component.
Sql GetVinTypesQuery(std::string_view vin, std::span<const int> range_ids);
Sql GetVinBuildYearTypesQuery(std::string_view vin, std::span<const int> range_ids);
Sql GetVinComponentTypesQuery(std::string_view vin, std::span<const int> range_ids);

// Those of the types that have a component which the VIN matches.
Sql GetVinComponentTypesByTypeQuery(std::string_view vin, std::span<const int> type_ids);

}  // namespace vexa
