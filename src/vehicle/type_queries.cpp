/*
 * Answers single questions about a known make, range, type or work: its display name, its parents
 * in the tree, and the data that describe it. The statements are put together from the fragments
 * of tree_fragments, with `t`, `r` and `m` as the aliases that those expect. Whether a missing
 * value costs the whole row depends on the join: names and the power text are inner joins, while
 * build date and fuel are outer joins with a default.
 */
#include "vehicle/type_queries.h"

#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// Both short texts come from here. The suffix is pasted straight after the type name inside the
// SELECT expression, so it has to begin with +, and suffix_joins must provide what it reads.
Sql ShortTypeText(int type_id, int country_id, const Sql& suffix, const Sql& suffix_joins) {
  return MakeQuery("GetVtShortTypeText", R"(
      SELECT {make} + '; ' + {range} + '; ' + {type} {suffix} AS ShortTypeText
      FROM {tree} {make_name} {range_name} {type_name} {suffix_joins}
      WHERE t.TypeID = {type_id})",
                   MakeName(), RangeName(), TypeName(), suffix, TypeWithRangeAndMake(),
                   JoinMakeName("m.MakeID"_sql, country_id),
                   JoinRangeName("r.RangeID"_sql, country_id),
                   JoinTypeName("t.TypeID"_sql, country_id), suffix_joins, type_id);
}

// From the type `t` to its range `r`, its BuildText and its `fuel`.
Sql JoinAutoType(int country_id, std::string_view language) {
  // Each text or fuel join reads the Nat and Int aliases of the JoinAddInfo before it, so the
  // pairs must stay in this order. Everything but the range is an outer join, which keeps types
  // without a build date or fuel.
  return "INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID"_sql +
         JoinAddInfo("Build"_sql, "t.TypeID"_sql, kBuildFromKey, country_id) +
         JoinAddInfoText("Build"_sql, language) +
         JoinAddInfo("Fuel"_sql, "t.TypeID"_sql, kFuelKey, country_id) +
         Fragment("LEFT OUTER JOIN TB_TM_FuelTypeID AS fuel ON {} = fuel.FuelKeyValueTextID",
                  AddInfoTextId("Fuel"_sql));
}

}  // namespace

Sql GetVtShortTypeText(int type_id, int country_id) {
  return ShortTypeText(type_id, country_id, {}, {});
}

Sql GetVtShortTypeTextEx(int type_id, int country_id, std::string_view language) {
  // The number is read in the neutral language '0' and the unit in the caller's, as the name of
  // the power key: '85' and 'kW' give "; (85 kW)". These are inner joins, so a type whose power or
  // unit has no text gives no row at all, not a shorter text. The unit is reached through
  // PowerInt, the amount through whichever of PowerNat and PowerInt holds.
  const Sql joins = Fragment(R"({power}
        INNER JOIN TB_TreeAddInfoText AS amount ON {text_id} = amount.TextID AND amount.LangCode = '0'
        INNER JOIN TB_TreeAddInfoKey AS k ON PowerInt.AddInfoKeyID = k.AddInfoKeyID
        INNER JOIN TB_TreeAddInfoText AS unit ON k.KeyTextID = unit.TextID AND unit.LangCode = {})",
                             JoinAddInfo("Power"_sql, "t.TypeID"_sql, kPowerKey, country_id),
                             AddInfoTextId("Power"_sql), language);
  return ShortTypeText(type_id, country_id,
                       "+ '; (' + amount.TextStr + ' ' + unit.TextStr + ')'"_sql, joins);
}

Sql GetVtMakeNameQuery(int make_id, int country_id) {
  return MakeQuery("GetVtMakeNameQuery",
                   "SELECT {} AS MakeName FROM TB_TreeMake AS m {} WHERE m.MakeID = {}", MakeName(),
                   JoinMakeName("m.MakeID"_sql, country_id), make_id);
}

Sql GetVtRangeNameQuery(int range_id, int country_id) {
  return MakeQuery("GetVtRangeNameQuery",
                   "SELECT {} AS RangeName FROM TB_TreeRange AS r {} WHERE r.RangeID = {}",
                   RangeName(), JoinRangeName("r.RangeID"_sql, country_id), range_id);
}

// The make's name is joined directly on r.MakeID, so TB_TreeMake itself is not needed.
Sql GetVtMakeRangeNameQuery(int range_id, int country_id) {
  return MakeQuery("GetVtMakeRangeNameQuery", R"(
      SELECT {make} + '; ' + {range} AS MakeRangeName
      FROM TB_TreeRange AS r {make_name} {range_name}
      WHERE r.RangeID = {range_id})",
                   MakeName(), RangeName(), JoinMakeName("r.MakeID"_sql, country_id),
                   JoinRangeName("r.RangeID"_sql, country_id), range_id);
}

// A type without a build text or a known fuel still gives its row, with '0' and 0 in their place.
Sql GetAutoTypeQuery(int type_id, int country_id, std::string_view language) {
  return MakeQuery("GetAutoTypeQuery", R"(
      SELECT r.ClassID, ISNULL(BuildText.TextStr, '0') AS BuildText,
        ISNULL(fuel.FuelTypeID, 0) AS FuelTypeID
      FROM TB_TreeType AS t {}
      WHERE t.TypeID = {})",
                   JoinAutoType(country_id, language), type_id);
}

// Uses the joins and defaults of GetAutoTypeQuery, but starts from the labour times, and calls the
// build text BuildFrom.
Sql GetAutoTypesByWorkIdQuery(int work_id, int country_id, std::string_view language) {
  return MakeQuery("GetAutoTypesByWorkIdQuery", R"(
      SELECT t.TypeID, r.ClassID, ISNULL(BuildText.TextStr, '0') AS BuildFrom,
        ISNULL(fuel.FuelTypeID, 0) AS FuelTypeID
      FROM TB_LT_LT AS lt
        INNER JOIN TB_TreeType AS t ON lt.TypeID = t.TypeID {}
      WHERE lt.WorkID = {})",
                   JoinAutoType(country_id, language), work_id);
}

// Joins no names, so it also answers for a type that has no international name.
Sql GetVtMakeIDByTypeID(int type_id) {
  return MakeQuery("GetVtMakeIDByTypeID", "SELECT m.MakeID FROM {} WHERE t.TypeID = {}",
                   TypeWithRangeAndMake(), type_id);
}

Sql GetVtRangeIDByTypeID(int type_id) {
  return MakeQuery("GetVtRangeIDByTypeID", "SELECT RangeID FROM TB_TreeType WHERE TypeID = {}",
                   type_id);
}

// `flags` becomes the select list and is therefore SQL, not a bound value. The restriction is
// tested on d.Type_ID directly, without a join to the tree.
Sql GetModuleFlagQuery(const Sql& flags, int type_id, int country_id) {
  return MakeQuery("GetModuleFlagQuery",
                   "SELECT {} FROM TB_Vehicle_Data AS d WHERE d.Type_ID = {} AND {}", flags,
                   type_id, IsSoldIn("d.Type_ID"_sql, country_id));
}

}  // namespace vexa
