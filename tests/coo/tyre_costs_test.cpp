/*
 * Checks which tyre sets are chosen for a vehicle type, where their prices come from and how the
 * costs are split between summer and winter. The fixture writes one catalogue, a few packages and
 * the tyres saved with two calculations; the tests then vary package, calculation, country and
 * vehicle. Expected values follow from the numbers in those tables, so a changed row there can
 * affect several tests.
 */
#include <cmath>

#include "platform/format.h"
#include "platform/text.h"
#include "support/fixture.h"

namespace vexa {
namespace {

// Package 1 drives 40 per cent of the year on winter tyres of make 1. Packages 2 and 3 do not
// change tyres.
class TyreCostsTest : public HostTest {
 protected:
  TyreCostsTest() {
    // Vehicle type 1 has five sets. Set 2 alone has a different rear tyre, 6; the others use the
    // front tyre on both axles. Tyre 1 has no price, and tyre 6 has no width. Make 0 prices only
    // tyres 5 and 6.
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        [TB_Tyre_TType] TTypeID | TypeID
        1 | 1
        [TB_Tyre_TTypeEquipment TTypeID=1] TyreColID | FRTextID
        1 | NULL
        1 | 41636
        2 | NULL
        3 | NULL
        4 | NULL
        5 | NULL
        [TB_Tyre_FTyreCol] TyreColID | TyreID
        1 | 1
        2 | 2
        3 | 3
        4 | 4
        5 | 5
        [TB_Tyre_RTyreCol] TyreColID | TyreID
        2 | 6
        [TB_Tyre_Tyre SpeedIndex=H PresDepth=40] TyreID | Application | TyreSize | LoadIndex | Width
        1 | 41635 | 195/65 R15 | 91   | 6
        2 | 41635 | 205/55 R16 | 91   | 6.5
        3 | 41635 | 215/50 R17 | 91   | 7
        4 | 41634 | 185/65 R15 | NULL | 6
        5 | 41633 | 205/60 R15 | 91   | 6
        6 | 41635 | 225/50 R16 | 92   | NULL
        [TB_Tyre_Price CountryID=1] TyreMakeID | TyreID | TyrePrice
        1 | 2 | 80
        1 | 6 | 100
        1 | 3 | 80
        1 | 4 | 70
        1 | 5 | 90
        0 | 5 | 60.5
        0 | 6 | 95
        [TB_Tyre_Tyre_TXT LangCode=en] TextID | TextStr
        41633 | All
        41634 | Winter
        41635 | Summer
        41636 | both
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        275 | S
        276 | W
        431 | rear
        432 | front
    )");
    // In calculation 7 the chosen tyre 3 is saved with a price of 0, while tyre 6 has a price but
    // is not chosen.
    Given(Source::kCoo, R"(
        [TB_COO_Pa_TyreSetting] PackageID | TyreSummer | TyreWinter | TyreMake
        1 | 60   | 40  | 1
        2 | 0    | 100 | 1
        3 | 99.5 | 0.5 | 1
        4 | 50   | 50  | 0
        5 | 50   | 50  | 9
        [TB_COO_Calc_TyrePrices] CalcID | TyreID | SeasonID | Selected | TyrePrice
        7 | 3 | 1 | 1 | 0
        7 | 6 | 1 | 0 | 111
        8 | 1 | 3 | 1 | 55
        8 | 4 | 2 | 1 | 0
    )");
  }

  // The front tyres of the chosen sets: "S2 W4".
  static std::string Choices(int ignore_stored, int calc_id, int package_id) {
    // Field 8 is the front tyre, and fields 10 and 11 are 1 when the set is chosen for summer or
    // for winter. If several sets were chosen for a season, their numbers would run together and
    // the comparison would fail.
    std::string summer, winter;
    for (const std::string& row :
         Rows(Get_COO_TyresForType, 1, "DE", "en", ignore_stored, calc_id, package_id)) {
      const std::vector<std::string_view> field = Split(row, "|");
      if (field[10] == "1") summer += field[8];
      if (field[11] == "1") winter += field[8];
    }
    return Format("S{} W{}", summer, winter);
  }
};

TEST_F(TyreCostsTest, ChoosesTheCheapestPricedSetOfEachSeason) {
  // Sets 2 and 3 both cost 80 in front. The rear tyre of set 2 costs 100 against 80, so set 2 wins
  // only because the front price alone counts.
  EXPECT_EQ(Choices(0, 0, 1), "S2 W4") << "the first of equal prices";
  EXPECT_EQ(Choices(0, 0, 2), "S2 W") << "no summer share";
  EXPECT_EQ(Choices(0, 0, 3), "S2 W") << "a winter share below 1 per cent";
  // Make 0 has a price for just one front tyre, number 5, and as an all-season tyre it serves both
  // seasons.
  EXPECT_EQ(Choices(0, 0, 4), "S5 W5") << "all-season";
  EXPECT_EQ(Choices(0, 0, 5), "S5 W5") << "the last when none has a price";
  // Only a summer tyre is saved, so winter is still chosen by price.
  EXPECT_EQ(Choices(0, 7, 1), "S3 W4") << "a saved choice";
  EXPECT_EQ(Choices(1, 7, 1), "S2 W4") << "a saved choice, ignored";
}

TEST_F(TyreCostsTest, SavedPricesReplaceThoseOfTheCatalogue) {
  const std::vector<std::string> sets = Rows(Get_COO_TyresForType, 1, "DE", "en", 0, 7, 1);
  ASSERT_EQ(sets.size(), 5U);
  // The saved 111.00 replaces the catalogue's 100 for the rear tyre. A tyre without a width shows
  // * in place of its rim.
  EXPECT_EQ(
      sets[1],
      "6.50 x 16 ET 40.0|205/55 R16 91H|80.00|*|225/50 R16 92H|111.00|Summer||2|6|0|0|41635|1");
  // A saved price of 0 counts as none, so tyre 3 keeps 80.00 from the catalogue although it is the
  // saved choice.
  EXPECT_THAT(sets[2], EndsWith("|80.00|Summer||3|3|1|0|41635|0"));
}

TEST_F(TyreCostsTest, AVehicleWithoutTyreDataTakesTheSavedTyres) {
  EXPECT_THAT(Rows(Get_COO_TyresForType, 2, "DE", "en", 0, 0, 1), IsEmpty());
  // The saved tyres are listed here even though ignore_stored is 1. Tyre 1 has its saved 55.00,
  // while tyre 4, saved at 0, takes the 70.00 of make 1. Each stands for both axles.
  EXPECT_THAT(Rows(Get_COO_TyresForType, 2, "DE", "en", 1, 8, 1),
              UnorderedElementsAre("6.00 x 15   ET 40.0|195/65 R15  91H|55.00|"
                                   "6.00 x 15   ET 40.0|195/65 R15  91H|55.00|"
                                   "Summer|both|1|1|1|0|41635|1",
                                   "6.00 x 15   ET 40.0|185/65 R15   H|70.00|"
                                   "6.00 x 15   ET 40.0|185/65 R15   H|70.00|"
                                   "Winter|both|4|4|0|1|41634|0"));
}

TEST_F(TyreCostsTest, CostsAreSharedBetweenTheSeasons) {
  // A cost is two tyres times the number of changes, the price and the share of the season. Summer
  // front is 2 * 2.5 * 80 * 0.60 = 240, and winter rear is 2 * 1.5 * 70 * 0.40 = 84.
  EXPECT_THAT(Rows(Get_COO_TyrePart, 1, "DE", "en", 2.5F, 1.5F, 0, 0, 1),
              ElementsAre("S front|Summer|205/55 R16 91H||2.50|80.00|60.00|240.00|0|2|1|0",
                          "S rear|Summer|225/50 R16 92H||1.50|100.00|60.00|180.00|0|6|1|0",
                          "W front|Winter|185/65 R15 H||2.50|70.00|40.00|140.00|0|4|0|1",
                          "W rear|Winter|185/65 R15 H||1.50|70.00|40.00|84.00|0|4|0|1"));
  // Package 99 has no tyre settings, so the prices of make 0 apply and one set runs the whole
  // year: 2 * 1 * 60.50 = 121. With 0 changes the rear row is still listed, at no cost.
  EXPECT_THAT(Rows(Get_COO_TyrePart, 1, "DE", "en", 1.0F, 0.0F, 0, 0, /*package_id=*/99),
              ElementsAre(HasSubstr("|1.00|60.50|100.00|121.00|"), HasSubstr("|100.00|0.00|")));
  EXPECT_EQ(Status(Get_COO_TyrePart, 1, "DE", "en", 1.0F, NAN, 0, 0, 1), VEXA_BAD_ARGUMENT);
}

// A country without tyre prices lists the type's sets at 0.00, but for the prices saved with the
// calculation, and none to select.
TEST_F(TyreCostsTest, ACountryWithoutPricesListsTheSetsAtNoPrice) {
  std::string prices;
  // Set 2 has the saved rear tyre of 111.00.
  for (const std::string& row : Rows(Get_COO_TyresForType, 1, "XX", "en", 0, 7, 1)) {
    // Fields 2 and 5 are the front and rear price, so five sets give ten numbers.
    const std::vector<std::string_view> field = Split(row, "|");
    Append(prices, "{} {} ", field[2], field[5]);
  }
  EXPECT_EQ(prices, "0.00 0.00 0.00 111.00 0.00 0.00 0.00 0.00 0.00 0.00 ");
  EXPECT_THAT(Rows(Get_COO_TyresForSelect, "XX", "en"), IsEmpty());
}

TEST_F(TyreCostsTest, TyresForSelectHaveARimAndAPriceOfNoMake) {
  // Tyre 6 also has a price of make 0, but without a width it has no rim to show. Tyres 2, 3 and 4
  // are priced for make 1 only.
  EXPECT_THAT(Rows(Get_COO_TyresForSelect, "DE", "en"),
              ElementsAre("5|All|205/60 R15|H|91|6.00|40.00|60.50|41633"));
}

}  // namespace
}  // namespace vexa
