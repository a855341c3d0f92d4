#include "vehicle/detail_queries.h"

#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

constexpr int kFirstComponentClass = 4;

Sql JoinNames(int country_id) {
  return JoinMakeName("m.MakeID"_sql, country_id) + JoinRangeName("r.RangeID"_sql, country_id) +
         JoinTypeName("t.TypeID"_sql, country_id);
}

// An outer join of a name, which counts only in the language itself.
Sql JoinLabel(const Sql& alias, const Sql& text_id, std::string_view language) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TreeAddInfoText AS {text} ON {} = {text}.TextID AND {text}.LangCode = {})",
                  alias, text_id, language);
}

Sql JoinClassLabel(std::string_view language) {
  return "LEFT OUTER JOIN TB_TreeClasses AS c ON m.MakeID = c.MakeID"_sql +
         JoinLabel("ClassText"_sql, "c.ClassTextID"_sql, language);
}

// The countries `dcr` to which the key `k` is confined, and the condition that goes with that join.
Sql JoinKeyCountries() {
  return "LEFT OUTER JOIN TB_TreeAddInfoDCR AS dcr ON k.AddInfoKeyID = dcr.AddInfoKeyID"_sql;
}

Sql KeyHoldsIn(int country_id) {
  return Fragment("(dcr.CountryID = {} OR dcr.CountryID IS NULL)", country_id);
}

// The components `t` of a vehicle, with their makers `r` and classes `m`.
Sql ComponentsOf(int type_id) {
  return Fragment(R"({}
        INNER JOIN TB_TreeTypeComponent AS tc ON t.TypeID = tc.ComponentTypeID AND tc.TypeID = {})",
                  TypeWithRangeAndMake(), type_id);
}

Sql NarrowedByVin(int type_id, std::string_view vin) {
  if (vin.empty()) return {};
  return Fragment(R"(
        AND (t.TypeID IN (SELECT vt.TypeID FROM {matching})
          OR r.ClassID NOT IN (SELECT vr.ClassID FROM {matching})))",
                  Fragment(R"(TB_TreeTypeComponent AS vc
            INNER JOIN TB_TreeType AS vt ON vc.TypeID = {} AND vc.ComponentTypeID = vt.TypeID
            INNER JOIN TB_TreeRange AS vr ON vt.RangeID = vr.RangeID
            INNER JOIN TB_Tree_ComponentVINPattern AS cp ON vt.TypeID = cp.ComponentTypeId
            INNER JOIN TB_Tree_VINPattern AS p ON cp.PatternId = p.PatternId AND {} LIKE p.Pattern)",
                           type_id, vin));
}

// The distinct texts `v` that the values `i` of a key have.
Sql ValueTexts(const Sql& columns, int key, std::string_view language, const Sql& narrowing = {}) {
  return Fragment(R"(
      SELECT DISTINCT {columns}
      FROM TB_TreeAddInfo AS i
        INNER JOIN TB_TreeAddInfoText AS v ON i.AddInfoKeyID = {key}
          AND i.KeyValueTextID = v.TextID AND v.LangCode IN ({language}, '0')
        {narrowing})",
                  columns, key, language, narrowing);
}

}  // namespace

Sql GetVtTypeDetailsQuery4(const Sql& condition, std::string_view language, int country_id) {
  return MakeQuery("GetVtTypeDetailsQuery4", R"(
      SELECT m.MakeID, ISNULL(m.TcdMake, 0),
        CASE WHEN m.IsComponent = 1 THEN ClassText.TextStr ELSE {make} END,
        r.RangeID, ISNULL(r.TcdRange, 0), {range}, r.ClassID,
        t.TypeID, ISNULL(t.TcdType, 0), {type}, t.ShowAsCar, t.ShowAsTruck, t.ShowAsMotorcycle,
        k.AddInfoKeyID, KeyText.TextStr, ValueText.TextStr
      FROM {tree} {names}
        INNER JOIN TB_TreeClassAddInfo AS ck ON r.ClassID = ck.ClassID
        INNER JOIN TB_TreeAddInfoKey AS k ON ck.AddInfoKeyID = k.AddInfoKeyID
        {class_name} {key_name}
        LEFT OUTER JOIN TB_TreeAddInfo AS ValueInt ON t.TypeID = ValueInt.TypeID
          AND k.AddInfoKeyID = ValueInt.AddInfoKeyID AND ValueInt.CountryID = 0
        LEFT OUTER JOIN TB_TreeAddInfo AS ValueNat ON t.TypeID = ValueNat.TypeID
          AND k.AddInfoKeyID = ValueNat.AddInfoKeyID AND ValueNat.CountryID = {country}
        {value_text} {key_countries}
      WHERE {sold} AND {key_holds} {condition}
      ORDER BY t.TypeID, ck.SortNr)",
                   MakeName(), RangeName(), TypeName(), TypeWithRangeAndMake(),
                   JoinNames(country_id), JoinClassLabel(language),
                   JoinLabel("KeyText"_sql, "k.KeyTextID"_sql, language), country_id,
                   JoinAddInfoText("Value"_sql, language), JoinKeyCountries(),
                   IsSoldIn("t.TypeID"_sql, country_id), KeyHoldsIn(country_id), condition);
}

Sql GetVtTypeDetailsComp(int type_id, std::string_view language, int country_id) {
  return MakeQuery(
      "GetVtTypeDetailsComp", R"(
      SELECT DISTINCT r.ClassID * -1 AS AddInfoKeyID, ClassText.TextStr,
        {range} + ' - ' + {type} AS AddInfoText, m.MakeID
      FROM {components} {names} {class_name}
      WHERE r.ClassID IN (SELECT ClassID FROM TB_TreeClassAddInfo) AND {sold}
      ORDER BY m.MakeID, AddInfoText)",
      RangeName(), TypeName(), ComponentsOf(type_id),
      JoinRangeName("r.RangeID"_sql, country_id) + JoinTypeName("t.TypeID"_sql, country_id),
      JoinClassLabel(language), IsSoldIn("t.TypeID"_sql, country_id));
}

Sql GetCoTypeDetailsQuery1(int type_id, int country_id, std::string_view vin) {
  return MakeQuery("GetCoTypeDetailsQuery1", R"(
      SELECT m.MakeID, NULL AS TcdMake, {make}, r.RangeID, NULL AS TcdRange, {range}, r.ClassID,
        t.TypeID, NULL AS TcdType, {type}
      FROM {components} {names}
      WHERE m.IsComponent = 1 AND {sold} {vin})",
                   MakeName(), RangeName(), TypeName(), ComponentsOf(type_id),
                   JoinNames(country_id), IsSoldIn("t.TypeID"_sql, country_id),
                   NarrowedByVin(type_id, vin));
}

Sql GetCoTypeDetailsQuery2(int type_id, int country_id, std::string_view vin,
                           std::string_view language) {
  return MakeQuery("GetCoTypeDetailsQuery2", R"(
      SELECT t.TypeID, k.AddInfoKeyID, KeyText.TextStr, v.TextStr
      FROM {components}
        INNER JOIN TB_TreeAddInfo AS i ON t.TypeID = i.TypeID AND i.CountryID IN (0, {country})
        INNER JOIN TB_TreeAddInfoKey AS k ON i.AddInfoKeyID = k.AddInfoKeyID
        {key_name} {key_countries}
        LEFT OUTER JOIN TB_TreeAddInfoText AS v
          ON i.KeyValueTextID = v.TextID AND v.LangCode IN ({language}, '0')
      WHERE m.IsComponent = 1 AND {key_holds} {vin})",
                   ComponentsOf(type_id), country_id,
                   JoinLabel("KeyText"_sql, "k.KeyTextID"_sql, language), JoinKeyCountries(),
                   language, KeyHoldsIn(country_id), NarrowedByVin(type_id, vin));
}

Sql GetVtAddInfoKeysQuery(std::string_view language, int country_id, int component, int class_id) {
  const auto classes = [](int of_components, int only_class) {
    return Fragment(R"(
          SELECT DISTINCT r.ClassID
          FROM TB_TreeMake AS m INNER JOIN TB_TreeRange AS r ON m.MakeID = r.MakeID
          WHERE m.IsComponent = {} {})",
                    of_components,
                    only_class != 0 ? Fragment("AND r.ClassID = {}", only_class) : Sql());
  };
  // AllClasses is a division of integers: 1 only for a key that every chosen class has.
  return MakeQuery("GetVtAddInfoKeysQuery", R"(
      SELECT k.AddInfoKeyID, n.TextStr, ISNULL(dcr.CountryID, 0) AS CountrySpecific,
        MAX(ck.AllowMultiple) AS AllowMultiple, k.KeyDataType,
        COUNT(DISTINCT ck.ClassID) / (SELECT COUNT(*) FROM ({chosen}) AS counted) AS AllClasses,
        k.FilterRange
      FROM ({chosen}) AS chosen
        INNER JOIN TB_TreeClassAddInfo AS ck ON chosen.ClassID = ck.ClassID
        INNER JOIN TB_TreeAddInfoKey AS k ON ck.AddInfoKeyID = k.AddInfoKeyID
        INNER JOIN TB_TreeAddInfoText AS n
          ON k.KeyTextID = n.TextID AND n.LangCode IN ({language}, '0')
        {key_countries}
      WHERE {key_holds}
      GROUP BY k.AddInfoKeyID, n.TextStr, k.KeyDataType, k.FilterRange, dcr.CountryID
      UNION
      SELECT c.ClassID * -1, n.TextStr, 0, 1, 'S', 1, NULL
      FROM TB_TreeClasses AS c
        INNER JOIN TB_TreeAddInfoText AS n ON c.ClassTextID = n.TextID AND n.LangCode = {language}
      WHERE c.ClassID IN ({component_classes}))",
                   classes(component, class_id), language, JoinKeyCountries(),
                   KeyHoldsIn(country_id), classes(1, 0));
}

Sql GetVtIntAddInfoTextsQuery(int key, std::string_view language) {
  return ValueTexts("v.TextStr"_sql, key, language, R"(
        INNER JOIN TB_TreeAddInfoKey AS k
          ON i.AddInfoKeyID = k.AddInfoKeyID AND k.KeyDataType = 'S')"_sql);
}

Sql GetVtVersionsQuery(std::string_view language) {
  return ValueTexts("v.TextStr"_sql, kVersionKey, language,
                    Fragment(R"(
        INNER JOIN TB_TreeType AS t ON i.TypeID = t.TypeID AND i.CountryID = 0
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID AND r.ClassID < {})",
                             kFirstComponentClass));
}

Sql GetCoVersionsQuery(std::string_view language) {
  return ValueTexts("v.TextStr"_sql, kComponentVersionKey, language);
}

Sql getVtIntFuelTypesQuery(std::string_view language) {
  return ValueTexts("i.KeyValueTextID, v.TextStr"_sql, kFuelKey, language);
}

Sql GetVtNumbersQueryDe(int type_id) {
  return MakeQuery("GetVtNumbersQueryDe", R"(
      SELECT DISTINCT v.TextStr
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeAddInfo AS i ON t.TypeID = i.TypeID AND i.AddInfoKeyID = {}
        INNER JOIN TB_TreeAddInfoText AS v ON i.KeyValueTextID = v.TextID
      WHERE t.TypeID = {})",
                   kKbaNumberKey, type_id);
}

}  // namespace vexa
