/*
 * Answers small questions with one query each or, for article searches, with one query per step
 * until a step finds rows. Later steps are then not run.
 */
#include "maintenance/lookups.h"

#include "core/row_writer.h"
#include "core/state.h"
#include "maintenance/lookup_queries.h"
#include "maintenance/service_plan_queries.h"
#include "platform/text.h"

namespace vexa {

int GetWorkAddOnManualIds(int work_id) {
  // The maintenance lists give out negated work ids, so work -12 is looked up as 12.
  return g_VexaData.GetIntValue(GetWorkAddOnManualQuery(AbsoluteId(work_id)));
}

std::string FindArticleItems(const ArticleSearch& search) {
  for (const Sql& step : ArticleSearchSteps(search)) {
    const RecordSet items = g_VexaData.OpenSet(GetArticleItemsQuery(step));
    if (!items.empty()) return FormatRecordsetAll(items);
  }
  // Hosts know this row by its bytes, whatever separators they have set.
  return "0\t\n";
}

std::string FindArticleWorks(int type_id, const ArticleSearch& search) {
  for (const Sql& step : ArticleSearchSteps(search)) {
    const RecordSet works = g_VexaData.OpenSet(GetItemsForGenArtQuery(type_id, step));
    if (!works.empty()) return FormatRecordsetAll(works);
  }
  // Unlike the fixed row of FindArticleItems, this one is written by RowWriter.
  RowWriter rows;
  rows.Add(0, 0);
  return rows.Take();
}

}  // namespace vexa
