/*
 * Builds the SQL that finds parts by item or number, their prices, generic articles and stock
 * items. Shared fragments supply the text joins and the rule for choosing a price, and they refer
 * to the table aliases part and price, which a query using them has to define. MakeQuery gets its
 * arguments in the order in which the placeholders first appear, with one argument for a name that
 * is repeated. Callers read some of the results by column position, so the order of a SELECT list
 * matters to them.
 */
#include "parts/part_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "platform/text.h"

namespace vexa {
namespace {

// The texts `body` and `qualifier` of a `part`.
Sql JoinVariantTexts(std::string_view language) {
  // Both joins refer to the alias part, which is why GetInPartQuery gives that name to the result
  // of its function.
  const Sql dat = GetDatabasePrefix(Source::kDat);
  return JoinQualText(dat, "body"_sql, language, "part.BodyQualColID"_sql, false) +
         JoinQualText(dat, "qualifier"_sql, language, "part.QualColID"_sql, true);
}

// The price list keeps the prices of every date. A number costs what the parts of an item cost
// under it: its latest price, and the lowest of one date.
Sql LatestPriceFirst() { return "price.PriceDate DESC, price.PartPrice"_sql; }

// Each number of the chain with the latest price, in the country, of each make that has one.
Sql PartsOfChain(const Sql& number, const Sql& filter, const PartNumberSearch& search,
                 int country_id, std::string_view language) {
  // The inner query ranks the prices for each pair of chain number and searched number within a
  // make, and the join keeps rank 1. The ranking sits in a subquery because a window function
  // cannot be filtered in the SELECT that computes it. The sort columns must stay in the SELECT
  // list, as SQL Server demands this with DISTINCT. The argument for the number decides which one
  // is shown and sorted by.
  return MakeQuery(
      "GetInPartsQuery", R"(
      SELECT DISTINCT part.ItemMpID, part.NotToOrder, {number}, part.QualColID, part.IsSet,
        priced.PartPrice, link.Quantity, item.TextStr AS ItemText, body.TextStr AS BodyText,
        qualifier.TextStr AS QualText, part.BodyQualColID
      FROM TB_Part_Part AS part
        INNER JOIN (
          SELECT chain.ChainContentPartNr, chain.SearchedPartNr, price.MakeID, price.PartPrice,
            ROW_NUMBER() OVER (
              PARTITION BY chain.ChainContentPartNr, chain.SearchedPartNr, price.MakeID
              ORDER BY {latest_first}) AS Choice
          FROM {chain} AS chain
            INNER JOIN TB_Part_Price AS price ON chain.SearchedPartNr = price.PartNr
              AND price.CountryID = {country}
        ) AS priced ON part.PartNr = priced.ChainContentPartNr AND part.MakeID = priced.MakeID
          AND priced.Choice = 1
        LEFT OUTER JOIN TB_Part_PartSet AS link ON part.PartID = link.PartID
        {item_text} {variant_texts}
      {filter}
      ORDER BY part.ItemMpID, part.QualColID, {number}, priced.PartPrice)",
      number, LatestPriceFirst(), PartNumberChain({}, country_id, search), country_id,
      JoinItemMpText(GetDatabasePrefix(Source::kDat), "item"_sql, language, "part.ItemMpID"_sql),
      JoinVariantTexts(language), filter);
}

}  // namespace

// The function gives a row for each member of a set. Here they stand for the set, which says itself
// whether it can be ordered, and DISTINCT shows them once.
Sql GetInPartQuery(const PartScope& scope, int item_id) {
  // Members of a set differ in number and price, which would defeat DISTINCT, so both are blanked
  // for a set: three members with the same texts leave one row. The kit row is joined for sets
  // alone, and ISNULL falls back on the part's own flag where there is none.
  return MakeQuery("GetInPartQuery", R"(
      SELECT DISTINCT part.SetPartID, ISNULL(kit.NotToOrder, part.NotToOrder) AS NotToOrder,
        CASE WHEN part.IsSet = 0 THEN part.PricePartNr ELSE '' END AS PartNr,
        CASE WHEN part.IsSet = 0 THEN part.PartPrice END AS PartPrice,
        body.TextStr AS BodyText, qualifier.TextStr AS QualText
      FROM dbo.funPartGetPrices({type}, {country}, {item}, {body}) AS part
        LEFT OUTER JOIN TB_Part_Part AS kit ON kit.PartID = part.SetPartID AND part.IsSet = 1
        {texts})",
                   scope.type_id, scope.country_id, IntToString(item_id), scope.body_id,
                   JoinVariantTexts(scope.language));
}

Sql GetInPartsQuery(std::string_view part_nr, int country_id, std::string_view language) {
  // Shows the number of the part itself, with no filter on the vehicle type.
  return PartsOfChain("part.PartNr"_sql, {}, {part_nr}, country_id, language);
}

Sql GetInPartsByNrQuery(const PartScope& scope, const PartNumberSearch& search) {
  // Shows the number under which the price was found, which can differ from the part's own along
  // the chain, and keeps to the parts of one type.
  return PartsOfChain("priced.SearchedPartNr"_sql,
                      Fragment("WHERE part.Type_ID = {}", scope.type_id), search, scope.country_id,
                      scope.language);
}

Sql GetInPartByOENrQuery(const PartNumberSearch& search, int country_id,
                         std::string_view language) {
  // Make and country are fixed by the inner WHERE, so ranking by number alone is enough, and
  // PartPriceID settles ties so that the same row is chosen each time. The outer joins keep a
  // number that no part uses, with an empty item text. Parts of country 0 match whatever the
  // price's country is. The language is encrypted to match the stored LangCode.
  return MakeQuery(
      "GetInPartByOENrQuery", R"(
      SELECT DISTINCT price.PartNr, price.PartPrice, ISNULL(item.TextStr, '') AS ItemText,
        price.PartPriceID
      FROM (
          SELECT price.PartNr, price.MakeID, price.CountryID, price.PartPrice, price.PartPriceID,
            ROW_NUMBER() OVER (PARTITION BY price.PartNr
                               ORDER BY {latest_first}, price.PartPriceID) AS Choice
          FROM TB_Part_Price AS price
          WHERE price.MakeID = {make} AND price.CountryID = {country} AND price.PartNr {matches}
        ) AS price
        LEFT OUTER JOIN TB_Part_Part AS part ON price.MakeID = part.MakeID
          AND part.CountryID IN (price.CountryID, 0) AND price.PartNr = part.PartNr
        LEFT OUTER JOIN {dat}TB_Topic_ItemMp_TXT AS item ON part.ItemMpID = item.ItemMpID
          AND item.LangCode = {language}
      WHERE price.Choice = 1)",
      LatestPriceFirst(), search.make_id, country_id,
      search.partial ? Fragment("LIKE {}", search.Pattern()) : Fragment("= {}", search.part_nr),
      GetDatabasePrefix(Source::kDat), EncryptText(language));
}

Sql GetCOOFuelPrice(int make_id, int item_id, int country_id) {
  // The arguments follow the placeholders, country before item, unlike the parameters of the
  // function. Without the ORDER BY, TOP (1) could return any of the prices.
  return MakeQuery("GetCOOFuelPrice", R"(
      SELECT DISTINCT TOP (1) price.PartPrice
      FROM TB_Part_Part AS part
        INNER JOIN TB_Part_Price AS price ON price.MakeID = {make} AND price.CountryID = {country}
          AND part.PartNr = price.PartNr
      WHERE part.ItemMpID = {item} AND part.QualColID = 0
      ORDER BY price.PartPrice)",
                   make_id, country_id, item_id);
}

Sql GetInGenArtListQuery(int work_id) {
  // ListGenericArticlesOfWork reads these columns by position as type and body, and passes the
  // work id without its sign.
  return MakeQuery("GetInGenArtListQuery",
                   "SELECT TypeID, BodyQualColID FROM TB_LT_LT WHERE WorkID = {}", work_id);
}

Sql GetInGenArtListExQuery(int item_id) {
  return MakeQuery("GetInGenArtListExQuery", R"(
      SELECT GenArtNr, GenKritNr, GenKritValue FROM TB_ItemMpID_GenArt WHERE ItemMpID = {})",
                   item_id);
}

Sql GetInStockItemsQuery(std::string_view language) {
  // DISTINCT lists an item once even if several stock rows name it with the same text.
  return MakeQuery(
      "GetInStockItemsQuery",
      "SELECT DISTINCT stock.ItemMpID, item.TextStr FROM TB_Topic_StockItems AS stock {}",
      JoinItemMpText({}, "item"_sql, language, "stock.ItemMpID"_sql));
}

}  // namespace vexa
