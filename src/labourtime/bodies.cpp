#include "labourtime/bodies.h"

#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "labourtime/lookup_queries.h"
#include "labourtime/part_filter_queries.h"

namespace vexa {
namespace {

std::string BodyRows(const RecordSet& bodies, std::string_view language) {
  if (!bodies.empty()) return FormatRecordsetAll(bodies);
  RowWriter rows;
  rows.Add(0, GetQualifierText(0, language, /*with_zero=*/true));
  return rows.Take();
}

}  // namespace

std::string ListLtBodies(int type_id, std::string_view language) {
  return BodyRows(g_VexaData.OpenSet(GetLtBodiesQuery(type_id, language)), language);
}

std::string GetLtBodiesText(int type_id, std::string_view language, int country_id) {
  RecordSet bodies = g_VexaData.OpenSet(GetLtBodiesQuery(type_id, language));
  if (bodies.empty() && g_PpdbConnectionSet)
    bodies = g_VexaData.OpenSet(GetInPartBodiesQuery(type_id, country_id, language), Source::kPpdb);
  return BodyRows(bodies, language);
}

}  // namespace vexa
