// Statements over the main groups and sub groups that hold manuals.
#pragma once

#include <optional>
#include <string_view>

#include "dataaccess/sql.h"
#include "manuals/list_conditions.h"

namespace vexa {

// The part of the topic tree that a host browses for one kind of manual. A group is listed when one
// of its items counts.
struct ManualCatalogue {
  Sql main_groups;  // Which main groups are shown.
  Sql items;        // Which items count.
  std::string_view language;
  IdSign sign = IdSign::kStored;
};

ManualCatalogue TechnicalCatalogue(const TmScope& scope);
// The SOS manuals of a type that are found under the search qualifier, if there is one.
ManualCatalogue SosCatalogue(const TmScope& scope, std::optional<int> search_qualifier_id);
ManualCatalogue SosCatalogueOfAllTypes(std::string_view language);
ManualCatalogue WiringCatalogue(const TmScope& scope, int cable_color_item_id);
// The sub groups of the technical manuals that hold wiring diagrams.
ManualCatalogue TechnicalWiringCatalogue(const TmScope& scope, int cable_color_item_id);

// MGID, TextStr, ImageName, SortNr.
Sql GetTmMainGroupsQuery(const ManualCatalogue& catalogue);

// MGID, SortNr, SGRID, TextStr, ImageName: of all main groups that are shown, or of the one named,
// whether it is shown or not.
Sql GetTmSubGroupsQuery(const ManualCatalogue& catalogue, std::optional<int> main_group_id);

// 1 when the main group is shown and has a manual, be it a wiring diagram; else 0.
Sql GetTmVehicleHasMaingroupQuery(const TmScope& scope, int main_group_id);

// QualID, TextStr: the search qualifiers of a type's SOS manuals.
Sql GetTmSearchQualifier(int type_id, std::string_view language);

}  // namespace vexa
