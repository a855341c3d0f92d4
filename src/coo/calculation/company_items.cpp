/*
 * Loads a company's settings for groups of wear parts and picks those that fit one vehicle. The
 * constructor fills both maps, from which the other methods then answer.
 */
#include "coo/calculation/company_items.h"

#include <optional>

#include "coo/calculation/calculation_queries.h"
#include "coo/store/company_setting_queries.h"
#include "core/state.h"
#include "platform/lookup.h"

namespace vexa {
namespace {

// An id that is not above 0 stands for any.
struct Scope {
  int make_id, range_id, type_id;
};

// 0 for the vehicle's type, up to 3 for every vehicle. A scope that skips a level has no width.
std::optional<int> WidthOf(const Scope& scope, const Scope& vehicle) {
  // The levels nest, so a range counts just within its make. For vehicle 5, 7, 9 the scope 5, 0, 0
  // has width 2, while 5, 0, 9 skips the range and has none.
  const bool make = scope.make_id == vehicle.make_id;
  const bool range = make && scope.range_id == vehicle.range_id;
  if (range && scope.type_id == vehicle.type_id) return 0;
  if (scope.type_id > 0) return {};
  if (range) return 1;
  if (scope.range_id > 0) return {};
  if (make) return 2;
  if (scope.make_id > 0) return {};
  return 3;
}

}  // namespace

CTbCOOGlobalItem::CTbCOOGlobalItem(int company_id, int make_id, int range_id, int type_id) {
  const Sql query = Get_COO_Lt_ItemsForCalc_Query(company_id, make_id, range_id, type_id);
  for (const Row& row : g_VexaData.OpenSet(query, Source::kCoo)) {
    const int group = row.Int(0);
    // The weighting is stored in percent: 80 becomes 0.8.
    const COOGlobalItemRow item = {row.Int(4), row.Int(5), row.Bool(6), row.Float(7) / 100};
    // Of two rows with the same group and width, the first one read stays.
    if (const auto width =
            WidthOf({row.Int(1), row.Int(2), row.Int(3)}, {make_id, range_id, type_id}))
      rows_.try_emplace({group, *width}, item);
    // This takes the group's first row that is not deleted, whatever its width.
    if (!item.deleted) group_weightings_.try_emplace(group, item.weighting);
  }
}

const COOGlobalItemRow* CTbCOOGlobalItem::Find(int item_group_id) const {
  // Widths start at 0, so this lands on the group's narrowest row. For a group without rows it
  // lands on a later group or the end, hence the check.
  const auto found = rows_.lower_bound({item_group_id, 0});
  return found != rows_.end() && found->first.first == item_group_id ? &found->second : nullptr;
}

ItemGroupFactorMap CTbCOOGlobalItem::ReadItemFactors() const {
  ItemGroupFactorMap factors;
  for (const Row& row : g_VexaData.OpenSet(GetItemMpIdsForItemGroups()))
    factors.try_emplace({row.Int(1), 0}, ValueOr(group_weightings_, row.Int(0), 1));
  return factors;
}

}  // namespace vexa
