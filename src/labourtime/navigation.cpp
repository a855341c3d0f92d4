#include "labourtime/navigation.h"

#include <utility>
#include <vector>

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/search_text.h"
#include "core/state.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

struct GroupIds {
  std::vector<int> main_groups;
  std::vector<int> sub_groups;
};

GroupIds LoadLtGroupIdArrays(std::span<const int> articles) {
  GroupIds ids;
  for (const Row& row : g_VexaData.OpenSet(GetMainAndSubGroupsQuery(articles))) {
    ids.main_groups.push_back(row.Int(0));
    ids.sub_groups.push_back(row.Int(1));
  }
  return ids;
}

}  // namespace

WorkFilter WorksOf(const LtRequest& request, std::span<const int> articles) {
  return {request.type_id, request.body_id, GetCountryId(request.country), request.language,
          articles};
}

WorkFilter SearchedWorks(const LtRequest& request, std::string_view text, int kind) {
  WorkFilter filter = WorksOf(request);
  filter.search = {kind, text};
  if (filter.search.ByPartNumber())
    filter.search.make_id = g_VexaData.GetIntValue(GetVtMakeIDByTypeID(request.type_id));
  return filter;
}

std::string MainGroupRows(const Sql& query, std::string_view text) {
  return FormatRecordset(g_VexaData.OpenSet(query), {"MGID", "TextStr", "ImageName"}, 1, text);
}

std::string SubGroupRows(const Sql& query, std::string_view text) {
  return FormatRecordset(g_VexaData.OpenSet(query), {"SGRID", "TextStr", "ImageName"}, 1, text);
}

std::string AllSubGroupRows(const Sql& query, std::string_view text) {
  return FormatRecordset(g_VexaData.OpenSet(query), {"MGID", "SGRID", "TextStr", "ImageName"}, 2,
                         text);
}

std::string WorkRows(const Sql& query, WorkRow layout, std::string_view text) {
  const std::string wanted = NormalizeFilterText(text);
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(query)) {
    const std::string name = WorkName(row, 3);
    if (!wanted.empty() && NormalizeFilterText(name).find(wanted) == std::string::npos) continue;
    if (layout == WorkRow::kWithSubGroup) rows.Fields(row.Int(0));
    rows.Fields(row.Int(1), row.Int(2), name);
    if (layout == WorkRow::kWithKop) rows.Fields(row.Int(6));
    rows.Add();
  }
  return rows.Take();
}

std::string FindMainGroups(WorkFilter filter, std::string_view text) {
  std::string rows = MainGroupRows(GetLtMainGroupsQuery(filter), text);
  if (!rows.empty()) return rows;
  const GroupIds ids = LoadLtGroupIdArrays(std::exchange(filter.articles, {}));
  return MainGroupRows(GetLtMainGroupsQuery(filter, ids.main_groups));
}

std::string FindSubGroups(WorkFilter filter, int main_group_id, std::string_view text) {
  std::string rows = SubGroupRows(GetLtSubGroupsQuery(filter, {.id = main_group_id}), text);
  if (!rows.empty()) return rows;
  const GroupIds ids = LoadLtGroupIdArrays(std::exchange(filter.articles, {}));
  return SubGroupRows(GetLtSubGroupsQuery(filter, {.id = main_group_id}, ids.sub_groups));
}

std::string FindWorks(WorkFilter filter, int sub_group_id, std::string_view text) {
  const auto list = [&] {
    return WorkRows(GetLtWorkListQuery(filter, {.id = sub_group_id}), WorkRow::kPlain, text);
  };
  std::string rows = list();
  if (!rows.empty() || filter.articles.empty()) return rows;
  filter.articles = {};
  return list();
}

std::string WorkName(const Row& row, int column) {
  return DecryptText(row.View(column)) + ' ' + DecryptText(row.View(column + 1));
}

}  // namespace vexa
