/*
 * Lists the parts of a single work with their prices and costs, without running a whole
 * calculation. Base data comes from the vehicle type by separate lookups and goes into a
 * preparation, from which the same collector that prices a full calculation gathers the parts.
 */
#include "coo/calculation/work_parts.h"

#include "VexaLibs/status.h"
#include "coo/calculation/calculation_queries.h"
#include "coo/calculation/preparation.h"
#include "coo/calculation/price_list.h"
#include "coo/calculation/tyre_items.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "parts/part_items.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

double GetTimeFactorForCountryId(int type_id, int country_id) {
  // The time factor is looked up by country code, so the id has to be translated first.
  return GetTimeFactor(type_id, GetCountryCodeById(country_id));
}

// Unlike ReadBaseData, this does not need the type to have the schedule.
CooBaseData ReadBaseDataOfType(const CooVehicle& vehicle) {
  // Make, range and time factor depend on the type, while the group text comes from the schedule
  // id, used here only as a qualifier.
  return {.range_id = g_VexaData.GetIntValue(GetVtRangeIDByTypeID(vehicle.type_id)),
          .make_id = g_VexaData.GetIntValue(GetVtMakeIDByTypeID(vehicle.type_id)),
          .time_factor = GetTimeFactorForCountryId(vehicle.type_id, vehicle.country_id),
          .long_life_text = GetQualifierText(kLongLifeQualifier, vehicle.language, true),
          .group_text = GetQualifierText(vehicle.schedule_id, vehicle.language, true)};
}

}  // namespace

std::string FormatCooWorkParts(const CooVehicle& vehicle, const CooCustomer& customer, int work_id,
                               float factor) {
  const CooPreparation prepared(vehicle, ReadBaseDataOfType(vehicle), CTbPartItemMp::kLists);
  RowWriter rows;
  for (const COOServicePartItem& part :
       CTbCOOServicePart::CollectCooIntervalParts(prepared, {{work_id}}, customer)) {
    // Tyre items stand for a pair of tyres and have no part of their own, so they get no row.
    if (IsTyreItem(part.item_id)) continue;
    // Quantity 4.5 at a price of 10 and a factor of 2 costs 90. The cast makes the whole product
    // run in double.
    const double cost = static_cast<double>(part.quantity) * part.price * factor;
    rows.Add(part.set_qual_text, part.part_nr, part.item_text, Fixed{part.quantity}, Fixed{factor},
             Fixed{part.price}, Fixed{cost}, part.selected, part.part_id, part.item_id,
             part.price_changed, part.set_qualifier_id, part.fuel_price_set);
  }
  return rows.Take();
}

}  // namespace vexa
