// Statements for a vehicle's services and additional service works, without those that the country
// excludes.
#pragma once

#include "dataaccess/sql.h"
#include "labourtime/work_filter.h"

namespace vexa {

// ItemMpID, KorID, item text, kind-of-repair text, SortNr.
Sql GetMdServiceListQuery(const WorkFilter& filter);

// The same, followed by the qualifier, the text and the unit of an adjustment value. A work has a
// row for each of its values, and one with nulls when it has none.
Sql GetMdAddonListQuerySWE(const WorkFilter& filter);

}  // namespace vexa
