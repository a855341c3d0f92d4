// Statements over the items that have manuals and over the manuals of an item. A manual is listed
// only when its qualifier, and as a rule its item, has a text in the language.
#pragma once

#include <optional>
#include <string_view>

#include "dataaccess/sql.h"
#include "manuals/list_conditions.h"

namespace vexa {

// The manuals of both kinds in the main groups that are shown, without the auto-type manuals whose
// item and qualifier have a type manual. SGRID, SortNr, ManualID, ItemMpText, QualText, and what
// orders them.
Sql GetTmItemsQuery3(const TmScope& scope, ManualModule module, std::optional<int> sub_group_id,
                     std::optional<int> search_qualifier_id);
// The same for the wiring manuals, with negated ids, and with the auto-type manuals beside the type
// manuals of their qualifier; a manual that is of both kinds is listed once.
Sql GetWdItemsQuery(const TmScope& scope, int cable_color_item_id);

// The manuals of one kind, by item, place and qualifier. ItemMpID, QualColID, SortNr, ItemMpText,
// QualText, ManualID, ManufacturerID.
Sql GetSOSItemsQuery(const TmScope& scope, int sub_group_id,
                     std::optional<int> search_qualifier_id);
Sql GetTmItemsWithManufacturerQuery(ManualBinding binding, const TmScope& scope, int sub_group_id);
Sql GetTmMdItemsQuery(ManualBinding binding, const TmScope& scope);
// The type manuals of a wiring sub group, with negated ids.
Sql GetTmItemsQuery1(const TmScope& scope, int sub_group_id, int cable_color_item_id);
// The type manuals of a technical sub group that holds wiring diagrams.
Sql GetTmItemsQuery1Ex(const TmScope& scope, int sub_group_id, int cable_color_item_id);
// The auto-type manuals of a wiring sub group.
Sql GetWdItemsQuery2(const TmScope& scope, int sub_group_id, int cable_color_item_id);

// The number of items outside the wiring sub groups that have such a manual in any language and
// meet the condition `also`.
Sql GetTmItemsCountQuery(ManualBinding binding, const TmScope& scope,
                         std::optional<int> sub_group_id, const Sql& also = {});

// ManualID, QualColID, QualText, ItemMpText.
Sql GetTmManualsQuery(ManualBinding binding, const TmScope& scope, int item_id);
// ManualID, QualText, ManufacturerID.
Sql GetTmManualsWithManufacturerQuery(ManualBinding binding, const TmScope& scope, int item_id);

}  // namespace vexa
