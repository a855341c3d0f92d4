#include "vehicle/auto_type.h"

#include "core/state.h"
#include "vehicle/type_queries.h"

namespace vexa {

AutoTypeKey GetAutoTypeClass(int type_id, int country_id, std::string_view language) {
  const RecordSet set = g_VexaData.OpenSet(GetAutoTypeQuery(type_id, country_id, language));
  if (set.empty()) return {};
  return {.class_id = set[0].Int(0), .build_from = set[0].Int(1), .fuel_type_id = set[0].Int(2)};
}

Sql AutoTypeApplies(const Sql& alias, const AutoTypeKey& key) {
  return Fragment("{a}.Class_ID = {} AND {a}.Build_From <= {} AND {a}.FuelTypeID IN (0, {})", alias,
                  key.class_id, key.build_from, key.fuel_type_id);
}

}  // namespace vexa
