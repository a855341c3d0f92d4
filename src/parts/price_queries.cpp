/*
 * Builds the SQL statements that pair labour-time items with their parts, prices and fill amounts.
 * Small fragments are nested into larger ones and refer to each other by fixed table aliases such
 * as `lt`, `ad` and `parts`, so an alias changed in one place must be changed in the others. The
 * price statements share one frame that is filled with clauses, while the info statements join one
 * or two SELECTs under a common order. Column order is a contract with the enums in the header. A
 * statement that tests for membership in other sets has to open with the common tables for it.
 */
#include "parts/price_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "parts/fill_amount_queries.h"

namespace vexa {
namespace {

// The alias is part of the fragment, so it can stand directly behind FROM. The ids go in as the
// text of the list, unlike the IN lists elsewhere, which take the IdList itself.
Sql PricesOf(const PartScope& scope, std::span<const int> item_ids) {
  return Fragment("{}funPartGetPrices({}, {}, {}, {}) AS prices", GetDatabasePrefix(Source::kPpdb),
                  scope.type_id, scope.country_id, IdList(item_ids).text(), scope.body_id);
}

Sql JoinQualifier(const Sql& alias, const PartScope& scope, const Sql& column) {
  return JoinQualText({}, alias, scope.language, column, true);
}

// From the listed items `lt` to their fill amounts `ad` and their `parts`, with the texts `item`,
// `part_item` and `part_qualifier`.
Sql JoinAmountsAndParts(const PartScope& scope, std::span<const int> item_ids, const Sql& parts,
                        int fill_qualifier_id = kAnyQualifier) {
  // Amounts and parts are joined to the item independently, so an item with 2 parts and 3 amounts
  // gives 6 rows. The outer joins keep an item that has neither. The fill qualifier is tested in
  // the ON clause for the same reason: in a WHERE clause it would drop the items without a
  // matching amount.
  return Fragment(
      R"(
        {item_text}
        LEFT OUTER JOIN ({amounts}) AS ad ON lt.ItemMpID = ad.LtItemMpID {fill_qualifier}
        LEFT OUTER JOIN ({parts}) AS parts ON lt.ItemMpID = parts.SetItemMpID
        LEFT OUTER JOIN TB_Topic_ItemMp_TXT AS part_item ON parts.ItemMpID = part_item.ItemMpID
          AND part_item.LangCode = {language}
        {part_qualifier})",
      JoinItemMpText({}, "item"_sql, scope.language, "lt.ItemMpID"_sql),
      FillAmountTable(scope, item_ids),
      fill_qualifier_id == kAnyQualifier ? Sql()
                                         : Fragment("AND ad.QualColID = {}", fill_qualifier_id),
      parts, EncryptText(scope.language),
      JoinQualifier("part_qualifier"_sql, scope, "parts.QualColID"_sql));
}

// The items that the sets of the listed items hold, each set to its members' items, as
// `set_holds`, and the items that can be reached from an item through such holdings, as
// `set_reach`. Only the sets that funPartGetPrices shows count: a national part, set or not, hides
// the international ones of its item and body, and body 0 stands for every body. A set may hold a
// part of its own item. A walk passes each item once, so that it ends in a ring.
Sql SetHoldings(const PartScope& scope, std::span<const int> item_ids) {
  // If item 10 holds 20 and 20 holds 30, set_reach gets 10 to 20, 20 to 30 and, by recursion, 10
  // to 30 with '|10|20|30|' as Passed. The bars on both sides keep item 7 from being found inside
  // 17. Both halves of the recursion cast Passed to varchar(max), because SQL Server wants the
  // same type in each.
  return Fragment(
      R"(
      WITH set_holds (KitItemMpID, MemberItemMpID) AS (
        SELECT DISTINCT kit.ItemMpID, member.ItemMpID
        FROM {ppdb}TB_Part_Part AS kit
          INNER JOIN {ppdb}TB_Part_PartSet AS link ON link.PartID = kit.PartID
          INNER JOIN {ppdb}TB_Part_Part AS member ON member.PartID = link.SetPartID
        WHERE kit.Type_ID = {type} AND kit.ItemMpID IN ({items}) AND kit.IsSet = 1 {body}
          AND member.ItemMpID IN ({items}) AND member.ItemMpID <> kit.ItemMpID
          AND (kit.CountryID = {country} OR kit.CountryID = 0 AND NOT EXISTS (
            SELECT 1 FROM {ppdb}TB_Part_Part AS own
            WHERE own.Type_ID = kit.Type_ID AND own.ItemMpID = kit.ItemMpID
              AND own.BodyQualColID = kit.BodyQualColID AND own.CountryID = {country}))),
      set_reach (FromItemMpID, ToItemMpID, Passed) AS (
        SELECT KitItemMpID, MemberItemMpID, CAST('|' + CAST(KitItemMpID AS varchar(11)) + '|'
          + CAST(MemberItemMpID AS varchar(11)) + '|' AS varchar(max))
        FROM set_holds
        UNION ALL
        SELECT set_reach.FromItemMpID, set_holds.MemberItemMpID,
          CAST(set_reach.Passed + CAST(set_holds.MemberItemMpID AS varchar(11)) + '|'
            AS varchar(max))
        FROM set_reach
          INNER JOIN set_holds ON set_holds.KitItemMpID = set_reach.ToItemMpID
        WHERE CHARINDEX('|' + CAST(set_holds.MemberItemMpID AS varchar(11)) + '|',
                        set_reach.Passed) = 0))",
      GetDatabasePrefix(Source::kPpdb), scope.type_id, IdList(item_ids),
      scope.body_id == 0 ? Sql() : Fragment("AND kit.BodyQualColID IN (0, {})", scope.body_id),
      scope.country_id);
}

// A listed item that is a member of another listed item's set is charged with that set, unless
// the two hold each other's items, directly or in a longer ring. Needs SetHoldings.
Sql IsInNoOtherSet() {
  // If 10 holds 20 and nothing leads back, 20 is left out; if 20 also leads to 10, both stay. The
  // inner SELECT cannot yield a null, since set_holds takes only members from the item list. A
  // null there would make NOT IN reject every row.
  return R"(
      lt.ItemMpID NOT IN (
        SELECT held.MemberItemMpID
        FROM set_holds AS held
        WHERE NOT EXISTS (
          SELECT 1 FROM set_reach AS back
          WHERE back.FromItemMpID = held.MemberItemMpID AND back.ToItemMpID = held.KitItemMpID)))"_sql;
}

// Works of country 0 and body 0 count beside those of the scope. With BodyQualColID among the
// columns, an item with works for both body 0 and the scope's body comes twice.
Sql ItemsWithWorks(const Sql& columns, const PartScope& scope, std::span<const int> item_ids) {
  return Fragment(R"(
      SELECT DISTINCT {columns} FROM TB_LT_LT
      WHERE TypeID = {type} AND CountryID IN ({country}, 0) AND ItemMpID IN ({items})
        AND BodyQualColID IN ({body}, 0))",
                  columns, scope.type_id, scope.country_id, IdList(item_ids), scope.body_id);
}

// What sets one price statement apart from another.
struct PriceClauses {
  // Stands before the SELECT, as a WITH clause must; empty if no condition needs it.
  Sql common_tables;
  // A subselect that becomes `lt`; it has to yield ItemMpID.
  Sql items;
  // Has to supply the aliases that PriceStatement selects from: `item`, `ad`, `parts`, `part_item`
  // and `part_qualifier`.
  Sql joins;
  // Begins with a comma, as it continues the column list after IsSet.
  Sql more_columns;
  // Begins with AND, as it continues the WHERE clause.
  Sql more_conditions;
};

// An item that stands in several groups is sorted, and taken for maintenance, by the lowest ones.
Sql PriceStatement(std::span<const int> item_ids, const PriceClauses& clauses) {
  // `place` has one row for each item, so it multiplies nothing, but as an inner join it drops
  // items that are missing from the topic tree. TRY_CAST turns a parameter value that is no number
  // into null, which matches no group, instead of failing the statement. The sort numbers are
  // selected because SELECT DISTINCT allows ordering only by selected columns; they come last so
  // that the positions in price_column hold.
  return MakeQuery("GetPartPriceInfo", R"({common_tables}
      SELECT DISTINCT ad.QualColID AS ADQualColID, lt.ItemMpID AS SetItemMpID,
        ISNULL(part_item.TextStr, item.TextStr) AS ItemMpText, ad.QualText AS ADQualText, ad.Value,
        parts.PricePartNr AS PartNr, parts.QualColID AS PartQualColID, parts.Quantity,
        parts.ItemMpID AS Part_ItemMpID, parts.PartPrice, part_qualifier.TextStr AS PartQualText,
        ISNULL(ad.TypeValueID, -ISNULL(parts.ItemMpID, lt.ItemMpID)) AS TypeValueID,
        ISNULL(parts.PartID, -lt.ItemMpID) AS PartIDOrItem, ad.Conversion, ad.Unit, parts.IsSet
        {more_columns}, mg.SortNr AS MainSortNr, place.SubSortNr, place.ItemSortNr,
        parts.PartNr AS OldPartNr
      FROM ({listed}) AS lt {joins}
        INNER JOIN (
          SELECT si.ItemMpID, si.SortNr AS ItemSortNr, MIN(sg.SortNr) AS SubSortNr,
            MIN(sg.MGID) AS MGID
          FROM (
              SELECT ItemMpID, MIN(SortNr) AS SortNr, MIN(SGRID) AS SGRID FROM TB_Topic_SubGRItem
              WHERE ItemMpID IN ({items})
              GROUP BY ItemMpID) AS si
            INNER JOIN TB_Topic_MainGRSubGR AS sg ON si.SGRID = sg.SGRID
          GROUP BY si.ItemMpID, si.SortNr) AS place ON lt.ItemMpID = place.ItemMpID
        INNER JOIN TB_Topic_MainGR AS mg ON place.MGID = mg.MGID
      WHERE NOT EXISTS (
          SELECT 1 FROM TB_Application_Parameter
          WHERE Parameter = 'MaintenanceGroup' AND TRY_CAST(ParameterValue AS integer) = mg.MGID)
        {more_conditions}
      ORDER BY mg.SortNr, place.SubSortNr, place.ItemSortNr, lt.ItemMpID, parts.ItemMpID,
        parts.QualColID, ad.QualColID)",
                   clauses.common_tables, clauses.more_columns, clauses.items, clauses.joins,
                   IdList(item_ids), clauses.more_conditions);
}

void AddCostOfOwnership(const PartScope& scope, PriceClauses& clauses) {
  // The order is that of price_column from kSetPrice on. SetPrice exists in `parts` only if
  // GetPartPriceInfo has added it for this option.
  clauses.more_columns = R"(,
        parts.SetPrice, groups.ItemGroupID, ISNULL(fluids.ItemMpID, 0) AS IsFluid,
        parts.SupplierName, parts.PriceDate, lt.BodyQualColID, parts.PartID, rules.ChangeAmount,
        parts.SetQualColID, set_qualifier.TextStr AS SetQualCol)"_sql;
  // Appended behind the existing joins, because these refer to `parts` and `ad`. The test on
  // ChangeAmount belongs to the ON clause, so that amounts without such a rule keep their rows.
  clauses.joins += JoinQualifier("set_qualifier"_sql, scope, "parts.SetQualColID"_sql) + R"(
        LEFT OUTER JOIN TB_COO_QualCol_Rules AS rules ON ad.QualColID = rules.QualColID
          AND rules.ChangeAmount IS NOT NULL
        LEFT OUTER JOIN TB_COO_IntervalGroup_Items AS groups ON lt.ItemMpID = groups.ItemMpID
        LEFT OUTER JOIN TB_COO_DisplayedFluidItems AS fluids ON parts.ItemMpID = fluids.ItemMpID
  )"_sql;
}

// The service parts `sp` of the items, each with its `member`s. A single part is its own member.
Sql FromServiceParts(std::span<const int> item_ids, const Sql& joins = {}) {
  // A set with three links gives three rows, one for each member, and a single part gives one row
  // through the ELSE branch. A set without links gives none, since its member id is null and the
  // inner join finds no match. Further joins come after `member`, so they may use both aliases.
  return Fragment(R"(
      FROM TB_LT_ServicePositionPart AS sp
        LEFT OUTER JOIN TB_LT_ServicePositionPartSet AS link
          ON sp.ServicePositionPartID = link.ServicePartID AND sp.IsSet = 1
        INNER JOIN TB_LT_ServicePositionPart AS member ON member.ServicePositionPartID =
          CASE WHEN sp.IsSet = 1 THEN link.ServiceSetPartID ELSE sp.ServicePositionPartID END
        {}
      WHERE sp.ItemMpID IN ({}))",
                  joins, IdList(item_ids));
}

// Follows SetHoldings.
Sql SelectPartInfo(const PartScope& scope, std::span<const int> item_ids) {
  // Ends inside the WHERE clause, so that a caller can append another condition with AND.
  // KindOfPartID is a null placeholder that keeps the columns level with those of
  // SelectServicePartInfo.
  return Fragment(
      R"(
      SELECT DISTINCT lt.ItemMpID, item.TextStr AS SetItemMpText, parts.SetPartID,
        parts.SetQualColID, set_qualifier.TextStr AS SetQualColText, parts.IsSet, parts.PartID,
        parts.ItemMpID AS PartItemMpID, parts.QualColID AS PartQualColID,
        part_item.TextStr AS PartItemMpText, part_qualifier.TextStr AS PartQualColText,
        parts.PricePartNr AS PartNr, parts.PartPrice, parts.NotToOrder, parts.Quantity,
        ad.ItemMpID AS ADItemMpID, ad.QualColID AS ADQualColID, ad.QualText AS ADQualText,
        ad.TypeValueID, ad.Value, ad.Unit, ad.Conversion, parts.PartNr AS OldPartNr,
        NULL AS KindOfPartID
      FROM TB_LT_LT AS lt {joins} {set_qualifier}
      WHERE lt.TypeID = {type} AND lt.ItemMpID IN ({items}) AND {in_no_other_set})",
      JoinAmountsAndParts(scope, item_ids, "SELECT * FROM"_sql + PricesOf(scope, item_ids)),
      JoinQualifier("set_qualifier"_sql, scope, "parts.SetQualColID"_sql), scope.type_id,
      IdList(item_ids), IsInNoOtherSet());
}

// A single part names no part item of its own, and a member needs a text in the language.
Sql SelectServicePartInfo(const PartScope& scope, std::span<const int> item_ids) {
  const Sql texts = JoinItemMpText({}, "item"_sql, scope.language, "sp.ItemMpID"_sql) +
                    JoinQualifier("set_qualifier"_sql, scope, "sp.QualColID"_sql) +
                    JoinItemMpText({}, "part_item"_sql, scope.language, "member.ItemMpID"_sql) +
                    JoinQualifier("part_qualifier"_sql, scope, "member.QualColID"_sql);
  // UNION matches columns by position, so this list must keep the count and order of
  // SelectPartInfo. The offset is the highest PartID, or 0 for an empty table: with 9000 as the
  // highest, service part 12 becomes 9012. There are no prices or fill amounts here, and
  // NotToOrder is set to 1.
  return Fragment(R"(
      SELECT sp.ItemMpID, item.TextStr, {offset} + sp.ServicePositionPartID, sp.QualColID,
        set_qualifier.TextStr, sp.IsSet, {offset} + member.ServicePositionPartID,
        CASE WHEN sp.IsSet = 1 THEN member.ItemMpID ELSE 0 END,
        CASE WHEN sp.IsSet = 1 THEN member.QualColID ELSE 0 END,
        CASE WHEN sp.IsSet = 1 THEN part_item.TextStr END,
        CASE WHEN sp.IsSet = 1 THEN part_qualifier.TextStr END,
        NULL, NULL, 1, member.Amount, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, member.KindOfPartID
      {from})",
                  Fragment("(SELECT ISNULL(MAX(PartID), 0) FROM {}TB_Part_Part)",
                           GetDatabasePrefix(Source::kPpdb)),
                  FromServiceParts(item_ids, texts));
}

// Uses the output names of the first SELECT, which are what an ORDER BY behind a UNION can refer
// to.
Sql OrderOfPartInfo() { return "ORDER BY ItemMpID, SetQualColID, PartItemMpID, PartQualColID"_sql; }

}  // namespace

Sql GetPartPriceInfo(const PartScope& scope, std::span<const int> item_ids,
                     const PriceOptions& options) {
  // The window sum keeps the single rows: members at 10, 25 and 5 each carry a SetPrice of 40.
  Sql parts = Fragment("SELECT * {} FROM {}",
                       options.cost_of_ownership
                           ? ", SUM(PartPrice) OVER (PARTITION BY SetPartID) AS SetPrice"_sql
                           : Sql(),
                       PricesOf(scope, item_ids));
  // Filters inside the subselect, so an item without a matching set still gets its row, only
  // without a part. Qualifier 0 is a filter like any other, as only -1 stands for no filter.
  if (options.set_qualifier_id != kAnyQualifier)
    parts += Fragment("WHERE SetQualColID = {}", options.set_qualifier_id);

  PriceClauses clauses = {
      .common_tables = SetHoldings(scope, item_ids),
      .items = ItemsWithWorks("ItemMpID, BodyQualColID"_sql, scope, item_ids),
      .joins = JoinAmountsAndParts(scope, item_ids, parts, options.fill_qualifier_id),
      .more_conditions = "AND"_sql + IsInNoOtherSet()};
  // Comes after the clauses are filled, since it appends to the joins.
  if (options.cost_of_ownership) AddCostOfOwnership(scope, clauses);
  // This test is in the outer WHERE clause, so an item whose variants all have such a rule
  // disappears. A row without a part stays, because its null SetQualColID equals nothing.
  if (options.kelmaro_filter) {
    clauses.more_conditions += R"(
        AND NOT EXISTS (SELECT 1 FROM TB_COO_QualCol_Rules AS dropped
                        WHERE dropped.QualColID = parts.SetQualColID AND dropped.Kelmaro IS NOT NULL)
    )"_sql;
  }
  return PriceStatement(item_ids, clauses);
}

// Both halves carry the same columns, with IsServicePart telling equal ids apart. A service part
// has no number or price, and even a set's member is listed under the item of the service part.
// PartNr repeats PricePartNr, so OldPartNr equals PartNr in this statement.
Sql GetPartPriceInfoEx(const PartScope& scope, std::span<const int> item_ids) {
  const Sql parts = Fragment(R"(
      SELECT SetItemMpID, ItemMpID, QualColID, Quantity, PricePartNr, PricePartNr AS PartNr,
        PartPrice, IsSet, PartID, 0 AS KindOfPartID, 0 AS IsServicePart
      FROM {}
      UNION ALL
      SELECT sp.ItemMpID, sp.ItemMpID, sp.QualColID, member.Amount, NULL, NULL, NULL, sp.IsSet,
        member.ServicePositionPartID, member.KindOfPartID, 1
      {})",
                             PricesOf(scope, item_ids), FromServiceParts(item_ids));
  // The UNION brings in items that have service parts but no works, and lists an item with both
  // only once. No common tables are passed, since members of other sets are not left out here.
  return PriceStatement(
      item_ids,
      {.items = Fragment(
           "{} UNION SELECT ItemMpID FROM TB_LT_ServicePositionPart WHERE ItemMpID IN ({})",
           ItemsWithWorks("ItemMpID"_sql, scope, item_ids), IdList(item_ids)),
       .joins = JoinAmountsAndParts(scope, item_ids, parts),
       .more_columns = ", parts.KindOfPartID, parts.IsServicePart"_sql});
}

// SetHoldings goes first because the condition in SelectPartInfo reads its tables.
Sql GetPartInfo(const PartScope& scope, std::span<const int> item_ids) {
  return MakeQuery("GetPartInfo", "{} {} {}", SetHoldings(scope, item_ids),
                   SelectPartInfo(scope, item_ids), OrderOfPartInfo());
}

// One service part is enough to remove all ordinary parts of its item. The test for other sets
// applies to the first half only, so an item with service parts stays even as a member of a listed
// set.
Sql GetPartInfoForCtrl(const PartScope& scope, std::span<const int> item_ids) {
  return MakeQuery("GetPartInfoForCtrl", R"({set_holdings}
      {parts} AND lt.ItemMpID NOT IN (SELECT ItemMpID FROM TB_LT_ServicePositionPart)
      UNION {service_parts} {order})",
                   SetHoldings(scope, item_ids), SelectPartInfo(scope, item_ids),
                   SelectServicePartInfo(scope, item_ids), OrderOfPartInfo());
}

}  // namespace vexa
