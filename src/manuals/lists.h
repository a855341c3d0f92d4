// The lists through which a host browses technical, SOS and wiring manuals, as result texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dataaccess/vexa_data.h"
#include "manuals/group_queries.h"
#include "manuals/list_conditions.h"

namespace vexa {

TmScope ReadTmScope(int type_id, std::string_view language, std::string_view country);

std::string ListManualMainGroups(const ManualCatalogue& catalogue, Source source = Source::kDat);
std::string ListManualSubGroups(const ManualCatalogue& catalogue, int main_group_id,
                                Source source = Source::kDat);
std::string ListAllManualSubGroups(const ManualCatalogue& catalogue, Source source = Source::kDat);

// These write the rows of a statement over items: without, or with their places in the tree.
std::string ListManualItems(const Sql& query);
std::string ListPlacedManualItems(const Sql& query, Source source = Source::kDat);

// An empty list of items has one row instead that says when there are manuals in other languages.
std::string ListTmItems(const TmScope& scope, int sub_group_id);
std::string ListAllTmItems(const TmScope& scope);
std::string ListTmItemsWithManufacturer(const TmScope& scope, int sub_group_id);
std::string ListWdItems(const TmScope& scope, int sub_group_id, int cable_color_item_id);

std::string ListTmMdItems(const TmScope& scope);
std::string ListTmItemsOfWorks(std::span<const int> work_ids, int country_id,
                               std::string_view language);

// The manuals of an item: its type manuals, then the auto-type manuals that those leave open.
std::string ListTmManuals(const TmScope& scope, int item_id, bool with_qualifier_id);
std::string ListTmManualsWithManufacturer(const TmScope& scope, int item_id);
std::string ListWdManuals(const TmScope& scope, int item_id);

std::string ListSosSearchQualifiers(int type_id, std::string_view language);

// The search qualifier that narrows nothing.
inline constexpr int kAnySearchQualifier = -1;

}  // namespace vexa
