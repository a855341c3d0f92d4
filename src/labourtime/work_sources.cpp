#include "labourtime/work_sources.h"

#include "core/state.h"
#include "labourtime/choice_queries.h"
#include "platform/text.h"

namespace vexa {

void SearchArticles(const LtVehicle& vehicle, const ArticleSearch& search,
                    FunctionRef<void(const WorkChoice&)> write,
                    FunctionRef<bool()> nothing_written) {
  const LtScope& scope = vehicle.scope();
  for (const Sql& step : GetItemMpID4genArtQueries(scope.type_id, scope.country_id, search)) {
    for (const Row& row : g_VexaData.OpenSet(step))
      write({row.Int(2), {row.Int(0), row.Int(1)}, row.Int(3)});
    if (!nothing_written()) return;
  }
}

std::set<ItemKor> SubGroupItems(const LtVehicle& vehicle, int sub_group_id,
                                bool with_service_positions) {
  const LtScope& scope = vehicle.scope();
  const auto query = with_service_positions ? GetLtWorkList3SpQuery : GetLtWorkList3Query;
  const std::vector items = ReadItemKors(
      query(sub_group_id, scope.type_id, vehicle.body_id(), scope.country_id, scope.language));
  return {items.begin(), items.end()};
}

std::vector<WorkChoice> ParseWorkList(std::string_view list, int body_id) {
  constexpr int kNoQualifier = -1;
  const std::string field_separator = g_FieldSeparator.Get();
  std::vector<WorkChoice> choices;
  WorkChoice choice{body_id, {}, kNoQualifier};
  for (const std::string_view row : Tokens(list, g_RowSeparator.Get())) {
    const std::vector fields = Tokens(row, field_separator);
    if (!fields.empty()) choice.item_kor.item_id = ToInt(fields[0]);
    if (fields.size() > 1) choice.item_kor.kor_id = ToInt(fields[1]);
    if (fields.size() > 2) choice.qualifier_id = ToInt(fields[2]);
    choices.push_back(choice);
  }
  return choices;
}

std::set<ItemKor> ListedItems(std::string_view list) {
  std::set<int> seen;
  std::set<ItemKor> items;
  for (const WorkChoice& choice : ParseWorkList(list, 0)) {
    if (seen.insert(choice.item_kor.item_id).second) items.insert(choice.item_kor);
  }
  return items;
}

}  // namespace vexa
