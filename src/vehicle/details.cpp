/*
 * Runs vehicle statements through g_VexaData and turns their rows into text with RowWriter.
 * PlainRows and ClassicList copy columns as text, the latter after filtering and removing repeated
 * ids. ReadTypeDetails splits one joined result into a text of types and a text of their values,
 * and AddComponentDetails can append component rows to that second text. ModuleRows reads module
 * flags, with a second statement to fall back on.
 */
#include "vehicle/details.h"

#include <unordered_set>

#include "core/lookups.h"
#include "core/search_text.h"
#include "core/state.h"
#include "vehicle/classic_queries.h"
#include "vehicle/detail_queries.h"
#include "vehicle/id_queries.h"

namespace vexa {
namespace {

// Writes the columns from first up to, but not including, end as one row.
void AddColumns(RowWriter& rows, const Row& row, int first, int end) {
  for (int column = first; column < end; ++column) rows.Fields(row.Text(column));
  rows.Add();
}

int ColumnCount(const RecordSet& set) { return static_cast<int>(set.column_names().size()); }

bool Passes(const Row& row, const TextFilters& filters) {
  using namespace classic_column;
  return ContainsNormalized(row.View(kRangeName), filters.range) &&
         ContainsNormalized(row.View(kTypeName), filters.type) &&
         ContainsNormalized(row.View(kKbaNumber), filters.number) &&
         ContainsNormalized(row.View(kVersion), filters.version) &&
         ContainsNormalized(row.View(kAxles), filters.axles);
}

// Vehicle data may come without the tables of the cost of ownership.
RecordSet OpenModuleFlags(std::span<const int> type_ids, std::string_view country) {
  // Any CVexaException raised here, whatever its cause, leads to the statement without the
  // cost-of-ownership join. That one gives 0 as the last flag, so the columns keep their
  // positions.
  try {
    return g_VexaData.OpenSet(GetVtModuleDataForVehicleQuery(type_ids, GetCountryId(country)));
  } catch (const CVexaException&) {
    return g_VexaData.OpenSet(GetVtModuleDataForVehicleNoCOO(type_ids));
  }
}

}  // namespace

std::string PlainRows(const Sql& query) {
  const RecordSet set = g_VexaData.OpenSet(query);
  RowWriter rows;
  for (const Row& row : set) AddColumns(rows, row, 0, ColumnCount(set));
  return rows.Take();
}

std::string ClassicList(const Sql& query, const TextFilters& filters) {
  const RecordSet set = g_VexaData.OpenSet(query);
  RowWriter rows;
  std::unordered_set<int> written;
  for (const Row& row : set) {
    // The order of the two tests matters: an id is recorded only once a row has passed. If the
    // first row of type 5 fails and its second passes, the second is still written.
    if (Passes(row, filters) && written.insert(row.Int(classic_column::kFirstField)).second)
      AddColumns(rows, row, classic_column::kFirstField, ColumnCount(set));
  }
  return rows.Take();
}

TypeDetails ReadTypeDetails(const Sql& condition, std::string_view language, int country_id,
                            DetailKind kind) {
  using namespace detail_column;
  TypeDetails result;
  int type_id = 0;
  for (const Row& row :
       g_VexaData.OpenSet(GetVtTypeDetailsQuery4(condition, language, country_id))) {
    // This relies on the rows coming type by type. Rows for types 5, 5 and 9 give two rows in
    // types and three in details.
    if (row.Int(kTypeId) != type_id) AddColumns(result.types, row, 0, kKeyId);
    type_id = row.Int(kTypeId);
    result.details.Fields(type_id, row.Int(kKeyId), row.View(kKeyName), row.View(kValue));
    if (kind != kUnmarkedValue) result.details.Fields(kind);
    result.details.Add();
  }
  return result;
}

void AddComponentDetails(RowWriter& details, int type_id, std::string_view language,
                         int country_id) {
  for (const Row& row : g_VexaData.OpenSet(GetVtTypeDetailsComp(type_id, language, country_id)))
    details.Add(type_id, row.Int(0), row.View(1), row.View(2), kComponentDetail);
}

std::string ModuleRows(std::span<const int> type_ids, std::string_view country) {
  RowWriter rows;
  for (const Row& row : OpenModuleFlags(type_ids, country)) {
    // Column 4 is the sum of two flags, so a 2 must be brought back to 1.
    rows.Add(row.Int(0), country, row.Int(1), row.Int(2), row.Int(3), row.Int(4) > 0 ? 1 : 0,
             row.Int(5), row.Int(6), row.Int(7), row.Int(8));
  }
  return rows.Take();
}

}  // namespace vexa
