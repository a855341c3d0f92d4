/*
 * Checks how companies, groups, users, currency rates and LT items are stored, changed, listed and
 * removed. The tests add rows through the Set_ functions, or straight into the tables with Given,
 * and read them back through the Get_ functions. The ids that Number returns are compared with
 * fixed values, so the order of the Set_ calls within a test matters. Removals are checked from
 * both sides: what must be gone and what must stay.
 */
#include "coo/store/company_setting_queries.h"
#include "coo/store/store.h"
#include "support/fixture.h"

namespace vexa {
namespace {

class StoreOrganisationTest : public HostTest {
 protected:
  StoreOrganisationTest() {
    // Country 2 has a name in German only, and country 4 is named although its code is --. The
    // currency list is read in English and must leave out both.
    Given(R"(
      [TB_TreeCountry] CountryID | Country
      1 | DE
      2 | CH
      3 | GB
      4 | --
      [TB_TreeCountry_TXT] CountryID | LangCode | CountryName
      1 | en | Germany
      2 | de | Schweiz
      3 | en | Britain
      4 | en | Anywhere)");
  }
};

TEST_F(StoreOrganisationTest, CompanyIsAddedOnceChangedAndRemovedAlone) {
  EXPECT_EQ(Number(Set_COO_Company, "Other", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(Number(Set_COO_Company, "Fleet", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), 2);
  // Company names match without regard to case. FLEET finds row 2 and returns its id, and the
  // zeros of this call are dropped: the row keeps 1 to 10.
  EXPECT_EQ(Number(Set_COO_Company, "FLEET", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 2);
  EXPECT_THAT(Rows(Get_COO_Company, "Fleet"), ElementsAre("2|Fleet|1|2|3|4|5|6|7|8|9|10"));

  EXPECT_EQ(Upd_COO_Company("Fleet", 10, 9, 8, 7, 6, 5, 4, 3, 2, 1), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Company, "Fleet"), ElementsAre("2|Fleet|10|9|8|7|6|5|4|3|2|1"));

  // This group belongs to company 2, which is removed next. Removing a company does not take its
  // groups, so id 2 must not be given out again: a new company 2 would start with Sales in it.
  Number(Set_COO_Group, 2, "Sales", 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Del_COO_Company("Fleet"), VEXA_OK);
  // Removing a name that is already gone also counts as success.
  EXPECT_EQ(Del_COO_Company("Fleet"), VEXA_OK);
  EXPECT_EQ(Text(Get_COO_Company, "Fleet"), "");
  EXPECT_THAT(Rows(Get_COO_Company, "Other"), ElementsAre("1|Other|0|0|0|0|0|0|0|0|0|0"));
  EXPECT_EQ(Rows(Get_COO_Group, 2).size(), 1);
  // A new company must not inherit what the removed one left behind.
  EXPECT_EQ(Number(Set_COO_Company, "Fleet", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 3);
}

TEST_F(StoreOrganisationTest, GroupNamesAreUniqueWithinTheirCompany) {
  EXPECT_EQ(Number(Set_COO_Group, 7, "Sales", 1, 2, 3, 4, 5, 6), 1);
  EXPECT_EQ(Number(Set_COO_Group, 7, "Sales", 0, 0, 0, 0, 0, 0), 1);
  // The key is the company together with the name: Sales in company 7 stays 1, while Sales in
  // company 8 is a new group, 2. Neither company has a row of its own, and none is needed.
  EXPECT_EQ(Number(Set_COO_Group, 8, "Sales", 0, 0, 0, 0, 0, 0), 2);
  EXPECT_EQ(Number(Set_COO_Group, 7, "Admin", 0, 0, 0, 0, 0, 0), 3);
  EXPECT_EQ(Upd_COO_Group(3, 6, 5, 4, 3, 2, 1), VEXA_OK);
  // Group 2 shows that the update of group 3 did not touch its neighbours.
  EXPECT_THAT(Rows(Get_COO_GroupByID, 2), ElementsAre("2|Sales|0|0|0|0|0|0"));
  Number(Set_COO_Users, 1, 7, "ann", "en", "DE", "DE");
  EXPECT_THAT(Rows(Get_COO_Group, 7), ElementsAre("1|Sales|1|2|3|4|5|6", "3|Admin|6|5|4|3|2|1"));

  EXPECT_EQ(Del_COO_Group(1), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Group, 7), ElementsAre(StartsWith("3|")));
  // The user of the removed group is kept and can still be listed under the old group id.
  EXPECT_EQ(Rows(Get_COO_Users, 1).size(), 1);
}

TEST_F(StoreOrganisationTest, UserNamesAreUniqueWithinTheirCompany) {
  // The six settings of group 20 have different numbers, so a swapped column in the row of
  // Get_COO_User is noticed.
  Given(Source::kCoo, R"(
    [TB_COO_Company] CompanyID | Company
    7 | Fleet
    [TB_COO_Group CompanyID=7] GroupID | UseTyres | ChangeWearParts | ShowDetails | UseWearParts | EnableExport | EnablePackage
    20 | 11 | 12 | 13 | 14 | 15 | 16)");
  EXPECT_EQ(Number(Set_COO_Users, 20, 7, "ann", "en", "DE", "GB"), 1);
  EXPECT_EQ(Number(Set_COO_Users, 20, 7, "ann", "de", "CH", "CH"), 1);
  // The same name in the same company but in another group is refused with 0. Within the same
  // group the call returns the id of the stored user, whose language and countries stay as they
  // were.
  EXPECT_EQ(Number(Set_COO_Users, 21, 7, "ann", "de", "CH", "CH"), 0);
  EXPECT_EQ(Number(Set_COO_Users, 30, 8, "ann", "de", "CH", "CH"), 2);
  EXPECT_THAT(Rows(Get_COO_User, "ann", "Fleet"),
              ElementsAre("1|en|DE|GB|11|12|13|14|15|16|7|20|ann|Fleet"));
  EXPECT_THAT(Rows(Get_COO_User, "ann", "Other"), IsEmpty());

  // A country code that is not in TB_TreeCountry is accepted, but it reads back as an empty field.
  EXPECT_EQ(Upd_COO_Users(2, "fr", "GB", "unknown"), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Users, 20), ElementsAre("1|ann|en|DE|GB"));
  EXPECT_THAT(Rows(Get_COO_Users, 30), ElementsAre("2|ann|fr|GB|"));
}

TEST_F(StoreOrganisationTest, RemovingAUserTakesOnlyTheirCalculationsAndHistory) {
  for (const char* name : {"ann", "bob"}) {
    const int user = Number(Set_COO_Users, 1, 1, name, "en", "DE", "DE");
    Number(Set_COO_Calculation, 99, 0, 0, 0, "DE", "", "");  // keeps the two kinds of id apart
    const int calc = Number(Set_COO_Calculation, user, 0, 0, 0, "DE", "", "");
    Set_COO_Calc_Intervall(calc, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0);
    Set_COO_Calc_ServiceFlat(calc, 1, 0, 0, 0, 0, 0, 0, 0);
    Set_COO_Calc_TyrePrices(calc, 1, 1, 1, 1, 1);
    Set_COO_Calc_PartPrices(calc, 1, 1, 1, 1);
    Number(Set_COO_History, user, "entry", "2024-01-01", "data");
  }
  EXPECT_EQ(Del_COO_Users(1), VEXA_OK);

  EXPECT_THAT(Rows(Get_COO_Users, 1), ElementsAre(StartsWith("2|bob")));
  for (const int user : {1, 2}) {
    // Each pass stores a calculation for user 99 first, so ann has calculation 2 and bob has 4.
    // left is 0 for ann, who was removed, and 1 for bob.
    const size_t left = user - 1;
    const int calc = 2 * user;
    EXPECT_EQ(Rows(Get_COO_Calculation, user, calc).size(), left);
    EXPECT_EQ(Rows(Get_COO_HistoryForUser, user).size(), left);
    for (const auto list : {Get_COO_Calc_Intervall, Get_COO_Calc_ServiceFlat,
                            Get_COO_Calc_TyrePrices, Get_COO_Calc_PartPrices})
      EXPECT_EQ(Rows(list, calc).size(), left);
  }
}

TEST_F(StoreOrganisationTest, RatesAreReplacedAndListedWithTheNamesOfTheirCountries) {
  for (const char* country : {"DE", "CH", "GB", "--"}) Set_COO_Currency(7, country, 1);
  Set_COO_Currency(8, "DE", 2);
  EXPECT_EQ(Set_COO_Currency(7, "GB", 0.85678F), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Currency, 7, "en"),
              UnorderedElementsAre("DE|Germany|1.00000", "GB|Britain|0.85678"));

  // Currency1 removes the rate of one country and Currency those of the whole company. Company 8
  // must keep its rate through both.
  EXPECT_EQ(Del_COO_Currency1(7, "DE"), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Currency, 7, "en"), ElementsAre(StartsWith("GB")));
  EXPECT_EQ(Del_COO_Currency(7), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Currency, 7, "en"), IsEmpty());
  EXPECT_THAT(Rows(Get_COO_Currency, 8, "en"), ElementsAre("DE|Germany|2.00000"));
}

TEST_F(StoreOrganisationTest, RateOfZeroCountsAsNoRate) {
  Set_COO_Currency(7, "DE", 0);
  Set_COO_Currency(7, "CH", 4);
  Set_COO_Currency(7, "GB", 0.5F);
  const auto rates = [](int source, int target) {
    return ListStore(Get_COO_Cu_ExchangeRate_Query(7, source, target), {2 * kTextField});
  };
  // The first field is 1 divided by the source rate, the second is the target rate as stored: CH
  // at 4 and GB at 0.5 give 0.25 and 0.5.
  EXPECT_EQ(rates(2, 3), "0.25\t0.5\t\n");
  // DE has a rate of 0, which has no inverse. Its field stays empty, just as for country 9, which
  // has no rate at all.
  EXPECT_EQ(rates(1, 3), "\t0.5\t\n");
  EXPECT_EQ(rates(9, 3), "\t0.5\t\n");
  EXPECT_EQ(rates(2, 1), "0.25\t\t\n");
  EXPECT_EQ(rates(2, 9), "0.25\t\t\n");
}

TEST_F(StoreOrganisationTest, CompanyWideItemRowMarksAndUnmarksItsWholeGroup) {
  Given(Source::kCoo, "[TB_COO_Co_LT_Items] CompanyID | VK_ID \n 7 | 2 \n 8 | 1");
  const std::string other_group = "2|0|0|0|0|0|0|100.00";
  Set_COO_LT_Items(7, 1, 5, 6, 9, 1, 1, 0, 1);
  // Same make, range and type as the line above, so this replaces that row instead of adding one.
  Set_COO_LT_Items(7, 1, 5, 6, 9, 30000, 24, 0, 80.5F);
  Set_COO_LT_Items(7, 1, 5, 0, 0, 0, 0, 1, 0);
  // Make 0 with range -1 is the company-wide row of the group, here VK_ID 1. Stored with its mark,
  // the last field but one, at 0, it leaves the marks of other rows alone: 5|0|0 keeps its 1.
  Set_COO_LT_Items(7, 1, 0, -1, 0, 0, 0, 0, 0);
  EXPECT_THAT(Rows(Get_COO_LT_Items, 7),
              UnorderedElementsAre("1|5|6|9|30000|24|0|80.50", "1|5|0|0|0|0|1|0.00",
                                   "1|0|-1|0|0|0|0|0.00", other_group));

  // Now the mark is 1 and spreads to 5|6|9, which was stored with 0. Its other values stay, and so
  // does the group with VK_ID 2.
  EXPECT_EQ(Set_COO_LT_Items(7, 1, 0, -1, 0, 0, 0, 1, 0), VEXA_OK);
  EXPECT_EQ(Del_COO_LT_Items1(7, 1, 5, 0, 0), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_LT_Items, 7),
              UnorderedElementsAre("1|5|6|9|30000|24|1|80.50", "1|0|-1|0|0|0|1|0.00", other_group));

  // Removing the company-wide row takes the mark back from the rest of the group.
  EXPECT_EQ(Del_COO_LT_Items1(7, 1, 0, -1, 0), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_LT_Items, 7),
              UnorderedElementsAre("1|5|6|9|30000|24|0|80.50", other_group));

  EXPECT_EQ(Del_COO_LT_Items(7), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_LT_Items, 7), IsEmpty());
  EXPECT_THAT(Rows(Get_COO_LT_Items, 8), ElementsAre("1|0|0|0|0|0|0|100.00"));
}

TEST_F(StoreOrganisationTest, ItemsOfAVehicleComeMostSpecificFirst) {
  // The vehicle is make 5, range 6, type 9. A 0 fits any value and make -1 fits too, while make 4,
  // range 4 and type 4 rule out their rows. Within a VK_ID, a row for the type comes first, then
  // range, then make, then make -1, which is stored first here so that insertion order cannot
  // pass.
  Given(Source::kCoo, R"(
    [TB_COO_Co_LT_Items CompanyID=7] VK_ID | MakeID | RangeID | TypeID
    1 | -1 |  0 | 0
    1 |  0 |  0 | 9
    1 |  0 |  6 | 0
    1 |  5 |  0 | 0
    1 |  4 |  0 | 0
    1 |  5 |  4 | 0
    1 |  5 |  6 | 4
    2 |  5 |  6 | 9)");
  EXPECT_THAT(RowsOf(ListStore(Get_COO_Lt_ItemsForCalc_Query(7, 5, 6, 9), {4 * kIntField})),
              ElementsAre("1|0|0|9", "1|0|6|0", "1|5|0|0", "1|-1|0|0", "2|5|6|9"));
}

}  // namespace
}  // namespace vexa
