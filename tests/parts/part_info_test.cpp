/*
 * Checks the exports that list the parts, fill amounts and prices for works or items of a type.
 * Some exports fill two buffers, amounts and parts, which SeparateRows reads; the others join both
 * in one row, which JoinedRows reads. Both helpers fix the type to 1 and the language to English,
 * so a test varies ids, mode, country and body. The fixture's base class supplies the data, and
 * tests add sets, national parts or service positions to it before they call. Much of the file is
 * about when a set stands for the items it holds.
 */
#include "parts/part_world.h"
#include "platform/text.h"

namespace vexa {
namespace {

using Ids = std::vector<int>;
using Lines = std::vector<std::string>;

class PartInfoTest : public PartWorld {
 protected:
  // A valve (60) and a kit (61) of valves and weights (62). The valve has the id of the oil's part.
  void GivenServiceParts() {
    // Part 2 is a set and holds part 3, the four weights. The part ids 1 to 3 are also ids of
    // ordinary parts, which is what the test of service parts is after.
    Given(R"(
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        60 | Valve
        61 | Fitting kit
        62 | Weight
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        1 | 60 | 5
        1 | 61 | 6
        [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID
        1 | 60 | 7
        2 | 61 | 7
        [TB_LT_ServicePositionPart] ServicePositionPartID | ItemMpID | QualColID | IsSet | Amount | KindOfPartID
        1 | 60 | 0 | 0 | 2 | 2
        2 | 61 | 8 | 1 | 1 | 0
        3 | 62 | 7 | 0 | 4 | -1
        [TB_LT_ServicePositionPartSet] ServicePartID | ServiceSetPartID
        2 | 3
    )");
  }

  // The ids of service positions follow those of the works.
  static constexpr int kValveWork = 151;
  // Service positions 1 and 2 count on from 150, which gives 151 and 152.
  static constexpr int kKitWork = 152;
};

// The rows of the two buffers; both lists are empty if the call failed.
struct Separate {
  Lines amounts, parts;
};

// Export is a template parameter because the exports for works and those for items are called in
// the same way. Mode, country and body have the meaning the export gives them.
template <typename Export>
Separate SeparateRows(Export call, const Ids& ids, int mode, const char* country = "DE",
                      int body = 0) {
  char amounts[1024], parts[1024];
  // The lengths go in as the capacity of the buffers, so a test with a longer answer needs larger
  // arrays.
  int amounts_length = sizeof amounts, parts_length = sizeof parts;
  const int status = call(1, body, 0, ids.data(), static_cast<int>(ids.size()), "en", country, mode,
                          amounts, &amounts_length, parts, &parts_length);
  EXPECT_EQ(status, VEXA_OK);
  // The buffers are not initialised, so they may be read only after a call that succeeded.
  return status == VEXA_OK ? Separate{RowsOf(amounts), RowsOf(parts)} : Separate{};
}

template <typename Export>
Lines JoinedRows(Export call, const Ids& ids, int mode, const char* country = "DE", int body = 0) {
  return Rows(call, 1, body, 0, ids.data(), static_cast<int>(ids.size()), "en", country, mode);
}

TEST_F(PartInfoTest, SeparateRowsComeInTheOrderOfTheTopicTree) {
  // Work 130 comes first although 110 was asked for first: the topic tree decides, not the caller.
  // An amount row starts with the work, the item of the work and the item of the part. Items
  // without a part, such as the seal, still have a row with a price of 0.00.
  const Separate job = SeparateRows(GetInPartInfoByWorkIds, {110, 130}, 1);
  EXPECT_THAT(job.amounts, ElementsAre("130|20|21|Roller||1|", "130|30|30|Pump||1|",
                                       "130|31|31|Coolant|any|6.501|l",
                                       "110|10|10|Oil|with filter|4,5|l", "110|10|12|Seal||0|"));
  EXPECT_THAT(job.parts, ElementsAre("21|any|ROLLER|20.00", "30|any|PUMP-C|80.00", "31|||0.00",
                                     "10|any|OIL|10.00", "12|||0.00"));

  // Mode 0 leaves the amounts as they are and gives no parts.
  const Separate amounts_only = SeparateRows(GetInPartInfoByWorkIds, {110, 130}, 0);
  EXPECT_EQ(amounts_only.amounts, job.amounts);
  EXPECT_THAT(amounts_only.parts, IsEmpty());
  // An unknown work is no error and yields no rows.
  EXPECT_THAT(SeparateRows(GetInPartInfoByWorkIds, {999}, 1).amounts, IsEmpty());
}

TEST_F(PartInfoTest, ModesChooseNumbersPricesSparePartsAndRanges) {
  // The oil gets a price of 11 for country 2, so that number and price can be told apart in the
  // calls for AT.
  Given(Source::kPpdb, "[TB_Part_Price] PartNr | MakeID | CountryID | PartPrice\nOIL | 5 | 2 | 11");
  // Each case has the mode, the count of amount rows, the amount of the first one and the first
  // part row. Modes 1, 2, 3 and 10 give number, price, neither and both; from 11 on the amount is
  // the range "5 - 6". Modes 11, 12, 13 and 20 list one item fewer, and 13 gives no part rows at
  // all.
  const struct {
    int mode;
    size_t items;
    std::string amount, part;
  } cases[] = {
      {0, 2, "0", ""},
      {1, 2, "0", "10|any|OIL|0.00"},
      {2, 2, "0", "10|any||11.00"},
      {3, 2, "0", "10|any||0.00"},
      {10, 2, "0", "10|any|OIL|11.00"},
      {11, 1, "5 - 6", "10|any|OIL|0.00"},
      {12, 1, "5 - 6", "10|any||11.00"},
      {13, 1, "5 - 6", ""},
      {14, 2, "5 - 6", "10|any||0.00"},
      {20, 1, "5 - 6", "10|any|OIL|11.00"},
  };
  for (const auto& [mode, items, amount, part] : cases) {
    SCOPED_TRACE(mode);
    const Separate job = SeparateRows(GetInPartInfoByWorkIds_OE, {-150}, mode, "AT");
    ASSERT_EQ(job.amounts.size(), items);
    // The negative id of the work comes back with its sign.
    EXPECT_EQ(job.amounts[0], "-150|50|10|Oil|with filter|" + amount + "|l");
    // An empty text in the table means that no part row is expected.
    EXPECT_EQ(job.parts.empty() ? "" : job.parts[0], part);
  }
}

TEST_F(PartInfoTest, ASetKeepsItsOwnItemAndStandsForTheOthers) {
  // Set 4 gives one row for each member: part 5 once and part 6 three times. The first columns
  // repeat the set, those after the set flag describe the member.
  EXPECT_THAT(JoinedRows(GetInPartInfoByWorkIds1, {120}, 1),
              ElementsAre("4|20|Belt|genuine kit|120|1|5|20|Belt|any|BELT|40.00|0||0|",
                          "4|20|Belt|genuine kit|120|1|6|21|Roller|any|ROLLER|20.00|0||3|"));
  // The roller is asked for first but is a member of the belt's set, so it shows up once, behind
  // the belt. Item 50 yields no part.
  EXPECT_THAT(SeparateRows(GetInPartInfoByItemMpIds, {21, 20, 50}, 1).parts,
              ElementsAre("20|any|BELT|40.00", "21|any|ROLLER|20.00"));

  // The national set holds no roller, which is then a part of its own.
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | ItemMpID | CountryID | IsSet
      20 | 1 | 20 | 1 | 1
      [TB_Part_PartSet] PartID | SetPartID | Quantity
      20 | 5 | 1
  )");
  // The set of the country replaces the general one as a whole, so its single member is all that
  // the belt shows.
  EXPECT_THAT(JoinedRows(GetInPartInfoByItemMpIds1, {20, 21}, 1),
              ElementsAre("20|20|Belt|any|0|1|5|0|||BELT|40.00|0||1|",
                          "6|21|Roller|any|0|0|6|0|||ROLLER|20.00|0||1|"));
}

TEST_F(PartInfoTest, ASetThatANationalPartHidesStandsForNothing) {
  // This national part of the belt is a plain part without IsSet. It takes the place of the
  // general set, so the roller is no longer covered and comes from its own part.
  Given(Source::kPpdb, R"(
      [TB_Part_Part MakeID=5] PartID | Type_ID | ItemMpID | CountryID | PartNr
      20 | 1 | 20 | 1 | BELT
  )");
  EXPECT_THAT(SeparateRows(GetInPartInfoByItemMpIds, {20, 21}, 1).parts,
              ElementsAre("20|any|BELT|40.00", "21|any|ROLLER|20.00"));
}

TEST_F(PartInfoTest, ASetOfOneCountryAloneStandsForItsMembers) {
  // The pump has a set for country 1 alone, and that set holds part 1, the oil.
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | ItemMpID | CountryID | IsSet
      21 | 1 | 30 | 1 | 1
      [TB_Part_PartSet] PartID | SetPartID | Quantity
      21 | 1 | 1
  )");
  // The oil was asked for too but is shown just as a member, and the pump's own single part gives
  // way to the national set.
  EXPECT_THAT(JoinedRows(GetInPartInfoByItemMpIds1, {10, 30}, 1),
              ElementsAre("21|30|Pump|any|0|1|1|10|Oil|any|OIL|10.00|0||1|"));
}

TEST_F(PartInfoTest, BodyZeroTakesTheSetsOfEveryBody) {
  // The set is valid for body 3 alone and holds the oil.
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | ItemMpID | BodyQualColID | IsSet
      21 | 1 | 30 | 3 | 1
      [TB_Part_PartSet] PartID | SetPartID | Quantity
      21 | 1 | 1
  )");
  // The pump's own part 7 stays beside the set here, unlike in the test with a national set.
  const Lines in_the_set = {"21|30|Pump|any|0|1|1|10|Oil|any|OIL|10.00|0||1|",
                            "7|30|Pump|any|0|0|7|0|||PUMP-C|80.00|0||1|"};
  const struct {
    int body;
    Lines separate, joined;
  } cases[] = {
      {0, {"10|any|OIL|10.00", "30|any|PUMP-C|80.00"}, in_the_set},
      {3, {"10|any|OIL|10.00", "30|any|PUMP-C|80.00"}, in_the_set},
      {4,
       {"30|any|PUMP-C|80.00", "10|any|OIL|10.00"},
       {"1|10|Oil|any|0|0|1|0|||OIL|10.00|7|with filter|4,5|l",
        "7|30|Pump|any|0|0|7|0|||PUMP-C|80.00|0||1|"}},
  };
  for (const auto& [body, separate, joined] : cases) {
    SCOPED_TRACE(body);
    EXPECT_EQ(SeparateRows(GetInPartInfoByItemMpIds, {10, 30}, 1, "DE", body).parts, separate);
    EXPECT_EQ(JoinedRows(GetInPartInfoByItemMpIds1, {10, 30}, 1, "DE", body), joined);
  }
}

TEST_F(PartInfoTest, SetsThatHoldEachOthersItemsInARingAllStay) {
  // Belt, roller and pump hold each other in a ring; oil and filter hold each other, and the seal
  // holds the filter as well.
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | ItemMpID | IsSet
      22 | 1 | 21 | 1
      23 | 1 | 30 | 1
      24 | 1 | 10 | 1
      25 | 1 | 11 | 1
      26 | 1 | 12 | 1
      [TB_Part_PartSet] PartID | SetPartID | Quantity
      22 | 7 | 1
      23 | 5 | 1
      24 | 2 | 1
      25 | 1 | 1
      26 | 2 | 1
  )");
  const struct {
    Ids listed;
    Ids shown;
    Lines parts;
  } cases[] = {
      {{20, 21, 30},
       {20, 21, 30},
       {"20|any|BELT|40.00", "21|any|ROLLER|20.00", "30|any|PUMP-C|80.00"}},
      // Without the pump there is no ring: the roller is a member of the belt's set.
      {{20, 21}, {20}, {"20|any|BELT|40.00", "21|any|ROLLER|20.00"}},
      {{10, 11}, {10, 11}, {"10|any|OIL|10.00", "11|any|FIL'1|12.50"}},
      // The seal is in no ring with the filter.
      {{10, 11, 12}, {10, 12}, {"10|any|OIL|10.00", "11|any|FIL'1|12.50"}},
  };
  for (const auto& [listed, shown, parts] : cases) {
    SCOPED_TRACE(testing::PrintToString(listed));
    Ids items;
    for (const std::string& row : JoinedRows(GetInPartInfoByItemMpIds1, listed, 1)) {
      // The item is in the second column. Rows of one set follow each other, so comparing with the
      // last item found is enough to count each set once.
      const int item = ToInt(Split(row, "|").at(1));
      if (items.empty() || items.back() != item) items.push_back(item);
    }
    EXPECT_EQ(items, shown);
    EXPECT_EQ(SeparateRows(GetInPartInfoByItemMpIds, listed, 1).parts, parts);
  }
}

TEST_F(PartInfoTest, AnExcludedWorkBringsThePartsOfOneVariant) {
  // Works 141 and 142 are variants of the excluded item 40 with KorID 4. Each brings a different
  // part, so the result tells which variant was taken.
  Given(R"(
      [TB_LT_LT TypeID=1 ItemMpID=40 KorID=4] WorkID | QualColID | WorkTime
      141 | 7 | 1
      142 | 8 | 2
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID
      111 | 40 | 4
      [TB_LT_LTInclusive KorID=7 EssentialPart=1] WorkID | ItemMpID
      141 | 30
      142 | 21
  )");
  // The shortest one, but with service positions the last.
  EXPECT_THAT(SeparateRows(GetInPartInfoByWorkIds, {111}, 1).parts,
              ElementsAre("30|any|PUMP-C|80.00", "11|any|FIL'1|12.50"));
  // This export knows service positions and takes 142 with its roller, although 141 has the
  // shorter time. The filter of work 111 itself comes in both calls.
  EXPECT_THAT(SeparateRows(GetInPartInfoByWorkIdsForCtrl, {111}, 1).parts,
              ElementsAre("21|any|ROLLER|20.00|0", "11|any|FIL'1|12.50|0"));
}

TEST_F(PartInfoTest, TheMembersOfASetAreCountedOrShareItsFillAmount) {
  // The amounts are those of the set: one belt and three rollers. Without a work the first two
  // columns are 0.
  EXPECT_THAT(SeparateRows(GetInPartInfoByItemMpIds, {20}, 1).amounts,
              ElementsAre("0|0|20|Belt||1|", "0|0|21|Roller||3|"));

  // Once the belt is linked to a fill amount, that amount holds for the set as a whole, so a
  // single row replaces the two counts while both parts remain.
  Given("[TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID\n20 | 110");
  const Separate job = SeparateRows(GetInPartInfoByItemMpIds, {20}, 1);
  EXPECT_THAT(job.amounts, ElementsAre("0|0|20|Belt|with filter|4,5|l"));
  EXPECT_EQ(job.parts.size(), 2U);
}

TEST_F(PartInfoTest, JoinedRowsOfSinglePartsAndOfItemsWithoutOne) {
  // An item without a part has its own id negated in place of the part id, as in -12 for the seal,
  // so it cannot be taken for a real part.
  EXPECT_THAT(JoinedRows(GetInPartInfoByWorkIds2, {131, 110}, 10),
              ElementsAre("1|10|Oil|any|110|0|1|0|||OIL|10.00|7|with filter|4,5|l",
                          "-12|12|Seal||110|0|-12|0||||0.00|0||1|",
                          "-31|31|Coolant||131|0|-31|0||||0.00|0|any|6.501|l"));
  // AT has a filter part of its own, number 3. Mode 1 shows its number with a price of 0.00, mode
  // 2 the price without the number.
  EXPECT_THAT(JoinedRows(GetInPartInfoByItemMpIds2, {11}, 1, "AT"),
              ElementsAre("3|11|Filter|any|0|0|3|0|||FIL-AT*|0.00|0||1|"));
  EXPECT_THAT(JoinedRows(GetInPartInfoByItemMpIds2, {11}, 2, "AT"),
              ElementsAre("3|11|Filter|any|0|0|3|0||||14.00|0||1|"));
}

TEST_F(PartInfoTest, FillAmountsAloneWithoutAPriceDatabase) {
  // Without parts even the oil is listed under its negated item id, and number and price are
  // empty, not 0.00.
  const Lines amounts = {"-10|10|Oil||110|0|-10|0||||0|7|with filter|4,5|l",
                         "-12|12|Seal||110|0|-12|0||||0|0||0|"};
  EXPECT_EQ(JoinedRows(GetInPartInfoByWorkIds1ForCtrl, {110}, 0), amounts);
  ConnectWithoutPrices();
  // With no price database mode 10 gives the same rows as mode 0 did with one.
  EXPECT_EQ(JoinedRows(GetInPartInfoByWorkIds2, {110}, 10), amounts);
  const Separate job = SeparateRows(GetInPartInfoByWorkIds_OE, {110}, 10);
  EXPECT_THAT(job.amounts, ElementsAre("110|10|10|Oil|with filter|4,5|l", "110|10|12|Seal||0|"));
  EXPECT_THAT(job.parts, IsEmpty());
}

TEST_F(PartInfoTest, ServicePartsStandBesideOtherPartsOfTheSameId) {
  GivenServiceParts();
  const Ids works = {-150, kValveWork, kKitWork};
  const Separate job = SeparateRows(GetInPartInfoByWorkIdsForCtrl_OE, works, 20);
  // The oil and the valve are both stored as part 1, and neither may replace the other.
  EXPECT_THAT(job.parts,
              ElementsAre("10|any|OIL|10.00|0", "60|any||0.00|2", "61|genuine kit||0.00|1"));
  EXPECT_THAT(job.amounts, ElementsAre("-150|50|10|Oil|with filter|4,5|l", "151|60|60|Valve||2|",
                                       "152|61|61|Fitting kit||0|"));
  // The ids of the service parts are moved up by ten, from 1, 2 and 3 to 11, 12 and 13, which
  // keeps them apart from part 1 of the oil. The kit's row names the weight as its member, with
  // the amount of 4.
  EXPECT_THAT(
      JoinedRows(GetInPartInfoByWorkIds2ForCtrl, works, 20),
      ElementsAre("1|10|Oil|any|-150|0|1|0|||OIL|10.00|7|with filter|4,5|l|0",
                  "11|60|Valve|any|151|0|11|0|||*|0.00|0||2||2",
                  "12|61|Fitting kit|genuine kit|152|1|13|62|Weight|with filter|*|0.00|0||4||-1"));
  // The variant without ForCtrl does not know service positions and finds nothing for the valve.
  EXPECT_THAT(JoinedRows(GetInPartInfoByWorkIds2, {kValveWork}, 20), IsEmpty());
}

TEST_F(PartInfoTest, LongRows) {
  // The setting adds columns at the end of the rows and leaves those before them in place.
  ASSERT_EQ(SetAdvancedLTOutput(1), VEXA_OK);
  const Separate job = SeparateRows(GetInPartInfoByWorkIdsForCtrl, {110}, 1);
  // The added 7 is the id of the qualifier "with filter", the same number that joined rows have in
  // front of that text.
  EXPECT_EQ(job.amounts.at(0), "110|10|10|Oil|with filter|4,5|l|7");
  EXPECT_EQ(job.parts.at(0), "10|any|OIL|10.00|0|0");
  EXPECT_THAT(JoinedRows(GetInPartInfoByItemMpIds2, {10}, 10),
              ElementsAre("1|10|Oil|any|0|0|1|0|||OIL|10.00|7|with filter|4,5|l|0|0|110"));
  // The second row is the roller in the belt's set. The 8 behind its amount is the qualifier of
  // "genuine kit", hence that of the set and not of the member.
  EXPECT_EQ(JoinedRows(GetInPartInfoByWorkIds2ForCtrl, {120}, 10).at(1),
            "4|20|Belt|genuine kit|120|1|6|21|Roller|any|ROLLER|20.00|0||3||8|0|0|1");
  EXPECT_THAT(JoinedRows(GetInPartInfoByWorkIds2ForCtrl, {111}, 0),
              ElementsAre("-11|11|Filter||111|0|-11|0||||0|0||0||0|0|0"));
}

TEST_F(PartInfoTest, BadArguments) {
  const int id = 10;
  // The codes are written as numbers because callers depend on the values. A null list of ids
  // gives 6000 for works but 547 for items.
  EXPECT_EQ(Status(GetInPartInfoByWorkIds2, 1, 0, -1, &id, 1, "en", "DE", 10), 6006);
  EXPECT_EQ(Status(GetInPartInfoByWorkIds2, 1, 0, 0, nullptr, 1, "en", "DE", 10), 6000);
  EXPECT_EQ(Status(GetInPartInfoByItemMpIds2, 1, 0, 0, nullptr, 1, "en", "DE", 10), 547);
}

}  // namespace
}  // namespace vexa
