/*
 * Reads the base data of a vehicle and, from them, loads the labour-time lists and texts that a
 * calculation starts with.
 */
#include "coo/calculation/preparation.h"

#include "coo/calculation/calculation_queries.h"
#include "core/cipher.h"
#include "core/state.h"

namespace vexa {

CooBaseData ReadBaseData(const CooVehicle& vehicle) {
  const RecordSet set = g_VexaData.OpenSet(GetCOOBaseData(vehicle));
  // A vehicle without a row keeps the defaults, such as a time factor of 1.
  if (set.empty()) return {};
  const Row row = set[0];
  return {.range_id = row.Int(0),
          .make_id = row.Int(1),
          .time_factor = row.Double(2),
          .wage = row.Float(3),
          .long_life_text = DecryptText(row.View(4)),
          .group_text = DecryptText(row.View(5)),
          .fuel_id = row.Int(6)};
}

// Texts and lists read the members, not the moved-from parameters, so vehicle and base must stay
// declared before them.
CooPreparation::CooPreparation(CooVehicle asked, CooBaseData base_data, unsigned lists_wanted)
    : vehicle(std::move(asked)),
      base(std::move(base_data)),
      texts(vehicle.language),
      lists(LoadLtLists({vehicle.type_id, vehicle.country_id, vehicle.language}, base.time_factor,
                        lists_wanted)) {}

}  // namespace vexa
