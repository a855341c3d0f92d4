// Pieces of SQL about the services and wear parts of a vehicle type.
#pragma once

#include "dataaccess/sql.h"

namespace vexa {

// The services of all schedules under the alias, with the types that use them as <alias>Type.
Sql ServicesOfTypes(const Sql& alias);

// Those of one schedule of one type.
Sql ScheduledServices(const Sql& alias, int type_id, int schedule_id);

// Conditions: the row is the country's own, or an international one that no row of the country
// replaces.
Sql ServiceHoldsIn(const Sql& service, int type_id, int schedule_id, int country_id);
Sql WearPartHoldsIn(const Sql& wear_part, int country_id);

// A condition: both rows have the same item, kind of repair, qualifier and body.
Sql IsSameWork(const Sql& left, const Sql& right);

}  // namespace vexa
