/*
 * Builds the statements that walk the vehicle tree from make to range to type, once for vehicles
 * and once for components, which share the same tables and differ in TB_TreeMake.IsComponent. The
 * exported functions are thin: Ranges and Types serve both trees, and MakeHasType decides which
 * makes and component classes are worth listing. One TypeSelection goes through every level, so
 * that each list is narrowed by the same joins and conditions. The fragments are tied together by
 * their aliases `m`, `r` and `t`, which must keep these names.
 */
#include "vehicle/national_queries.h"

#include "vehicle/filter_queries.h"
#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// The values of TB_TreeMake.IsComponent.
enum Tree { kVehicles = 0, kComponents = 1 };

// The result starts with a bare condition, so the caller writes the AND before it, while the name
// filter and the extra conditions bring their own. With a type_part the filter reads TypeNat and
// TypeInt, so the statement must also contain JoinTypeName for `t`.
Sql IsSelected(const TypeSelection& types) {
  return IsSoldIn("t.TypeID"_sql, types.country_id) + GetNameFilter(TypeName(), types.type_part) +
         types.conditions;
}

// The joins of a list that shows no type names, and needs them only to search them.
Sql JoinsWithoutNames(const TypeSelection& types) {
  // Must agree with IsSelected: the name aliases are needed exactly when there is a type_part to
  // search. That join is an inner one on the international name, so a search by name also passes
  // over types without one.
  if (types.type_part.empty()) return types.joins;
  return types.joins + JoinTypeName("t.TypeID"_sql, types.country_id);
}

// A condition on the make `m`, which the first such type settles.
Sql MakeHasType(std::string_view range_part, const TypeSelection& types) {
  // Joined only for a search, since the range name is not shown here and only the filter on
  // range_part reads it.
  const Sql range_names =
      range_part.empty() ? Sql() : JoinRangeName("r.RangeID"_sql, types.country_id);
  // EXISTS keeps one row for a make however many of its types qualify, even if the selection's
  // joins multiply them. Range and type are tested on the same row: a make with the wanted range
  // name in one range and the wanted type name in another is not listed.
  return Fragment(R"(EXISTS (
        SELECT * FROM TB_TreeRange AS r {range_names}
          INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID {joins}
        WHERE r.MakeID = m.MakeID {has_name} AND {selected}))",
                  range_names, JoinsWithoutNames(types), GetNameFilter(RangeName(), range_part),
                  IsSelected(types));
}

// For components, make_id is the make row that stands for a class, and its ranges are the makers.
// The test of IsComponent makes an id from the other tree give no rows.
Sql Ranges(Tree tree, int make_id, std::string_view range_part, const TypeSelection& types) {
  return MakeQuery("GetVtRangesIntQuery", R"(
      SELECT r.RangeID, {name} AS RangeName, r.ClassID
      FROM TB_TreeMake AS m INNER JOIN TB_TreeRange AS r ON m.MakeID = r.MakeID {names}
      WHERE m.MakeID = {make} AND m.IsComponent = {tree} {has_name}
        AND EXISTS (SELECT * FROM TB_TreeType AS t {joins}
                    WHERE t.RangeID = r.RangeID AND {selected})
      ORDER BY RangeName, r.RangeID)",
                   RangeName(), JoinRangeName("r.RangeID"_sql, types.country_id), make_id, tree,
                   GetNameFilter(RangeName(), range_part), JoinsWithoutNames(types),
                   IsSelected(types));
}

// For each type of the range, the keys `k` of its class that have a name in the language.
Sql KeyValuesOfRange(int range_id, const TypeSelection& types) {
  // The class of the range decides the keys, so a type has a row for a key even without a value,
  // which then reads ''. The text join picks between InfoNat and InfoInt by their names and so
  // must follow both. The statement ends in its WHERE clause, so that KeyIsShownIn can be
  // appended.
  return Fragment(R"(
        SELECT t.TypeID, k.AddInfoKeyID, KeyName.TextStr AS pName,
          ISNULL(InfoText.TextStr, '') AS pValue, ck.SortNr
        FROM TB_TreeRange AS r
          INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID
          INNER JOIN TB_TreeClassAddInfo AS ck ON r.ClassID = ck.ClassID
          INNER JOIN TB_TreeAddInfoKey AS k ON ck.AddInfoKeyID = k.AddInfoKeyID
          INNER JOIN TB_TreeAddInfoText AS KeyName
            ON k.KeyTextID = KeyName.TextID AND KeyName.LangCode = {language}
          LEFT OUTER JOIN TB_TreeAddInfo AS InfoInt ON t.TypeID = InfoInt.TypeID
            AND k.AddInfoKeyID = InfoInt.AddInfoKeyID AND InfoInt.CountryID = 0
          LEFT OUTER JOIN TB_TreeAddInfo AS InfoNat ON t.TypeID = InfoNat.TypeID
            AND k.AddInfoKeyID = InfoNat.AddInfoKeyID AND InfoNat.CountryID = {country} {text}
        WHERE r.RangeID = {range})",
                  types.language, types.country_id, JoinAddInfoText("Info"_sql, types.language),
                  range_id);
}

// A key `k` that is listed for some countries is shown only there.
Sql KeyIsShownIn(int country_id) {
  // Starts with AND because it continues the WHERE of KeyValuesOfRange, whose `k` it reads. A key
  // listed for countries 1 and 2 fails both tests in country 3; a key with no rows at all passes
  // the first one everywhere.
  return Fragment(R"(AND (
        NOT EXISTS (SELECT * FROM TB_TreeAddInfoDCR AS dcr WHERE dcr.AddInfoKeyID = k.AddInfoKeyID)
        OR EXISTS (SELECT * FROM TB_TreeAddInfoDCR AS dcr
                   WHERE dcr.AddInfoKeyID = k.AddInfoKeyID AND dcr.CountryID = {})))",
                  country_id);
}

// From the component class `c` to its ClassName.
Sql JoinClassName(std::string_view language) {
  // Takes the class name in the language or the neutral '0'. As an inner join it drops a class
  // that has neither.
  return Fragment(R"(
        INNER JOIN TB_TreeAddInfoText AS ClassName
          ON c.ClassTextID = ClassName.TextID AND ClassName.LangCode IN ({}, '0'))",
                  language);
}

// The components of each type of the range, in the columns of KeyValuesOfRange.
Sql ComponentsOfRange(int range_id, const TypeSelection& types) {
  // UNION matches columns by position, so their order must follow KeyValuesOfRange. The class id
  // is negated to keep it apart from the positive key ids: class 12 appears as key -12. The class
  // name serves as key name, the component's name as value and the component's MakeID as SortNr.
  // TypeNat and TypeInt here belong to the component and do not clash with those in Types, as this
  // is a derived table of its own.
  return Fragment(R"(
        SELECT t.TypeID, c.ClassID * -1, ClassName.TextStr, {name}, cr.MakeID
        FROM TB_TreeType AS t
          INNER JOIN TB_TreeTypeComponent AS tc ON t.TypeID = tc.TypeID
          INNER JOIN TB_TreeType AS ct ON tc.ComponentTypeID = ct.TypeID {names}
          INNER JOIN TB_TreeRange AS cr ON ct.RangeID = cr.RangeID
          INNER JOIN TB_TreeClasses AS c ON cr.ClassID = c.ClassID {class_name}
        WHERE t.RangeID = {range})",
                  TypeName(), JoinTypeName("ct.TypeID"_sql, types.country_id),
                  JoinClassName(types.language), range_id);
}

// `information` must supply TypeID, AddInfoKeyID, pName, pValue and SortNr. It is an inner join,
// so a type without any such row is not listed. DISTINCT removes the repeats that the selection's
// joins may cause. Sorting by TypeID right after the name keeps the rows of a type together: of
// two types with the same name and ids 5 and 9, all rows of 5 come first.
Sql Types(Tree tree, int range_id, const Sql& information, const TypeSelection& types) {
  return MakeQuery("GetVtTypeIntQuery", R"(
      SELECT DISTINCT t.TypeID, {name} AS TypeName, r.ClassID,
        addInfos.AddInfoKeyID, addInfos.pName, addInfos.pValue, addInfos.SortNr
      FROM TB_TreeMake AS m
        INNER JOIN TB_TreeRange AS r ON m.MakeID = r.MakeID
        INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID
        INNER JOIN ({information}) AS addInfos ON t.TypeID = addInfos.TypeID {names} {joins}
      WHERE r.RangeID = {range} AND m.IsComponent = {tree} AND {selected}
      ORDER BY TypeName, t.TypeID, addInfos.SortNr, addInfos.AddInfoKeyID, addInfos.pValue)",
                   TypeName(), information, JoinTypeName("t.TypeID"_sql, types.country_id),
                   types.joins, range_id, tree, IsSelected(types));
}

}  // namespace

Sql GetVtMakesIntQuery(std::string_view range_part, const TypeSelection& types) {
  return MakeQuery("GetVtMakesIntQuery", R"(
      SELECT m.MakeID, {name} AS MakeName
      FROM TB_TreeMake AS m {names}
      WHERE m.IsComponent = 0 AND {has_type}
      ORDER BY MakeName, m.MakeID)",
                   MakeName(), JoinMakeName("m.MakeID"_sql, types.country_id),
                   MakeHasType(range_part, types));
}

// In the component tree a make row stands for a class, so the text comes from the class and no
// make name is joined. The MakeID given here is the class_make_id of GetCoMakesIntQuery, whose
// RangeID in turn is the maker_range_id of GetCoTypesIntQuery.
Sql GetCoClassesIntQuery(const TypeSelection& types) {
  return MakeQuery("GetCoClassesIntQuery", R"(
      SELECT DISTINCT m.MakeID, ClassName.TextStr
      FROM TB_TreeMake AS m INNER JOIN TB_TreeClasses AS c ON m.MakeID = c.MakeID {}
      WHERE m.IsComponent = 1 AND {}
      ORDER BY m.MakeID, ClassName.TextStr)",
                   JoinClassName(types.language), MakeHasType({}, types));
}

Sql GetVtRangesIntQuery(int make_id, std::string_view range_part, const TypeSelection& types) {
  return Ranges(kVehicles, make_id, range_part, types);
}

Sql GetCoMakesIntQuery(int class_make_id, const TypeSelection& types) {
  return Ranges(kComponents, class_make_id, {}, types);
}

Sql GetVtTypeIntQuery(int range_id, const TypeSelection& types) {
  // The order matters: KeyIsShownIn extends the WHERE of the first SELECT and has to come before
  // UNION. UNION also merges equal rows, so two components of a type with the same class, name and
  // make give one row.
  const Sql information = KeyValuesOfRange(range_id, types) + KeyIsShownIn(types.country_id) +
                          "UNION"_sql + ComponentsOfRange(range_id, types);
  return Types(kVehicles, range_id, information, types);
}

// Lists the keys without KeyIsShownIn and adds no components, so there is no UNION here.
Sql GetCoTypesIntQuery(int maker_range_id, const TypeSelection& types) {
  return Types(kComponents, maker_range_id, KeyValuesOfRange(maker_range_id, types), types);
}

Sql JoinVehicleOfComponent(int vehicle_type_id) {
  // An empty join lets a caller add the result to a selection's joins without testing the id
  // first.
  if (vehicle_type_id == 0) return {};
  // Here `t` is the component, and built_in.TypeID is the vehicle that contains it.
  return Fragment(R"(
        INNER JOIN TB_TreeTypeComponent AS built_in
          ON t.TypeID = built_in.ComponentTypeID AND built_in.TypeID = {})",
                  vehicle_type_id);
}

}  // namespace vexa
