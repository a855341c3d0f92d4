// The statements that fill the screens around a cost calculation. They run on the vehicle data
// unless they say otherwise.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

Sql getCOOVehicleHasData(int type_id, int country_id);

// MakeName, RangeName, TypeID, TypeName with the power, IsNew.
Sql GetCOOVehicleList(int country_id, std::string_view language);

// QualColID, its text, COOID.
Sql getCOOQualColsQuery(int type_id, std::string_view language);

// KmInterval, MonthInterval of the group's wear parts, that of the shortest work first.
Sql GetCOODefaultInterval(int item_group_id, int type_id, int country_id);

Sql GetCOOWorkCost(int make_id, int country_id);

// Both give the interval columns.
Sql GetCOOIntervalForTypeAndWork(int work_id, int schedule_id, int country_id, int type_id);
Sql GetCOOIntervalForType(int type_id, int schedule_id, int country_id);
enum IntervalColumn {
  kIntervalElsewhere,  // 1: the service exists only under another qualifier or schedule.
  kIntervalServiceId,
  kIntervalServiceInclusive,
  kIntervalItem,
  kIntervalKor,
  kIntervalQualifier,
  kIntervalKmAndMonths,  // Three pairs: the interval, the minimum and the maximum.
  kIntervalCondition = kIntervalKmAndMonths + 6,
};

// ItemGroupID, its text, KMInterval, MonthInterval.
Sql GetCOOLtItemsListQuery(std::string_view language);

// SortNr, ItemMpID.
Sql GetCOOGlobalFuelListQuery();

// On the cost-of-ownership database. The values are rounded to whole numbers.
Sql updCOOCalcLog(std::string_view session_id, float orig_value, float ctrl_value);

}  // namespace vexa
