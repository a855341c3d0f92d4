/*
 * Builds the statements for a company's exchange rates and for its own service intervals. Saving
 * replaces a row by a delete and an insert in one batch, so a repeated save leaves one row for its
 * key. Items are keyed by group, make, range and type, and a change to a company-wide item can
 * also mark the more specific rows of its group. Pieces placed before others in a batch must end
 * in a semicolon.
 */
#include "coo/store/company_setting_queries.h"

#include "coo/store/store_fragments.h"
#include "core/cipher.h"
#include "core/sql_fragments.h"

namespace vexa {
namespace {

Sql SelectRate(int company_id, int country_id) {
  return Fragment(R"(
      SELECT CountryID, ExchangeRate FROM TB_COO_Co_Currency
      WHERE CompanyID = {} AND CountryID = {})",
                  company_id, country_id);
}

Sql DeleteItem(const CompanyItemKey& key) {
  return Fragment(R"(
      DELETE FROM TB_COO_Co_LT_Items {}
      WHERE CompanyID = {} AND VK_ID = {} AND MakeID = {} AND RangeID = {} AND TypeID = {};)",
                  Reserved(), key.company_id, key.item_group_id, key.make_id, key.range_id,
                  key.type_id);
}

Sql MarkItemGroup(const CompanyItemKey& key, bool deleted) {
  // The condition names only company and item group, so this reaches the rows for every make,
  // range and type.
  return Fragment("UPDATE TB_COO_Co_LT_Items SET Deleted = {} WHERE CompanyID = {} AND VK_ID = {};",
                  deleted, key.company_id, key.item_group_id);
}

}  // namespace

Sql Get_COO_Currency_Query(int company_id, std::string_view language) {
  // The inner joins leave out a rate whose country has no name in the language. The language is
  // passed encrypted, to match how the column holds it. The field dat appears twice but takes one
  // argument.
  return MakeQuery("Get_COO_Currency_Query", R"(
      SELECT c.Country, t.CountryName, r.ExchangeRate
      FROM TB_COO_Co_Currency AS r
        INNER JOIN {dat}TB_TreeCountry AS c ON c.CountryID = r.CountryID
        INNER JOIN {dat}TB_TreeCountry_TXT AS t
          ON t.CountryID = c.CountryID AND t.LangCode = {language}
      WHERE r.CompanyID = {company} AND c.Country <> '--')",
                   GetDatabasePrefix(Source::kDat), EncryptText(language), company_id);
}

Sql Set_COO_Currency_Query(int company_id, int country_id, float rate) {
  // The delete comes first and brings its own semicolon, so the insert can follow it directly.
  return MakeQuery("Set_COO_Currency_Query", R"(
      {delete}
      INSERT INTO TB_COO_Co_Currency (CompanyID, CountryID, ExchangeRate)
      VALUES ({company}, {country}, {rate}))",
                   Del_COO_Currency1_Query(company_id, country_id), company_id, country_id,
                   SqlDecimal(rate));
}

Sql Del_COO_Currency_Query(int company_id) {
  return MakeQuery("Del_COO_Currency_Query", "DELETE FROM TB_COO_Co_Currency WHERE CompanyID = {}",
                   company_id);
}

Sql Del_COO_Currency1_Query(int company_id, int country_id) {
  return MakeQuery("Del_COO_Currency1_Query",
                   "DELETE FROM TB_COO_Co_Currency {} WHERE CompanyID = {} AND CountryID = {};",
                   Reserved(), company_id, country_id);
}

Sql Get_COO_Cu_ExchangeRate_Query(int company_id, int source_country_id, int target_country_id) {
  // Rates are units per euro: a source rate of 0.8 gives 1.25 and a target rate of 1.2 stays, so
  // 100 becomes 125 euros and then 150. NULLIF turns a rate of 0 into null, which avoids a
  // division by zero. The full outer join still returns a row when just one of the two rates
  // exists, with null for the other.
  return MakeQuery("Get_COO_Cu_ExchangeRate_Query", R"(
      SELECT 1 / NULLIF(s.ExchangeRate, 0) AS SourceToEuro,
        NULLIF(t.ExchangeRate, 0) AS EuroToTarget
      FROM ({source_rate}) AS s
        FULL OUTER JOIN ({target_rate}) AS t ON s.CountryID = {source} AND t.CountryID = {target})",
                   SelectRate(company_id, source_country_id),
                   SelectRate(company_id, target_country_id), source_country_id, target_country_id);
}

Sql Get_COO_Lt_Items_Query(int company_id) {
  // An item without a weighting reads as 100. Get_COO_Lt_ItemsForCalc_Query appends to this text,
  // so it has to end inside its WHERE clause.
  return MakeQuery("Get_COO_Lt_Items_Query", R"(
      SELECT VK_ID, MakeID, RangeID, TypeID, KmIntervall, MonthIntervall, Deleted,
        ISNULL(Weigthing, 100) AS Weigthing
      FROM TB_COO_Co_LT_Items
      WHERE CompanyID = {})",
                   company_id);
}

Sql Get_COO_Lt_ItemsForCalc_Query(int company_id, int make_id, int range_id, int type_id) {
  // Besides the vehicle's own ids, -1 and 0 match as general entries. The descending order puts
  // specific rows before general ones within a group: for type 512, a row with 512 comes before
  // those with 0 and -1.
  return MakeQuery("Get_COO_Lt_ItemsForCalc_Query", R"({items}
        AND MakeID IN (-1, 0, {make}) AND RangeID IN (-1, 0, {range}) AND TypeID IN (-1, 0, {type})
      ORDER BY VK_ID, TypeID DESC, RangeID DESC, MakeID DESC)",
                   Get_COO_Lt_Items_Query(company_id), make_id, range_id, type_id);
}

Sql Set_COO_Lt_Items_Query_Query(const CompanyItemKey& key, const CompanyItemValues& values) {
  // The order matters: the old row goes first, then a company-wide deletion marks the group's
  // remaining rows, and the new row is inserted last with its own values.
  Sql batch = DeleteItem(key);
  if (values.deleted != 0 && key.IsCompanyWide()) batch += MarkItemGroup(key, /*deleted=*/true);
  return batch + Fragment(R"(
      INSERT INTO TB_COO_Co_LT_Items
        (CompanyID, VK_ID, MakeID, RangeID, TypeID, KmIntervall, MonthIntervall, Deleted, Weigthing)
      VALUES ({}, {}, {}, {}, {}, {}, {}, {}, {}))",
                          key.company_id, key.item_group_id, key.make_id, key.range_id, key.type_id,
                          values.km, values.months, values.deleted, SqlDecimal(values.weighting));
}

Sql Del_COO_Lt_Items1_Query(const CompanyItemKey& key) {
  // Removing a company-wide item first takes the deleted mark off all rows of its group, then
  // deletes the item's own row. For a more specific key the first piece is empty and other rows
  // stay untouched.
  return (key.IsCompanyWide() ? MarkItemGroup(key, /*deleted=*/false) : Sql()) + DeleteItem(key);
}

Sql Del_COO_Lt_Items_Query(int company_id) {
  return MakeQuery("Del_COO_Lt_Items_Query", "DELETE FROM TB_COO_Co_LT_Items WHERE CompanyID = {}",
                   company_id);
}

}  // namespace vexa
