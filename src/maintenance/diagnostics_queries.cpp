/*
 * Builds the statements for diagnostic measurement values from fragments that share fixed table
 * aliases: `g`, `c` and `e` for groups, contents and country exclusions, `t` and `q` for texts,
 * `m` for measurement values. A fragment works only in a statement that joins the aliases it
 * names. GroupContents merely attaches the exclusions; GetLinkageGroupFilter rejects the excluded
 * rows, so the two belong together. Language codes are enciphered before they are compared with
 * LangCode.
 */
#include "maintenance/diagnostics_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Needs TB_AD_Diagnostics_MeasurementValue joined as `m`. Values and their conditions both select
// these columns, so a change here alters the rows of both exports.
Sql GetMeasurementValueColumns() {
  return R"(m.MeasurementValueClassID, m.MeasuringUnitID,
        m.MinLimitValue, m.MinLimitBound, m.MinWarnValue, m.MinWarnBound,
        m.MinIndicateValue, m.MinIndicateBound, m.TargetValue, m.TargetBound,
        m.MaxIndicateValue, m.MaxIndicateBound, m.MaxWarnValue, m.MaxWarnBound,
        m.MaxLimitValue, m.MaxLimitBound)"_sql;
}

// An empty id leaves only the unbound groups, while id "12" gives (column = 12 OR column IS NULL).
// The parentheses matter, because the callers combine the result with AND. A named placeholder
// such as {column} takes one argument and repeats it.
Sql IsUnboundOrBoundTo(const Sql& column, std::string_view id) {
  if (id.empty()) return Fragment("{} IS NULL", column);
  return Fragment("({column} = {} OR {column} IS NULL)", column, ToInt(id));
}

// The contents `c` of the linkage groups `g`, with their exclusion `e` from the country.
Sql GroupContents(const DiagnosticsScope& scope) {
  // The country is tested in the ON clause, so a content without an exclusion stays in the result
  // with a null e.CountryId. In a WHERE clause the same test would drop just those contents.
  return Fragment(R"(TB_AD_Diagnostics_LinkageGroup AS g
        INNER JOIN TB_AD_Diagnostics_LinkageGroupContent AS c ON g.LinkageGroupId = c.LinkageGroupId
        LEFT OUTER JOIN TB_AD_Diagnostics_LinkageGroupContent_CountryExclusion AS e
          ON c.LinkageGroupContentId = e.LinkageGroupContentId AND e.CountryId = {})",
                  scope.country_id);
}

// The condition that goes with those joins.
Sql GetLinkageGroupFilter(const DiagnosticsScope& scope) {
  // A null e.CountryId means that the outer join found no exclusion for this country.
  return Fragment("g.TypeId = {} AND {} AND {} AND e.CountryId IS NULL", scope.type_id,
                  IsUnboundOrBoundTo("g.ComponentTypeId"_sql, scope.component_type),
                  IsUnboundOrBoundTo("g.SystemQualColId"_sql, scope.system_qualifier));
}

// Adds the item and the content's own country to the vehicle filter; country 0 is accepted for
// every scope. GetDiagnosticsHasVehicleQuery uses the vehicle filter alone, so it can answer 1
// although no item yields a row here.
Sql ItemFilter(const DiagnosticsScope& scope, int item_id) {
  return Fragment("{} AND c.ItemMpId = {} AND c.CountryId IN ({}, 0)", GetLinkageGroupFilter(scope),
                  item_id, scope.country_id);
}

// The texts `t` and `q` of the item and the qualifier of `c`, both of which must exist.
Sql JoinItemAndQualifier(std::string_view language) {
  // It relies only on ItemMpId and QualColId of `c`, so any table with these two columns can stand
  // under that alias. A row whose qualifier has no text in the language is dropped.
  return Fragment(
      "{} INNER JOIN TB_Qual_Qual_TXT AS q ON c.QualColId = q.QualColId AND q.LangCode = {}",
      JoinItemMpText({}, "t"_sql, language, "c.ItemMpId"_sql), EncryptText(language));
}

// "JOIN ... ON ...".
Sql JoinText(const Sql& alias, const Sql& column, std::string_view language) {
  // The text starts at JOIN so that the caller can put INNER or LEFT OUTER in front. The alias is
  // a parameter because one statement may join the text table several times.
  return Fragment(
      "JOIN TB_AD_Diagnostics_TXT AS {text} ON {} = {text}.TextID AND {text}.LangCode = {}", alias,
      column, EncryptText(language));
}

// Both text columns come from the joins of JoinItemAndQualifier, which the statement must include.
Sql SelectionColumns() {
  return "c.ValueId, c.ItemMpId, t.TextStr AS ItemMpText, c.QualColId, q.TextStr AS QualColText"_sql;
}

}  // namespace

Sql GetConnectorConditionsQuery(std::string_view language) {
  return MakeQuery("GetConnectorConditionsQuery", R"(
      SELECT c.ConnectorConditionID, t.TextStr AS ConnectorConditionText
      FROM TB_AD_Diagnostics_ConnectorCondition AS c INNER {})",
                   JoinText("t"_sql, "c.TextID"_sql, language));
}

Sql GetMeasuringUnitsQuery(std::string_view language) {
  return MakeQuery("GetMeasuringUnitsQuery", R"(
      SELECT m.MeasuringUnitId, m.UnitToken, t.TextStr AS MeasuringUnitText
      FROM TB_AD_Diagnostics_MeasuringUnit AS m INNER {})",
                   JoinText("t"_sql, "m.TextID"_sql, language));
}

Sql GetAllMeasurementValueClassesQuery() {
  return MakeQuery("GetAllMeasurementValueClassesQuery", R"(
      SELECT MeasurementValueClassId, Name, GradientDirection, AllowedMinLimitBounds,
        AllowedMinWarnBounds, AllowedMinIndicateBounds, AllowedTargetBounds,
        AllowedMaxIndicateBounds, AllowedMaxWarnBounds, AllowedMaxLimitBounds
      FROM TB_AD_Diagnostics_MeasurementValueClass)");
}

Sql GetMeasurementValueClassesQuery(std::span<const int> class_ids) {
  // The condition can simply be appended because the base statement ends with its FROM clause. A
  // WHERE or ORDER BY added there would break this one.
  return GetAllMeasurementValueClassesQuery() +
         Fragment("WHERE MeasurementValueClassId IN ({})", SqlList(class_ids));
}

Sql GetDiagnosticsHasVehicleQuery(const DiagnosticsScope& scope) {
  // An aggregate without GROUP BY returns one row even when nothing matches, so the caller reads 0
  // and not an empty set. A group without contents does not count, since the contents are inner
  // joined.
  return MakeQuery("GetDiagnosticsHasVehicleQuery", R"(
      SELECT CASE WHEN COUNT(g.LinkageGroupId) > 0 THEN 1 ELSE 0 END AS HasDiagnostics
      FROM {} WHERE {})",
                   GroupContents(scope), GetLinkageGroupFilter(scope));
}

Sql GetDiagnosticsValueSelectionQuery(const DiagnosticsScope& scope, int item_id,
                                      std::string_view language) {
  // The contents must come before the texts, whose joins refer to `c`. The arguments follow the
  // order in which the placeholders first appear.
  return MakeQuery("GetDiagnosticsValueSelectionQuery",
                   "SELECT {columns} FROM {contents} {texts} WHERE {filter}", SelectionColumns(),
                   GroupContents(scope), JoinItemAndQualifier(language),
                   ItemFilter(scope, item_id));
}

Sql GetDiagnosticsValueQuery(const DiagnosticsScope& scope, int item_id, int qualifier_id,
                             std::string_view language) {
  // The value and its measurement are required, so a content without them gives no row. Note,
  // source, destination and image are outer joined, and each may be missing without losing the
  // value. The text table is joined three times, as `note`, `src` and `dst`, because each column
  // has its own text id. The arguments must keep the order in which the placeholders first appear.
  return MakeQuery(
      "GetDiagnosticsValueQuery", R"(
      SELECT {measurement}, v.ConnectorConditionId, note.TextStr AS AdditionalText, v.ManualId,
        i.ImageName, src.TextStr AS MeasurementSourceText, dst.TextStr AS MeasurementDestinationText,
        {selection}, a.TextStr AS AdditionalConditionQualColText
      FROM {contents} {texts}
        INNER JOIN TB_AD_Diagnostics_Value AS v ON c.ValueId = v.ValueId
        INNER JOIN TB_AD_Diagnostics_MeasurementValue AS m
          ON v.MeasurementValueId = m.MeasurementValueId
        LEFT OUTER {note} LEFT OUTER {source} LEFT OUTER {destination} {condition}
        LEFT OUTER JOIN TB_Image AS i ON v.ImageId = i.ImageId
      WHERE {filter} AND c.QualColId = {qualifier})",
      GetMeasurementValueColumns(), SelectionColumns(), GroupContents(scope),
      JoinItemAndQualifier(language), JoinText("note"_sql, "v.AdditionalTextId"_sql, language),
      JoinText("src"_sql, "v.MeasurementSourceTextId"_sql, language),
      JoinText("dst"_sql, "v.MeasurementDestinationTextId"_sql, language),
      JoinQualText({}, "a"_sql, language, "v.AdditionalConditionQualColId"_sql, /*with_zero=*/true),
      ItemFilter(scope, item_id), qualifier_id);
}

Sql GetMeasurementConditionsQuery(int value_id, std::string_view language) {
  // Here `c` is the measurement condition, not a linkage content. It also has an item and a
  // qualifier column, which is what lets JoinItemAndQualifier serve both statements.
  return MakeQuery("GetMeasurementConditionsQuery", R"(
      SELECT c.MeasurementConditionID, {measurement}, c.ItemMpID, c.QualColID,
        t.TextStr AS ItemMpText, q.TextStr AS QualColText
      FROM TB_AD_Diagnostics_Value_MeasurementCondition AS vc
        INNER JOIN TB_AD_Diagnostics_MeasurementCondition AS c
          ON vc.MeasurementConditionID = c.MeasurementConditionID
        INNER JOIN TB_AD_Diagnostics_MeasurementValue AS m
          ON c.MeasurementValueID = m.MeasurementValueID
        {texts}
      WHERE vc.ValueId = {value})",
                   GetMeasurementValueColumns(), JoinItemAndQualifier(language), value_id);
}

}  // namespace vexa
