/*
 * Supplies pieces of SQL, not whole statements, for reading names and values that exist once
 * internationally (country 0) and optionally once more for a country. Each join brings in both
 * rows under aliases ending in Int and Nat, and expressions such as AddInfoTextId then prefer Nat.
 * The aliases are the only link between a join and its expression, so the same name must be used
 * for both, and only once in a SELECT.
 */
#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// The level is pasted into table, alias and column: "Type" gives TB_TreeTypeText, TypeInt and
// TypeInt.TypeID. The national CountryID is tested in ON; in WHERE it would drop everything
// without a national name.
Sql JoinName(const Sql& level, const Sql& id, int country_id) {
  return Fragment(R"(
        INNER JOIN TB_Tree{level}Text AS {level}Int
          ON {id} = {level}Int.{level}ID AND {level}Int.CountryID = 0
        LEFT OUTER JOIN TB_Tree{level}Text AS {level}Nat
          ON {id} = {level}Nat.{level}ID AND {level}Nat.CountryID = {country})",
                  level, id, country_id);
}

}  // namespace

Sql TypeWithRangeAndMake() {
  return R"(TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        INNER JOIN TB_TreeMake AS m ON r.MakeID = m.MakeID)"_sql;
}

Sql JoinMakeName(const Sql& make_id, int country_id) {
  return JoinName("Make"_sql, make_id, country_id);
}

Sql JoinRangeName(const Sql& range_id, int country_id) {
  return JoinName("Range"_sql, range_id, country_id);
}

Sql JoinTypeName(const Sql& type_id, int country_id) {
  return JoinName("Type"_sql, type_id, country_id);
}

Sql JoinAddInfo(const Sql& name, const Sql& type_id, int key, int country_id) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TreeAddInfo AS {name}Int ON {type} = {name}Int.TypeID
          AND {name}Int.AddInfoKeyID = {key} AND {name}Int.CountryID = 0
        LEFT OUTER JOIN TB_TreeAddInfo AS {name}Nat ON {type} = {name}Nat.TypeID
          AND {name}Nat.AddInfoKeyID = {key} AND {name}Nat.CountryID = {country})",
                  name, type_id, key, country_id);
}

// Falls back to the international id both when the country has no row and when its row holds no
// text id.
Sql AddInfoTextId(const Sql& name) {
  return Fragment("ISNULL({name}Nat.KeyValueTextID, {name}Int.KeyValueTextID)", name);
}

Sql JoinAddInfoText(const Sql& name, std::string_view language) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TreeAddInfoText AS {name}Text
          ON {text_id} = {name}Text.TextID AND {name}Text.LangCode IN ({language}, '0'))",
                  name, AddInfoTextId(name), language);
}

// Rows with Exclude = 0 name the only countries of sale, other rows the countries left out. A
// single row for country 1 with Exclude = 0 hides the type in country 2; with Exclude = 1 it hides
// it in country 1 alone. The outer parentheses let callers combine the condition with AND.
Sql IsSoldIn(const Sql& type_id, int country_id) {
  return Fragment(R"((
        NOT EXISTS (SELECT * FROM TB_TreeRestriction AS sold
                    WHERE sold.TypeID = {type} AND (sold.Exclude = 0 OR sold.CountryID = {country}))
        OR EXISTS (SELECT * FROM TB_TreeRestriction AS sold
                   WHERE sold.TypeID = {type} AND sold.Exclude = 0 AND sold.CountryID = {country})))",
                  type_id, country_id);
}

}  // namespace vexa
