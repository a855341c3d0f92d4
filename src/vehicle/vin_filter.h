// Identification by VIN: from make to range to type, on coarser evidence where the finer is
// missing.
#pragma once

#include "dataaccess/sql.h"
#include "vehicle/filter_list.h"

namespace vexa {

// The conditions by which the VIN among the filters narrows a make `m`, its range `r` and its type
// `t`. There are none without a VIN, or when it names no make. A make id other than 0 is taken in
// place of the VIN's, and a range id keeps the search to that range.
Sql ApplyVinFilter(const VehicleFilterMap& filters, int make_id, int range_id);

}  // namespace vexa
