#include "vehicle/vin_filter.h"

#include <string_view>
#include <vector>

#include "core/state.h"
#include "vehicle/vin_queries.h"

namespace vexa {
namespace {

using CTbVtEntry = std::vector<int>;

CTbVtEntry FillFromQuery(const Sql& query, CTbVtEntry ids = {}) {
  for (const Row& row : g_VexaData.OpenSet(query)) ids.push_back(row.Int(0));
  return ids;
}

// The types in production at the VIN's build date that one of its components confirms. When it
// confirms none, date and component disagree, and the types of either remain.
CTbVtEntry TypesByBuildDate(std::string_view vin, const CTbVtEntry& ranges) {
  CTbVtEntry types = FillFromQuery(GetVinBuildYearTypesQuery(vin, ranges));
  if (types.empty()) return types;
  CTbVtEntry confirmed = FillFromQuery(GetVinComponentTypesByTypeQuery(vin, types));
  if (!confirmed.empty()) return confirmed;
  return FillFromQuery(GetVinComponentTypesQuery(vin, ranges), std::move(types));
}

// A level at which nothing was identified narrows nothing.
Sql IsAmong(const Sql& column, const CTbVtEntry& ids) {
  return ids.empty() ? Sql() : Fragment("AND {} IN ({})", column, SqlList(ids));
}

Sql GetVinFilterQuery(std::string_view vin, int make_id, int range_id) {
  const CTbVtEntry makes = make_id != 0 ? CTbVtEntry{make_id} : FillFromQuery(GetVinMakeQuery(vin));
  if (makes.empty()) return {};

  CTbVtEntry ranges = FillFromQuery(GetVinRangesQuery(vin, makes, range_id));
  CTbVtEntry types;
  if (ranges.empty()) {
    ranges = FillFromQuery(GetRangesByMakeQuery(makes, range_id));
  } else {
    types = FillFromQuery(GetVinTypesQuery(vin, ranges));
  }
  if (types.empty()) types = TypesByBuildDate(vin, ranges);

  return IsAmong("m.MakeID"_sql, makes) + IsAmong("r.RangeID"_sql, ranges) +
         IsAmong("t.TypeID"_sql, types);
}

}  // namespace

Sql ApplyVinFilter(const VehicleFilterMap& filters, int make_id, int range_id) {
  const std::string_view vin = FindVin(filters);
  return vin.empty() ? Sql() : GetVinFilterQuery(vin, make_id, range_id);
}

}  // namespace vexa
