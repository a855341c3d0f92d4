/*
 * Checks the part and price exports, and some of the query builders behind them, against the rows
 * of PartWorld. A test may add rows with Given, then calls an export through helpers such as Rows,
 * Status or Text and compares the text rows, with their cells joined by bars. Select does the same
 * for a bare statement, run on the vehicle data or on the price database. The tests on a lacking
 * price database change the connection midway, so there the order of the calls decides the result.
 */
#include "core/state.h"
#include "labourtime/part_filter_queries.h"
#include "parts/part_queries.h"
#include "parts/part_world.h"
#include "parts/price_queries.h"
#include "parts/rounding.h"

namespace vexa {
namespace {

using PartsTest = PartWorld;
using Ids = std::vector<int>;

// Fixes type 1, English and DE, so a test varies just the works. The order and the signs of the
// ids go through unchanged, and both matter to the exports.
template <typename Export>
std::vector<std::string> RowsOfWorks(Export call, const Ids& works) {
  // An empty list goes in as count 0, with a pointer that may be null.
  return Rows(call, 1, 0, 0, works.data(), static_cast<int>(works.size()), "en", "DE");
}

// Some columns of a statement's rows, as they are stored.
std::vector<std::string> Select(const Sql& query, const Ids& columns,
                                Source source = Source::kDat) {
  // Columns are positions in the statement's select list, and at least one is needed: pop_back
  // removes the bar after the last cell and is undefined on an empty string.
  std::vector<std::string> rows;
  for (const Row& row : g_VexaData.OpenSet(query, source)) {
    std::string& text = rows.emplace_back();
    for (const int column : columns) text += row.Text(column) + '|';
    text.pop_back();
  }
  return rows;
}

// A half goes towards the larger value, not away from zero: 2.5 gives 3, but -2.5 gives -2.
TEST(RoundToDecimals, TakesAHalfUpwards) {
  EXPECT_EQ(RoundToDecimals(2.5F, 0), 3.0F);
  EXPECT_EQ(RoundToDecimals(-2.5F, 0), -2.0F);
  EXPECT_EQ(RoundToDecimals(0.125F, 2), 0.13F);
  EXPECT_EQ(RoundToDecimals(1.23456F, 3), 1.235F);
  // Negative decimals round before the point: 1260 is 12.6 hundreds, which becomes 13 hundreds.
  // The comparison allows for the last bits of the float.
  EXPECT_FLOAT_EQ(RoundToDecimals(1260, -2), 1300);
}

// A row holds the part's id, its qualifier texts, the number to order and the price.
TEST_F(PartsTest, PartsOfAnItemFollowCountryBodyAndChain) {
  EXPECT_THAT(Rows(GetInPart, 1, 10, "en", "DE"), ElementsAre("1|any|OIL|10.00"));
  // The part stays in the list without a price in AT and shows 0.00.
  EXPECT_THAT(Rows(GetInPart, 1, 10, "en", "AT"), ElementsAre("1|any|OIL|0.00"));
  EXPECT_THAT(Rows(GetInPart, 1, 11, "en", "DE"), ElementsAre("2|any|FIL'1|12.50"));
  // In AT the part of that country replaces FIL'1, which has CountryID 0. The star goes with its
  // NotToOrder flag.
  EXPECT_THAT(Rows(GetInPart, 1, 11, "en", "AT"), ElementsAre("3|any|FIL-AT*|14.00"));
  // A set is shown without number and price, although KIT has a price of 90.
  EXPECT_THAT(Rows(GetInPart, 1, 20, "en", "DE"), ElementsAre("4|any||0.00"));
  // The number shown is the last one of the chain with a price in the country: C in DE, since D
  // has none, and B in AT.
  EXPECT_THAT(Rows(GetInPart, 1, 30, "en", "DE"), ElementsAre("7|any|PUMP-C|80.00"));
  EXPECT_THAT(Rows(GetInPart, 1, 30, "en", "AT"), ElementsAre("7|any|PUMP-B|75.00"));
  EXPECT_THAT(Rows(GetInPart, 1, 1, "en", "DE"), IsEmpty());

  // Body 4 has no text in the world, so part 9 shows its other qualifier alone. Its NotToOrder
  // flag and NULL number give text 28, "not sold".
  EXPECT_THAT(Rows(GetInPart, 1, 40, "en", "DE"),
              UnorderedElementsAre("8|estate, any|STRUT|30.00", "9|with filter|not sold|0.00"));
  EXPECT_THAT(Rows(GetInPart1, 1, 40, 3, "en", "DE"), ElementsAre("8|estate, any|STRUT|30.00"));
  // A negative body is refused with a status of its own instead of giving an empty list.
  EXPECT_EQ(Status(GetInPart1, 1, 40, -1, "en", "DE"), 6006);
  EXPECT_THAT(Select(GetInPartBodiesQuery(1, 1, "en"), {0}, Source::kPpdb), ElementsAre("3"));
}

TEST_F(PartsTest, ASetIsMarkedByWhetherItCanBeOrderedItself) {
  // Of the members 3 and 6, only 6 can be ordered.
  Given(Source::kPpdb, R"(
      [TB_Part_Part Type_ID=1 ItemMpID=12 IsSet=1] PartID | NotToOrder
      20 | 1
      21 | 0
      [TB_Part_PartSet] PartID | SetPartID
      20 | 6
      21 | 3
      21 | 6
  )");
  // Both sets hold the orderable part 6, so the differing results come from the sets' own
  // NotToOrder flags.
  EXPECT_THAT(Rows(GetInPart, 1, 12, "en", "DE"),
              UnorderedElementsAre("20|any|not sold|0.00", "21|any||0.00"));
}

TEST_F(PartsTest, ASearchFindsAPartUnderEveryNumberOfItsChain) {
  // PUMP-D is the number of no part and has no price, so it is found through the replacements
  // alone. The lower-case number shows that case does not count.
  for (const char* number : {"PUMP-A", "PUMP-B", "pump-c", "PUMP-D"}) {
    SCOPED_TRACE(number);
    // Without a type, the search also finds part 10 of type 2. Each row keeps its stored number
    // but has the price of PUMP-C, while the search for type 1 shows PUMP-C itself.
    EXPECT_THAT(Rows(GetInParts, number, "en", "DE"),
                ElementsAre("0|30|0|Pump|any|PUMP-A|80.00", "0|30|0|Pump|any|PUMP-B|80.00"));
    EXPECT_THAT(Rows(GetInParts1, 1, number, "en", "DE"),
                ElementsAre("0|30|0|Pump|any|PUMP-C|80.00"));
  }
  EXPECT_THAT(Rows(GetInParts1, 1, "MP-D", "en", "AT"), IsEmpty());
  EXPECT_THAT(Rows(GetInParts1Partial, 1, "MP-D", "en", "AT"),
              ElementsAre("0|30|0|Pump|any|PUMP-B|75.00"));
  // The apostrophe must reach the statement as data; unescaped, it would end the SQL literal.
  EXPECT_THAT(Rows(GetInParts1Partial, 1, "'", "en", "DE"),
              ElementsAre("0|11|0|Filter|any|FIL'1|12.50"));
  // The members' quantities are 0 and 3.
  EXPECT_THAT(Rows(GetInParts, "KIT", "en", "DE"),
              UnorderedElementsAre("0|20|8|Belt|genuine kit|KIT|90.00",
                                   "0|20|8|Belt|genuine kit|KIT|30.00"));
}

// PUMP-D leads back to PUMP-B and STRUT to itself, so following replacements until none is left
// would not end. The results must equal those of the open chain.
TEST_F(PartsTest, ACircleOfReplacementsEnds) {
  Given(Source::kPpdb, R"(
      [TB_Part_Replacement MakeID=5] PartNr | NewPartNr
      PUMP-D | PUMP-B
      STRUT  | STRUT
  )");
  EXPECT_THAT(Rows(GetInPart, 1, 30, "en", "DE"), ElementsAre("7|any|PUMP-C|80.00"));
  for (const char* number : {"PUMP-A", "PUMP-D"}) {
    EXPECT_THAT(Rows(GetInParts1, 1, number, "en", "DE"),
                ElementsAre("0|30|0|Pump|any|PUMP-C|80.00"));
  }
  EXPECT_THAT(Rows(GetInParts1Partial, 1, "TRU", "en", "DE"),
              ElementsAre("0|40|0|Strut|estate, any|STRUT|30.00"));
}

TEST_F(PartsTest, ANumberWithoutAPartIsLookedUpInThePriceList) {
  // A hit from the price list has the negated PartPriceID in place of an item id, here -13 for row
  // 13, and the number serves as name where no item is known.
  EXPECT_THAT(Rows(GetInParts1, 1, "MAT", "en", "DE"), ElementsAre("0|-13|0|MAT||MAT|25.00"));
  // BELT has no part of type 1, so its price row 7 is used, but the name still comes from its
  // item.
  EXPECT_THAT(Rows(GetInParts1Partial, 1, "BEL", "en", "DE"),
              ElementsAre("0|-7|0|Belt||BELT|40.00"));
  // Only another make has replaced OIL with it.
  EXPECT_THAT(Rows(GetInParts1, 1, "FOREIGN", "en", "DE"),
              ElementsAre("0|-14|0|FOREIGN||FOREIGN|1.00"));
  EXPECT_THAT(Rows(GetInPartByOENr, "FIL'1", 5, "DE", "en"), ElementsAre("FIL'1|12.50|Filter"));
  // The make selects the price: 99 belongs to make 6, which has no part here and so no item name.
  EXPECT_THAT(Rows(GetInPartByOENr, "OIL", 6, "DE", "en"), ElementsAre("OIL|99.00|"));
  // This statement is expected to give the 9 of 2023, while the exports show the 10 of 2024.
  EXPECT_EQ(g_VexaData.GetDoubleValue(GetCOOFuelPrice(5, 10, 1), Source::kPpdb), 9);
}

// In a language without texts, the parts of an item keep their rows. A search by number and the
// lists of parts with their amounts need the texts: the search goes on to the price list.
TEST_F(PartsTest, ALanguageWithoutTextsKeepsOnlyThePartsOfAnItem) {
  const int works[] = {110};
  // The row stays, with an empty qualifier text.
  EXPECT_THAT(Rows(GetInPart, 1, 10, "zz", "DE"), ElementsAre("1||OIL|10.00"));
  EXPECT_THAT(Rows(GetInPartByOENr, "OIL", 5, "DE", "zz"), ElementsAre("OIL|10.00|"));
  EXPECT_THAT(Rows(GetInParts, "OIL", "zz", "DE"), IsEmpty());
  EXPECT_THAT(Rows(GetInParts1, 1, "OIL", "zz", "DE"), ElementsAre("0|-2|0|OIL||OIL|10.00"));
  EXPECT_THAT(Rows(GetInPartDetail, 1, 0, 0, 10, 0, -1, -1, "DE", "zz"), IsEmpty());
  EXPECT_THAT(Rows(GetInPartInfoByWorkIds2, 1, 0, 0, works, 1, "zz", "DE", VEXA_PARTS_ALL),
              IsEmpty());
}

// OIL costs 9 from 2023 and 10 from 2024. ROLLER, 20 without a date, gets two prices of one day,
// and MAT, 25 without a date, a newer one.
TEST_F(PartsTest, ASearchShowsEachPartOnceAtItsLatestPrice) {
  Given(Source::kPpdb, R"(
      [TB_Part_Price MakeID=5 CountryID=1] PartPriceID | PartNr | PartPrice | PriceDate
      15 | ROLLER | 22 | 2024-05-01
      16 | ROLLER | 21 | 2024-05-01
      17 | MAT    | 24 | 2024-05-01
  )");
  EXPECT_THAT(Rows(GetInParts, "OIL", "en", "DE"), ElementsAre("0|10|0|Oil|any|OIL|10.00"));
  EXPECT_THAT(Rows(GetInParts1, 1, "OIL", "en", "DE"), ElementsAre("0|10|0|Oil|any|OIL|10.00"));
  EXPECT_THAT(Rows(GetInParts1Partial, 1, "OI", "en", "DE"),
              ElementsAre("0|10|0|Oil|any|OIL|10.00"));
  EXPECT_THAT(Rows(GetInPartByOENr, "OIL", 5, "DE", "en"), ElementsAre("OIL|10.00|Oil"));

  // Of the two prices of one day, the expected 21 has the higher PartPriceID. Both beat the
  // undated 20.
  EXPECT_THAT(Rows(GetInParts1, 1, "ROLLER", "en", "DE"),
              ElementsAre("0|21|0|Roller|any|ROLLER|21.00"));
  EXPECT_THAT(Rows(GetInPartByOENr, "ROLLER", 5, "DE", "en"), ElementsAre("ROLLER|21.00|Roller"));
  // A dated price beats an undated one even if it is lower, and the id changes with it, from -13
  // to -17.
  EXPECT_THAT(Rows(GetInParts1, 1, "MAT", "en", "DE"), ElementsAre("0|-17|0|MAT||MAT|24.00"));
  EXPECT_THAT(Rows(GetInParts1Partial, 1, "MA", "en", "DE"), ElementsAre("0|-17|0|MAT||MAT|24.00"));
}

TEST_F(PartsTest, TheFilterOfWorkListsSeesSetMembersAndChains) {
  // The builder returns a part of a statement, so it is wrapped in a SELECT and run on the vehicle
  // data, as a work list would use it.
  const auto items = [](int body_id, const PartNumberSearch& search) {
    return Select(Fragment("SELECT ItemMpID, Type_ID FROM ({}) AS found",
                           GetInPartsForFilter(1, body_id, 1, search)),
                  {0, 1});
  };
  // ROLLER is a part of item 21 and a member of KIT, so item 20 is found as well.
  EXPECT_THAT(items(0, {"ROLLER", 5}), UnorderedElementsAre("20|1", "21|1"));
  EXPECT_THAT(items(0, {"MP-D", 5, true}), ElementsAre("30|1"));
  EXPECT_THAT(items(0, {"FIL-AT", 5}), IsEmpty());
  EXPECT_THAT(items(3, {"STRUT", 5}), ElementsAre("40|1"));
  EXPECT_THAT(items(4, {"STRUT", 5}), IsEmpty());
  ConnectWithoutPrices();
  // Without a price database the fragment still runs and yields one row of zeros, so a statement
  // built around it stays valid.
  EXPECT_THAT(items(0, {"ROLLER", 5}), ElementsAre("0|0"));
}

TEST_F(PartsTest, WithoutAPriceDatabaseNothingIsFound) {
  ConnectWithoutPrices();
  EXPECT_EQ(Text(GetInPart, 1, 10, "en", "DE"), "");
  EXPECT_EQ(Text(GetInParts, "OIL", "en", "DE"), "");
  EXPECT_EQ(Text(GetInParts1, 1, "OIL", "en", "DE"), "");
  EXPECT_EQ(Text(GetInPartByOENr, "OIL", 5, "DE", "en"), "");
  // With the data unloaded, the export must still return, with 0.
  Unload();
  EXPECT_EQ(Number(GetInPartAmount, 1), 0);
}

// An emptied parts-price text still names a database, one without a connection: the statements on
// it cannot run, and neither can those of the vehicle data that name its tables.
TEST_F(PartsTest, AnEmptiedPriceTextFailsWhereNoPriceDatabaseFindsNothing) {
  const int works[] = {110};
  // The buffers and lengths are set up anew in each call. The lengths go in by address, holding
  // the buffer sizes, so values from an earlier call must not be reused.
  const auto statuses = [&] {
    char amounts[4096];
    char parts[4096];
    int amounts_length = sizeof amounts;
    int parts_length = sizeof parts;
    return std::vector<int>{
        Status(GetInPart, 1, 10, "en", "DE"),
        Status(GetInParts1, 1, "OIL", "en", "DE"),
        Status(GetInPartDetail, 1, 0, 0, 10, 0, -1, -1, "DE", "en"),
        GetInPartInfoByWorkIds_OE(1, 0, 0, works, 1, "en", "DE", VEXA_PARTS_AMOUNTS, amounts,
                                  &amounts_length, parts, &parts_length),
        Status(GetInPartInfoByWorkIds2, 1, 0, 0, works, 1, "en", "DE", VEXA_PARTS_ALL),
        Status(GetInPartInfoByWorkIds2, 1, 0, 0, works, 1, "en", "DE", VEXA_PARTS_AMOUNTS),
        Status(GetLtWorkList2, 1, 0, 1, "OIL", VEXA_SEARCH_PART_NUMBER, "DE", "en")};
  };
  // This comes first, as the base for comparison: just the detail export fails when no price
  // database is named.
  ConnectWithoutPrices();
  EXPECT_THAT(statuses(), ElementsAre(VEXA_OK, VEXA_OK, VEXA_DB_STATEMENT_FAILED, VEXA_OK, VEXA_OK,
                                      VEXA_OK, VEXA_OK));
  ASSERT_EQ(SetupPPDBConnection(""), VEXA_OK);
  Connect();
  // Exports that open the price database report it as unavailable; those that name its tables in a
  // statement on the vehicle data report a failed statement. The amounts alone from
  // GetInPartInfoByWorkIds2 still succeed.
  EXPECT_THAT(statuses(), ElementsAre(VEXA_DB_UNAVAILABLE, VEXA_DB_UNAVAILABLE,
                                      VEXA_DB_STATEMENT_FAILED, VEXA_DB_STATEMENT_FAILED,
                                      VEXA_DB_STATEMENT_FAILED, VEXA_OK, VEXA_DB_STATEMENT_FAILED));
}

TEST_F(PartsTest, PartItemsOfWorks) {
  // The belt is only refitted, but the roller that its work includes is essential.
  EXPECT_THAT(RowsOfWorks(GetInPartList, {130}), ElementsAre("30|Pump", "21|Roller", "31|Coolant"));
  // The item that a later work renews moves to the end, once.
  EXPECT_THAT(RowsOfWorks(GetInPartList, {130, 121, 999, 110, 121}),
              ElementsAre("30|Pump", "31|Coolant", "21|Roller", "10|Oil", "12|Seal"));
  // As maintenance, a work takes its spare parts and nothing of the works that it excludes.
  EXPECT_THAT(RowsOfWorks(GetInPartList, {150}), ElementsAre("12|Seal", "31|Coolant"));
  // A negative id asks for the work as maintenance. Oil joins through MdSparePart, and the
  // coolant, which comes from an excluded work, drops out.
  EXPECT_THAT(RowsOfWorks(GetInPartList, {-150}), ElementsAre("10|Oil", "12|Seal"));
  EXPECT_THAT(RowsOfWorks(GetInPartList, {}), IsEmpty());

  // Item 10 is now left out because work 110 includes item 12, and item 40 because a row marks it
  // with ItemIsExclQualifier.
  Given(R"(
      [TB_LT_LTExcludePartItem] PartItemMpID | InclItemMpIDs
      10 | 12
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
      111 | 40 | 7 | 1
  )");
  EXPECT_THAT(RowsOfWorks(GetInPartList, {110, 140}), ElementsAre("12|Seal"));
}

TEST_F(PartsTest, GenericArticlesAndStockItems) {
  Given(R"(
      [TB_ItemMpID_GenArt] ItemMpID | GenArtNr | GenKritNr | GenKritValue
      10 | 500 | 0 | NULL
      10 | 501 | 9 | f
      21 | 502 | 0 | NULL
      [TB_Topic_StockItems] ItemMpID
      11
      [TB_Topic_ItemMp_TXT LangCode=de] ItemMpID | TextStr
      10 | Öl
      12 | Dichtring
      50 | Wartung
      [TB_LT_Kor_TXT LangCode=de] KorID | TextStr
      4 | ausführen
      7 | erneuern
  )");
  // An item has a row for each of its generic articles, so oil appears twice. Without an article
  // or amount, the ids are 0 and the texts empty. The coolant's amount stays as stored, in ml.
  EXPECT_THAT(RowsOfWorks(GetInPartListEx, {110, 130}),
              ElementsAre("10|Oil|7|with filter|4,5|500|0|", "10|Oil|7|with filter|4,5|501|9|f",
                          "12|Seal|0|||0|0|", "30|Pump|0|||0|0|", "21|Roller|0|||502|0|",
                          "31|Coolant capacity|0|any|6500,75|0|0|"));
  // Oil, the item with articles, belongs to work 150 as maintenance only, so the positive id finds
  // nothing.
  EXPECT_THAT(Rows(GetInGenArtList, -150), ElementsAre("500|0|", "501|9|f"));
  EXPECT_THAT(Rows(GetInGenArtList, 150), IsEmpty());
  EXPECT_THAT(Rows(GetInGenArtList, 999), IsEmpty());
  EXPECT_THAT(Rows(GetInGenArtListEx, 10), ElementsAre("500|0|", "501|9|f"));
  EXPECT_THAT(Rows(GetInStockItems, "en"), ElementsAre("11|Filter"));
}

TEST_F(PartsTest, FillAmountsKeepTheirDecimalComma) {
  const Ids items = {31, 11, 10};
  // The rows do not follow the order of the ids passed in, and item 11, without a fill amount, has
  // none. 6500,75 ml becomes 6.50075 l and is shown as 6.501.
  EXPECT_THAT(Rows(GetInPartAmountList, 1, items.data(), 3, "en", "DE"),
              ElementsAre("10|Oil|with filter|4,5", "31|Coolant|any|6.501"));
  // The AT value "5 - 6" is a range, not one number, and comes out as 0.
  EXPECT_THAT(Rows(GetInPartAmountExInt, 1, 10, "en", "AT"), ElementsAre("10|Oil|with filter|0"));
  EXPECT_THAT(Rows(GetInPartAmountEx, 1, 10, "en"), ElementsAre("10|Oil|with filter|4,5"));
}

TEST_F(PartsTest, DetailOfAPart) {
  // The sixth and last cells repeat the fill and set qualifiers asked for, where -1 asks for none
  // in particular.
  const auto detail = [](int item_id, int set_qualifier_id, int fill_qualifier_id) {
    return Rows(GetInPartDetail, 1, 0, 0, item_id, 0, set_qualifier_id, fill_qualifier_id, "DE",
                "en");
  };
  EXPECT_THAT(detail(10, 0, 7), ElementsAre("10|Oil|with filter|4.50|l|7|any|OIL|10.00|0"));
  // No amount has fill qualifier 8, so the quantity falls back to 1 without a unit.
  EXPECT_THAT(detail(10, 0, 8), ElementsAre("10|Oil||1.00||8|any|OIL|10.00|0"));
  EXPECT_THAT(detail(31, -1, -1), ElementsAre("31|Coolant|any|6.50|l|-1|||0.00|-1"));
  // KIT is resolved to its member of the item asked for, BELT, whose stored quantity 0 counts as
  // 1.
  EXPECT_THAT(detail(20, 8, -1), ElementsAre("20|Belt||1.00||-1|any|BELT|40.00|8"));
  EXPECT_THAT(detail(20, 7, -1), ElementsAre("20|Belt||0.00||-1|||0.00|7"));
  EXPECT_THAT(detail(50, -1, -1), IsEmpty());

  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | ItemMpID | IsSet
      20 | 1 | 12 | 1
      [TB_Part_PartSet] PartID | SetPartID | Quantity
      20 | 6 | 3
  )");
  // No member of this set is of item 12, so the member's own item 21 is shown, with its quantity 3
  // and the price of a single piece.
  EXPECT_THAT(detail(12, -1, -1), ElementsAre("21|Roller||3.00||-1|any|ROLLER|20.00|-1"));
}

TEST_F(PartsTest, PricesForTheCostOfOwnership) {
  using namespace price_column;
  Given(R"(
      [TB_COO_IntervalGroup_Items] ItemGroupID | ItemMpID
      77 | 20
      [TB_COO_DisplayedFluidItems] ItemMpID
      10
      [TB_COO_QualCol_Rules] QualColID | ChangeAmount | Kelmaro
      7 | 1    | NULL
      8 | NULL | 1
  )");
  const auto prices = [](bool kelmaro_filter) {
    return Select(
        GetPartPriceInfo({1, 0, "en", 1}, Ids{10, 20, 21},
                         {.cost_of_ownership = true, .kelmaro_filter = kelmaro_filter}),
        {kSetItemMpId, kPartId, kSetPrice, kItemGroupId, kIsFluid, kChangeAmount, kSetQualColId});
  };
  // Both members carry the set's sum, 40 + 20 = 60, in which the roller's quantity of 3 does not
  // count. Part 6 appears under item 20 alone, though item 21 was asked for too.
  EXPECT_THAT(prices(false), ElementsAre("20|5|60|77|0||8", "20|6|60|77|0||8", "10|1|10||10|1|0"));
  // Qualifier 8 has Kelmaro set, so the filter removes both rows of KIT.
  EXPECT_THAT(prices(true), ElementsAre("10|1|10||10|1|0"));
}

}  // namespace
}  // namespace vexa
