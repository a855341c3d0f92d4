// The conditions from which the lists of manuals are made. They speak of `ms`, a row of
// TB_Topic_MainGRSubGR; `i`, a row of TB_Topic_SubGRItem; and `m`, a type or auto-type manual.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "dataaccess/sql.h"
#include "vehicle/auto_type.h"

namespace vexa {

// The vehicle whose manuals are listed, and the language of the list.
struct TmScope {
  int type_id;
  AutoTypeKey key;
  std::string_view language;
};

// The two ways in which a vehicle reaches a manual.
enum class ManualBinding { kType, kAutoType };

// The ModulID of TB_Topic_VisibleForModul.
enum ManualModule { kTechnicalManuals = 1, kSosManuals = 2 };

// Hosts get the ids of the wiring database negated, so that one tree can hold both kinds of manual.
enum class IdSign { kStored, kNegated };
Sql SignedId(const Sql& column, IdSign sign);

// The conditions joined by AND, without the empty ones.
Sql AllOf(std::initializer_list<Sql> conditions);

Sql MainGroupIsNotHidden();
// The main group belongs to the module and is not hidden.
Sql MainGroupIsShown(ManualModule module);

Sql InWiringSubGroup();
Sql OutsideWiringSubGroups();
// Empty without a sub group.
Sql InSubGroup(std::optional<int> sub_group_id);
Sql ItemIsNot(int item_id);

// The table of the manuals `m`, and the condition that `m` is one of the vehicle's.
Sql ManualTable(ManualBinding binding);
Sql ManualApplies(ManualBinding binding, const TmScope& scope);

// The qualifier of `m` is found under the search qualifier; empty without one.
Sql ManualIsFoundUnder(std::optional<int> search_qualifier_id);

// The item has a manual `m` that meets the condition.
Sql ItemHasManual(ManualBinding binding, const Sql& condition);
// The item has a manual of either kind for the vehicle.
Sql ItemHasManual(const TmScope& scope);

}  // namespace vexa
