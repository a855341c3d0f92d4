#include "labourtime/time_results.h"

#include "core/state.h"
#include "labourtime/choice_queries.h"

namespace vexa {
namespace {

CTbLtLt Times(const LtVehicle& vehicle, ItemKor item_kor, std::optional<int> qualifier_id = {}) {
  return CTbLtLt::Fill(vehicle.lists(), {vehicle.body_id(), item_kor, qualifier_id},
                       vehicle.suffix());
}

}  // namespace

std::string ItemTimes(const LtVehicle& vehicle, const LtColumns& columns, ItemKor item_kor,
                      const ItemFilter& filter) {
  RowWriter rows;
  if (filter.by_cost_of_ownership()) {
    const Sql wear_qualifiers =
        GetCOOWearTearQualColsQuery(vehicle.scope().type_id, vehicle.body_id(), item_kor.item_id,
                                    item_kor.kor_id, vehicle.scope().country_id);
    for (const Row& qualifier : g_VexaData.OpenSet(wear_qualifiers))
      Times(vehicle, item_kor, qualifier.Int(0)).Format(rows, columns);
  } else {
    Times(vehicle, item_kor).Format(rows, columns, filter.position());
  }
  return rows.Take();
}

std::string ArticleTimes(const LtVehicle& vehicle, const LtColumns& columns,
                         const ArticleSearch& search) {
  RowWriter rows;
  std::set<ItemKor> listed;
  SearchArticles(
      vehicle, search,
      [&](const WorkChoice& found) {
        if (listed.insert(found.item_kor).second)
          Times(vehicle, found.item_kor).Format(rows, columns);
      },
      [&] { return rows.empty(); });
  return rows.Take();
}

std::string SubGroupTimes(const LtVehicle& vehicle, const LtColumns& columns, int sub_group_id) {
  RowWriter rows;
  for (const ItemKor item : SubGroupItems(vehicle, sub_group_id, vehicle.scope().service_positions))
    Times(vehicle, item).Format(rows, columns);
  return rows.Take();
}

std::string ListedTimes(const LtVehicle& vehicle, const LtColumns& columns, std::string_view list) {
  RowWriter rows;
  for (const WorkChoice& choice : ParseWorkList(list, vehicle.body_id()))
    CTbLtLt::Fill(vehicle.lists(), choice, vehicle.suffix()).Format(rows, columns);
  return rows.Take();
}

}  // namespace vexa
