/*
 * Runs the lookup statements on the vehicle database and turns their rows into result texts.
 * Columns are read by position, so a change to a select list must be repeated here. Encrypted
 * texts are decrypted on the way out.
 */
#include "coo/calculation/lookups.h"

#include "coo/calculation/lookup_queries.h"
#include "core/cipher.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "platform/format.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

// Stands in for the interval of a group that has none of its own.
constexpr int kNoGroupIntervalText = 311;

}  // namespace

std::string FormatCooVehicles(int country_id, std::string_view language) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetCOOVehicleList(country_id, language)))
    rows.Add(row.View(0), row.View(1), row.Int(2), row.View(3), row.Int(4));
  return rows.Take();
}

std::string FormatCooSchedules(int type_id, std::string_view language) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(getCOOQualColsQuery(type_id, language)))
    rows.Add(row.Int(0), DecryptText(row.View(1)), row.Int(2));
  return rows.Take();
}

// Accepts either of the two interval queries, since both give the same columns.
std::string FormatCooIntervals(const Sql& query) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(query)) {
    const bool elsewhere = row.Bool(kIntervalElsewhere);
    // The flag goes out twice, first inverted and then as it is, so these rows have one field more
    // than the query has columns.
    rows.Fields(!elsewhere, elsewhere);
    // Covers the 11 numeric columns from the service id to the last maximum. The condition is text
    // and is written last, which also ends the row.
    for (int column = kIntervalServiceId; column < kIntervalCondition; ++column)
      rows.Fields(row.Int(column));
    rows.Add(row.View(kIntervalCondition));
  }
  // With no interval found, one row of the same 14 fields is written: 13 zeros and an empty
  // condition.
  if (rows.empty()) rows.Add(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  return rows.Take();
}

std::string FormatCooTypeString(int type_id, int schedule_id, int body_id, int country_id,
                                std::string_view language) {
  // Each part is followed by a semicolon, so an empty text still keeps its place.
  return Format("{};{};{};",
                g_VexaData.GetSingleValue(GetVtShortTypeTextEx(type_id, country_id, language)),
                GetQualifierText(schedule_id, language, /*with_zero=*/true),
                GetQualifierText(body_id, language, /*with_zero=*/true));
}

std::string FormatCooIntervalGroups(std::string_view language) {
  const std::string no_interval = GetApplicationText(kNoGroupIntervalText, language);
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetCOOLtItemsListQuery(language))) {
    rows.Fields(row.Int(0), DecryptText(row.View(1)));
    // The text is used only if both intervals are missing. It takes the kilometre field and leaves
    // the month field empty, which keeps four fields in each row.
    if (row.IsNull(2) && row.IsNull(3)) {
      rows.Add(no_interval, "");
    } else {
      rows.Add(row.Int(2), row.Int(3));
    }
  }
  return rows.Take();
}

std::string FormatCooFluids(std::string_view language) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetCOOGlobalFuelListQuery()))
    rows.Add(row.Int(0), row.Int(1), GetItemMpText(row.Int(1), language));
  return rows.Take();
}

}  // namespace vexa
