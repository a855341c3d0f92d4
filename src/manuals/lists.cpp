#include "manuals/lists.h"

#include <unordered_set>

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "manuals/item_queries.h"
#include "manuals/item_table.h"
#include "manuals/lookup_queries.h"
#include "platform/function_ref.h"
#include "platform/text.h"

namespace vexa {
namespace {

using enum ManualBinding;

constexpr int kAnySearchQualifierText = 20;

// Hosts may compare these texts, so each list keeps its own spelling.
constexpr std::string_view kItemsHint = "Manuals availible in another language";
constexpr std::string_view kManufacturerItemsHint = "Manuals available in another language";
constexpr std::string_view kWiringItemsHint = "Manuals available in other languages";

bool HasManualsInAnyLanguage(const TmScope& scope, std::optional<int> sub_group_id,
                             Source source = Source::kDat, const Sql& also = {}) {
  const auto count = [&](ManualBinding binding) {
    return g_VexaData.GetIntValue(GetTmItemsCountQuery(binding, scope, sub_group_id, also), source);
  };
  return count(kType) > 0 || count(kAutoType) > 0;
}

template <typename... Values>
std::string OneRow(const Values&... values) {
  RowWriter rows;
  rows.Add(values...);
  return rows.Take();
}

// Visits the type manuals, then the auto-type manuals whose id in `column` no type manual has.
void ForEachManual(FunctionRef<Sql(ManualBinding)> query, int column, Source source,
                   FunctionRef<void(const Row&)> visit) {
  std::unordered_set<int> covered;
  for (const Row& row : g_VexaData.OpenSet(query(kType), source)) {
    covered.insert(row.Int(column));
    visit(row);
  }
  for (const Row& row : g_VexaData.OpenSet(query(kAutoType), source)) {
    if (!covered.contains(row.Int(column))) visit(row);
  }
}

enum ManualColumn { kManualId, kQualifierId, kQualifierText, kItemText };

void ForEachManualOfItem(const TmScope& scope, int item_id, Source source,
                         FunctionRef<void(const Row&)> visit) {
  ForEachManual([&](ManualBinding binding) { return GetTmManualsQuery(binding, scope, item_id); },
                kQualifierId, source, visit);
}

bool TypeHasItemManual(int type_id, int item_id, int country_id, std::string_view language) {
  return g_VexaData.GetIntValue(GetTmCheckManual(type_id, item_id, country_id, language)) > 0;
}

}  // namespace

TmScope ReadTmScope(int type_id, std::string_view language, std::string_view country) {
  return {type_id, GetAutoTypeClass(type_id, GetCountryId(country), language), language};
}

std::string ListManualMainGroups(const ManualCatalogue& catalogue, Source source) {
  return FormatRecordsetAll(g_VexaData.OpenSet(GetTmMainGroupsQuery(catalogue), source),
                            {"MGID", "TextStr", "ImageName"});
}

std::string ListManualSubGroups(const ManualCatalogue& catalogue, int main_group_id,
                                Source source) {
  return FormatRecordsetAll(
      g_VexaData.OpenSet(GetTmSubGroupsQuery(catalogue, main_group_id), source),
      {"SGRID", "TextStr", "ImageName"});
}

std::string ListAllManualSubGroups(const ManualCatalogue& catalogue, Source source) {
  return FormatRecordsetAll(
      g_VexaData.OpenSet(GetTmSubGroupsQuery(catalogue, std::nullopt), source));
}

std::string ListManualItems(const Sql& query) {
  return FormatRecordsetAll(g_VexaData.OpenSet(query), {"ItemMpText", "QualText", "ManualID"});
}

std::string ListPlacedManualItems(const Sql& query, Source source) {
  return FormatRecordsetAll(g_VexaData.OpenSet(query, source),
                            {"SGRID", "SortNr", "ManualID", "ItemMpText", "QualText"});
}

std::string ListTmItems(const TmScope& scope, int sub_group_id) {
  const auto sub_group = sub_group_id != 0 ? std::optional(sub_group_id) : std::nullopt;
  std::string list =
      ListManualItems(GetTmItemsQuery3(scope, kTechnicalManuals, sub_group, std::nullopt));
  if (list.empty() && HasManualsInAnyLanguage(scope, sub_group)) return OneRow(kItemsHint, "", 0);
  return list;
}

std::string ListAllTmItems(const TmScope& scope) {
  std::string list =
      ListPlacedManualItems(GetTmItemsQuery3(scope, kTechnicalManuals, std::nullopt, std::nullopt));
  if (list.empty() && HasManualsInAnyLanguage(scope, std::nullopt))
    return OneRow(0, 0, 0, kItemsHint, "");
  return list;
}

std::string ListTmItemsWithManufacturer(const TmScope& scope, int sub_group_id) {
  const CTbTmItem items(
      g_VexaData.OpenSet(GetTmItemsWithManufacturerQuery(kType, scope, sub_group_id)),
      g_VexaData.OpenSet(GetTmItemsWithManufacturerQuery(kAutoType, scope, sub_group_id)));
  RowWriter rows;
  for (const TmItemRow& item : items.rows())
    rows.Add(item.item_text, item.qualifier_text, item.manual_id, item.manufacturer_id);
  if (rows.empty() && HasManualsInAnyLanguage(scope, sub_group_id))
    rows.Add(kManufacturerItemsHint, "", 0);
  return rows.Take();
}

std::string ListWdItems(const TmScope& scope, int sub_group_id, int cable_color_item_id) {
  const bool is_wiring_group = sub_group_id < 0;
  const int stored_id = AbsoluteId(sub_group_id);
  const auto read = [&](auto query) {
    return g_VexaData.OpenSet(query(scope, stored_id, cable_color_item_id), Source::kWiring);
  };
  const CTbTmItem items = is_wiring_group
                              ? CTbTmItem(read(GetTmItemsQuery1), read(GetWdItemsQuery2))
                              : CTbTmItem(read(GetTmItemsQuery1Ex), {});
  RowWriter rows;
  for (const TmItemRow& item : items.rows())
    rows.Add(item.item_text, item.qualifier_text, item.manual_id);
  // The legend of the cable colours, which no list shows, is no manual in another language.
  if (rows.empty() &&
      HasManualsInAnyLanguage(scope, stored_id, Source::kWiring,
                              is_wiring_group ? ItemIsNot(cable_color_item_id) : Sql()))
    rows.Add(kWiringItemsHint, "", 0);
  return rows.Take();
}

std::string ListTmMdItems(const TmScope& scope) {
  const CTbTmItem items(g_VexaData.OpenSet(GetTmMdItemsQuery(kType, scope)),
                        g_VexaData.OpenSet(GetTmMdItemsQuery(kAutoType, scope)));
  RowWriter rows;
  for (const TmItemRow& item : items.rows())
    rows.Add(item.item_id, item.item_text, item.qualifier_text, item.manual_id);
  return rows.Take();
}

std::string ListTmItemsOfWorks(std::span<const int> work_ids, int country_id,
                               std::string_view language) {
  RowWriter rows;
  for (const int work_id : work_ids) {
    for (const Row& row : g_VexaData.OpenSet(GetTmItemsExQuery(work_id))) {
      const int item_id = row.Int(0);
      const int type_id = row.Int(1);
      if (TypeHasItemManual(type_id, item_id, country_id, language))
        rows.Add(item_id, GetItemMpText(item_id, language));
    }
  }
  return rows.Take();
}

std::string ListTmManuals(const TmScope& scope, int item_id, bool with_qualifier_id) {
  RowWriter rows;
  ForEachManualOfItem(scope, item_id, Source::kDat, [&](const Row& row) {
    rows.Fields(row.Int(kManualId), DecryptText(row.View(kQualifierText)));
    if (with_qualifier_id) rows.Fields(row.Int(kQualifierId));
    rows.Add();
  });
  return rows.Take();
}

std::string ListTmManualsWithManufacturer(const TmScope& scope, int item_id) {
  const auto query = [&](ManualBinding binding) {
    return GetTmManualsWithManufacturerQuery(binding, scope, item_id);
  };
  RowWriter rows;
  ForEachManual(query, kManualId, Source::kDat, [&](const Row& row) {
    rows.Add(row.Int(kManualId), DecryptText(row.View(1)), row.Text(2));
  });
  return rows.Take();
}

std::string ListWdManuals(const TmScope& scope, int item_id) {
  RowWriter rows;
  ForEachManualOfItem(scope, item_id, Source::kWiring, [&](const Row& row) {
    rows.Add(row.Int(kManualId),
             DecryptText(row.View(kItemText)) + " - " + DecryptText(row.View(kQualifierText)),
             row.Int(kQualifierId));
  });
  return rows.Take();
}

std::string ListSosSearchQualifiers(int type_id, std::string_view language) {
  RowWriter rows;
  rows.Add(kAnySearchQualifier, GetApplicationText(kAnySearchQualifierText, language));
  for (const Row& row : g_VexaData.OpenSet(GetTmSearchQualifier(type_id, language)))
    rows.Add(row.Int(0), DecryptText(row.View(1)));
  return rows.Take();
}

}  // namespace vexa
