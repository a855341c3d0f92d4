/*
 * Checks that packages and their five kinds of settings are stored, copied, replaced and removed,
 * and that the most specific make setting is found. Settings are mostly read back as one list of
 * rows, so a row that is missing, left over or in the wrong package shows in a single comparison.
 * Ids are given in order of insertion, and the expected rows count on that.
 */
#include "coo/store/package_queries.h"
#include "core/state.h"
#include "support/fixture.h"

namespace vexa {
namespace {

class StorePackagesTest : public HostTest {
 protected:
  StorePackagesTest() {
    Given(R"(
      [TB_TreeCountry] CountryID | Country
      1 | DE
      3 | GB
      [TB_Topic_ItemMp_TXT] ItemMpID | LangCode | TextStr
      100 | en | Oil
      100 | de | Öl)");
  }

  // Gives a new package one row of each kind. Neighbouring numbers differ so that swapped columns
  // are noticed, and AreFull expects exactly these values.
  static int AddFullPackage() {
    const int id = Number(Set_COO_Package, 7, "Basic", "DE");
    Set_COO_Pa_Setting(id, 1, 2, 3, 4, 5, 6, 7.25F);
    Set_COO_Pa_FuelPrice(id, 100, 5, 6, 12.5F);
    Set_COO_Pa_MakeSetting(id, 5, 6, 90, -1, 10);
    Set_COO_Pa_Intervall(id, 6, 5, 4, 3, 2, 1, "Wash", 19.9F, 2, "3", 8, 9);
    Set_COO_Pa_TyreSetting(id, 1, 2, 3, 4, 5, 6, 77);
    return id;
  }

  // The calls follow the order in which AreFull lists its rows. A package without settings gives
  // an empty list.
  static std::vector<std::string> Settings(int id) {
    return RowsOf(Text(Get_COO_Pa_Setting, id) + Text(Get_COO_Pa_FuelPrice, id, "en") +
                  Text(Get_COO_Pa_MakeSetting, id) + Text(Get_COO_Pa_Intervall, id) +
                  Text(Get_COO_Pa_TyreSetting, id));
  }

  // Only the service row has an id of its own. It is counted over all packages, so a copied
  // service has a different id from its source: 2 instead of 1.
  static auto AreFull(int interval_id) {
    return ElementsAre("1.00|2.00|3.00|4.00|5.00|6.00|7.25", "100|Oil|5|6|12.50",
                       "5|6|90.00|-1.00|10.00",
                       std::to_string(interval_id) + "|6|5|4|3|2|1|Wash|19.90|2.00|3|8|9",
                       "1.00|2.00|3.00|4.00|5.00|6.00|77");
  }
};

TEST_F(StorePackagesTest, CopyUnderTheSameNameGetsAllSettingsAndOutlivesItsSource) {
  EXPECT_EQ(AddFullPackage(), 1);
  // Package names may repeat. Package 2 would catch a copy that looked for its target by name and
  // put the settings there instead of in the new package 3.
  EXPECT_EQ(Number(Set_COO_Package, 7, "Basic", "DE"), 2);
  EXPECT_EQ(Copy_COO_Package(1, "Basic", 3), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Package, 7), ElementsAre("1|Basic|DE", "2|Basic|DE", "3|Basic|GB"));
  EXPECT_THAT(Settings(1), AreFull(1));
  EXPECT_THAT(Settings(2), IsEmpty());

  EXPECT_EQ(Del_COO_Package(1), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Package, 7), ElementsAre("2|Basic|DE", "3|Basic|GB"));
  EXPECT_THAT(Settings(1), IsEmpty());
  EXPECT_THAT(Settings(3), AreFull(2));
}

TEST_F(StorePackagesTest, CopyOfAMissingPackageChangesNothing) {
  // Package 50 has settings but no row of its own. A copy that went ahead regardless could leave
  // them under the latest package or under id 0, so both are checked.
  Set_COO_Pa_Setting(50, 1, 1, 1, 1, 1, 1, 1);
  const int last = Number(Set_COO_Package, 7, "Basic", "DE");
  EXPECT_EQ(Copy_COO_Package(50, "Basic", 1), VEXA_OK);
  EXPECT_EQ(Rows(Get_COO_Package, 7).size(), 1);
  EXPECT_THAT(Settings(last), IsEmpty());
  EXPECT_THAT(Settings(0), IsEmpty());
}

TEST_F(StorePackagesTest, SettingsAreReplacedButServicesAddUp) {
  const int id = AddFullPackage();
  EXPECT_EQ(Set_COO_Pa_Setting(id, 0, 0, 0, 0, 0, 0, 9), VEXA_OK);
  EXPECT_EQ(Set_COO_Pa_FuelPrice(id, 100, 5, 6, 9), VEXA_OK);
  EXPECT_EQ(Set_COO_Pa_MakeSetting(id, 5, 6, 0, 0, 9), VEXA_OK);
  // Repeating a service word for word adds a second row, with id 2; the four other kinds keep one
  // row per key.
  EXPECT_EQ(Set_COO_Pa_Intervall(id, 6, 5, 4, 3, 2, 1, "Wash", 19.9F, 2, "3", 8, 9), VEXA_OK);
  EXPECT_EQ(Set_COO_Pa_TyreSetting(id, 0, 0, 0, 0, 0, 0, 9), VEXA_OK);
  EXPECT_THAT(Settings(id), ElementsAre(EndsWith("|9.00"), EndsWith("|9.00"), EndsWith("|9.00"),
                                        StartsWith("1|6"), StartsWith("2|6"), EndsWith("|9")));

  EXPECT_EQ(Del_COO_Pa_Setting(id), VEXA_OK);
  EXPECT_EQ(Del_COO_Pa_FuelPrice1(id), VEXA_OK);
  EXPECT_EQ(Del_COO_Pa_MakeSetting1(id), VEXA_OK);
  EXPECT_EQ(Del_COO_Pa_TyreSetting(id), VEXA_OK);
  EXPECT_EQ(Del_COO_Pa_Intervall(id, 1), VEXA_OK);
  // Service 2 belongs to package 1, so asking for it under package 2 succeeds but removes nothing.
  EXPECT_EQ(Del_COO_Pa_Intervall(id + 1, 2), VEXA_OK);
  EXPECT_THAT(Settings(id), ElementsAre(StartsWith("2|6")));
  EXPECT_EQ(Del_COO_Pa_Intervall1(id), VEXA_OK);
  EXPECT_THAT(Settings(id), IsEmpty());
}

TEST_F(StorePackagesTest, PricesAndTermsAreRemovedByMakeOrByRange) {
  for (const int make : {4, 5}) {
    for (const int range : {0, 6}) {
      Set_COO_Pa_FuelPrice(1, 100, make, range, 1);
      Set_COO_Pa_MakeSetting(1, make, range, 1, 1, 1);
    }
  }
  // Item 101 has no text in any language and must still be listed, with an empty name.
  Set_COO_Pa_FuelPrice(1, 101, 4, 0, 2);
  // Without a range, every range of make 4 goes, but for item 100 only. With a range, make and
  // range must both fit, so make 5 with range 0 stays.
  Del_COO_Pa_FuelPrice(1, 100, 4);
  Del_COO_Pa_FuelPrice2(1, 100, 5, 6);
  Del_COO_Pa_MakeSetting(1, 4);
  Del_COO_Pa_MakeSetting2(1, 5, 6);
  EXPECT_THAT(Rows(Get_COO_Pa_MakeSetting, 1), ElementsAre("5|0|1.00|1.00|1.00"));
  EXPECT_THAT(Rows(Get_COO_Pa_FuelPrice, 1, "en"),
              UnorderedElementsAre("100|Oil|5|0|1.00", "101||4|0|2.00"));
  EXPECT_THAT(Text(Get_COO_Pa_FuelPrice, 1, "de"), HasSubstr("Öl"));
}

TEST_F(StorePackagesTest, MostSpecificMakeSettingThatIsSetWins) {
  // For work cost and discount, -1 means not set and the search goes on; for the addition it is a
  // value like any other. The range row ranks above the make row, which ranks above 0|0. Make 7
  // with range 3 thus takes 60 from the make row, as the range row has -1 there, but 8 and 3 from
  // the range row.
  Set_COO_Pa_MakeSetting(1, 0, 0, 50, 5, 1);
  Set_COO_Pa_MakeSetting(1, 7, 0, 60, -1, -1);
  Set_COO_Pa_MakeSetting(1, 0, 3, -1, 8, 3);
  const struct {
    int package, make, range;
    const char *work_cost, *discount, *addition;
  } cases[] = {{1, 8, 9, "50", "5", "1"},
               {1, 7, 9, "60", "5", "-1"},
               {1, 7, 3, "60", "8", "3"},
               {2, 7, 3, "", "", ""}};
  for (const auto& c : cases) {
    const auto value = [&](auto query) {
      return g_VexaData.GetSingleValue(query(c.package, c.make, c.range), Source::kCoo);
    };
    EXPECT_EQ(value(Get_COO_Pa_Ma_WorkCost_Query), c.work_cost);
    EXPECT_EQ(value(Get_COO_Pa_Ma_PartDiscount_Query), c.discount);
    EXPECT_EQ(value(Get_COO_Pa_Ma_IntAddition_Query), c.addition);
  }
}

}  // namespace
}  // namespace vexa
