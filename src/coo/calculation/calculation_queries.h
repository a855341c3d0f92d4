// The statements that the cost calculations read. They run on the vehicle data unless they say
// otherwise.
#pragma once

#include <string_view>

#include "coo/calculation/request.h"
#include "dataaccess/sql.h"

namespace vexa {

// The qualifier that marks long-life schedules and parts.
inline constexpr int kLongLifeQualifier = 1499;

// RangeID, MakeID, Factor, HourlyWageRate, LonLife, COO_Group, FuelID: once for each gearbox of
// the schedule.
Sql GetCOOBaseData(const CooVehicle& vehicle);

// The services and wear parts, in the order of the topic tree.
Sql getCOOServiceList(const CooVehicle& vehicle, WearPartFilter filter);
enum ServiceListColumn {
  kListServiceId,
  kListServiceInclusive,
  kListItem,
  kListKor,
  kListQualifier,
  kListBody,
  kListIntervals,  // Six columns, in the order of ServiceInterval.
  kListCondition = kListIntervals + 6,
  kListItemGroup,
  kListItemCount,
  kListDeleted,
  kListServiceVisit,
  kListMainGroupSort,
  kListSubGroupSort,
  kListItemSort,
  kListDeletedBy,
};

// The number of the schedule's gearboxes that are not manual.
Sql getCOOGearBoxCode(const CooVehicle& vehicle);

Sql getServiceInclusive(int service_id);

// ItemGroupID, ItemMpID: the items of the interval groups for which there are parts.
Sql GetItemMpIdsForItemGroups();

// SourceToEuro, EuroToTarget, the target's Currency, the source's CountryName.
Sql getExchangeRate(int source_id, int target_id, std::string_view language);

// On the cost-of-ownership database. ItemMpID, PartPriceID, PartPrice, Selected.
Sql GetCOO_Part_PriceQuery(int calc_id);
// On the cost-of-ownership database. ItemMpID, FuelPrice: for each item the most specific first.
Sql GetCOO_GloabFuelPrices(int package_id, int make_id, int range_id);

}  // namespace vexa
