// What other modules ask about a make, a range or a type.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// "Make; Range; Type", and the same followed by "; (85 kW)".
Sql GetVtShortTypeText(int type_id, int country_id);
Sql GetVtShortTypeTextEx(int type_id, int country_id, std::string_view language);

Sql GetVtMakeNameQuery(int make_id, int country_id);
Sql GetVtRangeNameQuery(int range_id, int country_id);
// "Make; Range".
Sql GetVtMakeRangeNameQuery(int range_id, int country_id);

// ClassID, BuildText, FuelTypeID: what selects the manuals written for a kind of vehicle.
Sql GetAutoTypeQuery(int type_id, int country_id, std::string_view language);
// TypeID, ClassID, BuildFrom, FuelTypeID, once for each labour-time row of the work.
Sql GetAutoTypesByWorkIdQuery(int work_id, int country_id, std::string_view language);

Sql GetVtMakeIDByTypeID(int type_id);
Sql GetVtRangeIDByTypeID(int type_id);

// Module flags of TB_Vehicle_Data, such as Type_AD; no row for a type not sold in the country.
Sql GetModuleFlagQuery(const Sql& flags, int type_id, int country_id);

}  // namespace vexa
