// Statements that lead from one numbering of vehicles to another, and to a type's modules.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// These give the ids that their names say.
Sql GetVtTypeIdByTcdQuery(int tcd_type, int class_id);
Sql GetVtTypeIdByKBANoQuery(std::string_view number);
Sql GetVtTcdMakeIdByMakeIdQuery(int make_id);
Sql GetVtMakeIdByTcdMakeIdQuery(int tcd_make);
Sql GetVtTcdRangeIdbyRangeIdQuery(int range_id);
Sql GetVtRangeIdByTcdRangeIdQuery(int tcd_range);
// The national value first.
Sql GetFuelTypeTextIdQuery(int type_id, int country_id);

// TcdType, ClassID.
Sql GetVtTcdByTypeIdQuery(int type_id);
// MakeID, RangeID, ClassID, TcdType.
Sql GetVtIdsByTypeIdQuery(int type_id);
// MakeID, ClassID.
Sql GetVtMakeIdByRangeIdQuery(int range_id);

// Type_ID, then Type_AD, Type_LT, Type_MD, Type_TM, Type_WD, Type_TD, Type_SOS and Type_COO.
Sql GetVtModuleDataForVehicleQuery(std::span<const int> type_ids, int country_id);
Sql GetVtModuleDataForVehicleNoCOO(std::span<const int> type_ids);

}  // namespace vexa
