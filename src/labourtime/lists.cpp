#include "labourtime/lists.h"

#include "core/state.h"

namespace vexa {

CTbExclTmp CTbExclTmp::Fill(const LtScope& scope) {
  CTbExclTmp list;
  for (const Row& row : g_VexaData.OpenSet(FillTbExclTmpQuery(scope)))
    list.rows_.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3) == 1, row.Bool(4)});
  list.GroupByWork();
  return list;
}

CTbInclTmp CTbInclTmp::Fill(const LtScope& scope) {
  CTbInclTmp list;
  for (const Row& row : g_VexaData.OpenSet(FillTbInclTmpQuery(scope))) {
    list.rows_.push_back(
        {row.Int(0), row.Int(1), row.Int(2), row.Bool(3), row.Bool(4), row.Bool(5)});
  }
  list.GroupByWork();
  return list;
}

ItemSet::ItemSet(const Sql& query) {
  for (const Row& row : g_VexaData.OpenSet(query)) ids_.insert(row.Int(0));
}

CTbKindOfWorkTmp CTbKindOfWorkTmp::Fill() {
  CTbKindOfWorkTmp list;
  for (const Row& row : g_VexaData.OpenSet(FillDsLtCompTmpTbKindOfWorkTmpQuery()))
    list.kinds_.try_emplace(row.Int(0), row.Int(1));
  return list;
}

int CTbKindOfWorkTmp::KindOf(int item_id) const {
  const auto entry = kinds_.find(item_id);
  return entry == kinds_.end() ? 0 : entry->second;
}

LtLists LoadLtLists(const LtScope& scope, double time_factor, unsigned extras) {
  const int type_id = scope.type_id;
  const int country_id = scope.country_id;
  LtLists lists;
  lists.works = CTbLtTmp::Fill(scope, time_factor);
  lists.exclusions = CTbExclTmp::Fill(scope);
  if (extras & kWithInclusions) lists.inclusions = CTbInclTmp::Fill(scope);
  if (extras & kWithExclQualItems)
    lists.excl_qual_items = ItemSet(GetExclQualItemsQuery(type_id, country_id));
  if (extras & kWithExcludedPartItems)
    lists.excluded_part_items = ItemSet(FillTBLtExcludePartItemQuery(type_id, country_id));
  if (extras & kWithKindsOfWork) lists.kinds_of_work = CTbKindOfWorkTmp::Fill();
  if (extras & kWithCountryExcluded)
    lists.country_excluded = FillLtExcludesWorks(type_id, country_id);
  return lists;
}

double GetTimeFactor(int type_id, std::string_view country) {
  const double factor = g_VexaData.GetDoubleValue(GetTimeFactorQuery(type_id, country));
  return factor == 0 ? 1 : factor;
}

}  // namespace vexa
