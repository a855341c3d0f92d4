#include "parts/fill_amount_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "maintenance/adjustment_queries.h"

namespace vexa {
namespace {

// From the links `fill` to the entries `ad`, their values and their units. The join is "INNER" or
// "LEFT OUTER"; the condition PassesValueRestriction goes with it.
Sql JoinFillValues(const Sql& join, const PartScope& scope) {
  return Fragment(R"(
        {join} JOIN TB_AD_AD AS ad ON ad.TypeID = {type} AND fill.AdItemMpID = ad.ItemMpID
        {join} JOIN TB_AD_TypeValueCol AS tv ON ad.TypeValueID = tv.TypeValueID
        {join} JOIN TB_AD_ADValue AS v ON tv.ValueID = v.ValueID
        {join} JOIN TB_AD_ADValue_TXT AS amount ON v.ValueID = amount.ValueID
          AND amount.LangCode = {language}
        {restriction} {qualifier}
        LEFT OUTER JOIN TB_AD_ADQuantity AS q ON v.QuantityID = q.QuantityID
        LEFT OUTER JOIN TB_AD_ADQuantity_TXT AS unit
          ON ISNULL(q.ConvQuantityID, v.QuantityID) = unit.QuantityID AND unit.LangCode = {language})",
                  join, scope.type_id, EncryptText(scope.language),
                  JoinValueRestriction(scope.country_id),
                  JoinQualText({}, "qualifier"_sql, scope.language, "ad.QualColID"_sql, true));
}

Sql AmountsOfWorkItems(const Sql& join, const Sql& more_columns, const PartScope& scope,
                       std::span<const int> item_ids) {
  return MakeQuery("GetInPartAmountQuery", R"(
      SELECT DISTINCT ad.QualColID, lt.ItemMpID, item.TextStr AS FillItemText,
        qualifier.TextStr AS QualifierText, amount.TextStr AS Value, q.Conversion {more_columns}
      FROM TB_LT_LT AS lt {item_text}
        {join} JOIN TB_Topic_ItemLT_ItemADFill AS fill ON lt.ItemMpID = fill.LtItemMpID {values}
      WHERE lt.TypeID = {type} AND lt.CountryID IN ({country}, 0) AND lt.ItemMpID IN ({items})
        AND {shown}
      ORDER BY lt.ItemMpID, ad.QualColID)",
                   more_columns, JoinItemMpText({}, "item"_sql, scope.language, "lt.ItemMpID"_sql),
                   join, JoinFillValues(join, scope), scope.type_id, scope.country_id,
                   IdList(item_ids), PassesValueRestriction(scope.country_id));
}

}  // namespace

Sql FillAmountTable(const PartScope& scope, std::span<const int> item_ids) {
  return Fragment(R"(
      SELECT DISTINCT fill.LtItemMpID, ad.ItemMpID, ad.QualColID, qualifier.TextStr AS QualText,
        ad.TypeValueID, amount.TextStr AS Value, q.Conversion, unit.TextStr AS Unit
      FROM TB_Topic_ItemLT_ItemADFill AS fill {values}
      WHERE fill.LtItemMpID IN ({items}) AND {shown})",
                  JoinFillValues("INNER"_sql, scope), IdList(item_ids),
                  PassesValueRestriction(scope.country_id));
}

Sql GetInPartAmountExQuery(const PartScope& scope, std::span<const int> item_ids) {
  return AmountsOfWorkItems("INNER"_sql, {}, scope, item_ids);
}

Sql GetInPartAmountEx2Query(const PartScope& scope, std::span<const int> item_ids) {
  return AmountsOfWorkItems("LEFT OUTER"_sql, ", ad.ItemMpID AS AdItem, unit.TextStr AS Unit"_sql,
                            scope, item_ids);
}

Sql GetInPartListExQuery(const PartScope& scope, int item_id) {
  return MakeQuery("GetInPartListExQuery", R"(
      SELECT ad.QualColID, item.TextStr AS FillItemText, qualifier.TextStr AS QualifierText,
        amount.TextStr AS Value
      FROM TB_Topic_ItemLT_ItemADFill AS fill
        INNER JOIN ({values}) AS ad ON fill.AdItemMpID = ad.ItemMpID {item_text}
        INNER JOIN TB_Qual_Qual_TXT AS qualifier ON ad.QualColID = qualifier.QualColID
          AND qualifier.LangCode = {language}
        INNER JOIN TB_AD_ADValue_TXT AS amount ON ad.ValueID = amount.ValueID
          AND amount.LangCode = {language}
      WHERE fill.LtItemMpID = {item}
      ORDER BY ad.QualColID)",
                   GetAdTableQuery(scope.type_id, scope.country_id),
                   JoinItemMpText({}, "item"_sql, scope.language, "ad.ItemMpID"_sql),
                   EncryptText(scope.language), item_id);
}

}  // namespace vexa
