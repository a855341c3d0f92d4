#include "parts/part_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "platform/text.h"

namespace vexa {
namespace {

// The texts `body` and `qualifier` of a `part`.
Sql JoinVariantTexts(std::string_view language) {
  const Sql dat = GetDatabasePrefix(Source::kDat);
  return JoinQualText(dat, "body"_sql, language, "part.BodyQualColID"_sql, false) +
         JoinQualText(dat, "qualifier"_sql, language, "part.QualColID"_sql, true);
}

Sql PartsOfChain(const Sql& number, const Sql& filter, const PartNumberSearch& search,
                 int country_id, std::string_view language) {
  return MakeQuery(
      "GetInPartsQuery", R"(
      SELECT DISTINCT part.ItemMpID, part.NotToOrder, {number}, part.QualColID, part.IsSet,
        price.PartPrice, link.Quantity, item.TextStr AS ItemText, body.TextStr AS BodyText,
        qualifier.TextStr AS QualText, part.BodyQualColID
      FROM TB_Part_Part AS part
        INNER JOIN {chain} AS chain ON part.PartNr = chain.ChainContentPartNr
        INNER JOIN TB_Part_Price AS price ON part.MakeID = price.MakeID
          AND price.CountryID = {country} AND chain.SearchedPartNr = price.PartNr
        LEFT OUTER JOIN TB_Part_PartSet AS link ON part.PartID = link.PartID
        {item_text} {variant_texts}
      {filter}
      ORDER BY part.ItemMpID, part.QualColID, {number}, price.PartPrice)",
      number, PartNumberChain({}, country_id, search), country_id,
      JoinItemMpText(GetDatabasePrefix(Source::kDat), "item"_sql, language, "part.ItemMpID"_sql),
      JoinVariantTexts(language), filter);
}

}  // namespace

// The function gives a row for each member of a set. Here they stand for the set, which says itself
// whether it can be ordered, and DISTINCT shows them once.
Sql GetInPartQuery(const PartScope& scope, int item_id) {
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
  return PartsOfChain("part.PartNr"_sql, {}, {part_nr}, country_id, language);
}

Sql GetInPartsByNrQuery(const PartScope& scope, const PartNumberSearch& search) {
  return PartsOfChain("chain.SearchedPartNr"_sql,
                      Fragment("WHERE part.Type_ID = {}", scope.type_id), search, scope.country_id,
                      scope.language);
}

Sql GetInPartByOENrQuery(const PartNumberSearch& search, int country_id,
                         std::string_view language) {
  return MakeQuery(
      "GetInPartByOENrQuery", R"(
      SELECT DISTINCT price.PartNr, price.PartPrice, ISNULL(item.TextStr, '') AS ItemText,
        price.PartPriceID
      FROM TB_Part_Price AS price
        LEFT OUTER JOIN TB_Part_Part AS part ON price.MakeID = part.MakeID
          AND part.CountryID IN (price.CountryID, 0) AND price.PartNr = part.PartNr
        LEFT OUTER JOIN {dat}TB_Topic_ItemMp_TXT AS item ON part.ItemMpID = item.ItemMpID
          AND item.LangCode = {language}
      WHERE price.MakeID = {make} AND price.CountryID = {country} AND price.PartNr {matches})",
      GetDatabasePrefix(Source::kDat), EncryptText(language), search.make_id, country_id,
      search.partial ? Fragment("LIKE {}", search.Pattern()) : Fragment("= {}", search.part_nr));
}

Sql GetCOOFuelPrice(int make_id, int item_id, int country_id) {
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
  return MakeQuery("GetInGenArtListQuery",
                   "SELECT TypeID, BodyQualColID FROM TB_LT_LT WHERE WorkID = {}", work_id);
}

Sql GetInGenArtListExQuery(int item_id) {
  return MakeQuery("GetInGenArtListExQuery", R"(
      SELECT GenArtNr, GenKritNr, GenKritValue FROM TB_ItemMpID_GenArt WHERE ItemMpID = {})",
                   item_id);
}

Sql GetInStockItemsQuery(std::string_view language) {
  return MakeQuery(
      "GetInStockItemsQuery",
      "SELECT DISTINCT stock.ItemMpID, item.TextStr FROM TB_Topic_StockItems AS stock {}",
      JoinItemMpText({}, "item"_sql, language, "stock.ItemMpID"_sql));
}

}  // namespace vexa
