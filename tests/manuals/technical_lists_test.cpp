/*
 * Checks the lists and flags of technical manuals: groups, sub-groups, items, manuals, maintenance
 * items, works, manufacturers and hotspots. The fixture fills the shared manual data and shows
 * four main groups for module 1; tests add the rows they need before they call an export. The same
 * data serves different types, countries and languages, so one test often calls an export again
 * with one argument changed. ElementsAre also fixes the order of the rows.
 */
#include "manuals/list_world.h"

namespace vexa {
namespace {

class TechnicalListTest : public ManualListTest {
 protected:
  TechnicalListTest() {
    GivenManuals(Source::kDat);
    Given(R"(
        [TB_Topic_VisibleForModul ModulID=1] MGID
        1
        2
        3
        4
    )");
  }
};

TEST_F(TechnicalListTest, FlagsFollowTheCountry) {
  // Type 8 has a Type_TM but no Type_aTM, type 7 the reverse, so the two together show which
  // column decides. The restriction row takes type 7 away from country 2, which is AT in the calls
  // below.
  Given(R"(
      [TB_Vehicle_Data] Type_ID | Type_TM | Type_aTM | Type_WD | Type_SOS
      7 | 0 | 1 | 2 | 3
      8 | 2 | 0 | 0 | 0
      [TB_TreeRestriction] TypeID | CountryID | Exclude
      7 | 2 | 1
  )");
  EXPECT_EQ(Number(GetTmHasVehicle, 7), 1);
  EXPECT_EQ(Number(GetTmHasVehicle, 8), 0);
  EXPECT_EQ(Number(GetTmVehicleHasWiringDiagram, 7), 1);
  // The wiring call hands back the stored 2, while the SOS flag turns the stored 3 into 1.
  EXPECT_EQ(Number(GetWdHasVehicleInt, 7, "DE"), 2);
  EXPECT_EQ(Number(GetSOSHasVehicle, 7, "DE"), 1);
  EXPECT_EQ(Number(GetSOSHasVehicle, 8, "DE"), 0);

  EXPECT_EQ(Number(GetTmVehicleHasWiringDiagramInt, 7, "AT"), 0);
  EXPECT_EQ(Number(GetSOSHasVehicle, 7, "AT"), 0);
  // For an excluded country these two calls succeed without writing to the result, so a caller
  // must set its variable beforehand; 77 would be overwritten otherwise. A null result pointer is
  // a failure.
  for (const auto call : {GetTmHasVehicleInt, GetWdHasVehicleInt}) {
    int untouched = 77;
    EXPECT_EQ(call(7, "AT", &untouched), VEXA_OK);
    EXPECT_EQ(untouched, 77);
    EXPECT_EQ(call(7, "DE", nullptr), VEXA_FAILED);
  }
}

TEST_F(TechnicalListTest, GroupsNeedAManualAndMustBeShown) {
  EXPECT_THAT(Rows(GetTmMainGroups, 7, "en"), ElementsAre("2|Brakes|", "1|Engine|engine.png"));
  // The restriction is per country: Brakes is there for DE and gone for AT, and the flag for group
  // 2 below agrees with that.
  EXPECT_THAT(Rows(GetTmMainGroupsInt, 7, "en", "AT"), ElementsAre("1|Engine|engine.png"));
  EXPECT_THAT(Rows(GetTmMainGroups, 7, "fr"), IsEmpty());
  EXPECT_THAT(Rows(GetTmSubGroupsInt1, 7, "en", "DE"),
              ElementsAre("1|2|10|Belts|belts.png", "2|1|20|Discs|"));
  EXPECT_THAT(Rows(GetTmSubGroups, 8, 1, "en"), ElementsAre("11|Cooling|"));
  EXPECT_THAT(Rows(GetTmSubGroups, 7, 3, "en"), ElementsAre("25|Keys|"));
  EXPECT_THAT(Rows(GetTmSubGroups, 7, 4, "en"), IsEmpty());

  // This flag does not follow from the lists above: group 3 has sub-group 25 but gives 0, while
  // group 4 has no sub-groups in the list but gives 1.
  EXPECT_EQ(Number(GetTmVehicleHasMaingroup, 7, "DE", 2), 1);
  EXPECT_EQ(Number(GetTmVehicleHasMaingroup, 7, "AT", 2), 0);
  EXPECT_EQ(Number(GetTmVehicleHasMaingroup, 7, "DE", 3), 0);
  EXPECT_EQ(Number(GetTmVehicleHasMaingroup, 7, "DE", 4), 1);
}

TEST_F(TechnicalListTest, ATypeManualHidesTheAutoTypeManualOfItsQualifier) {
  // The belt has two manuals under "twelve", 42 and 92. Manual 42 belongs to the type itself and
  // hides 92, whereas 91 stays because no type manual of the belt has the qualifier "two".
  EXPECT_THAT(Rows(GetTmItems, 7, 10, "en"),
              ElementsAre("Pulley|two|43", "Belt|two|91", "Belt|twelve|42", "Belt|thirty|41"));
  EXPECT_THAT(Rows(GetTmItemsInt1, 7, "en", "DE"),
              ElementsAre("10|1|43|Pulley|two", "10|2|91|Belt|two", "10|2|42|Belt|twelve",
                          "10|2|41|Belt|thirty", "20|1|93|Disc|more"));
  // Sub-group 0 stands for all sub-groups, which gives the same five rows as the call above.
  EXPECT_EQ(Rows(GetTmItems, 7, 0, "en").size(), 5u);
  EXPECT_THAT(Rows(GetTmManuals, 7, 100, "en"), ElementsAre("42|twelve", "41|thirty", "91|two"));
  EXPECT_THAT(Rows(GetTmManualsInt1, 7, 200, "en", "DE"), ElementsAre("93|more|31"));
  EXPECT_THAT(Rows(GetTmManualsInt, 7, 200, "en", "AT"), IsEmpty());
}

TEST_F(TechnicalListTest, TwoItemsThatGiveTheSameRowAreListedOnce) {
  // Item 111 differs from the pump already in sub-group 11 by its id alone. The id is not part of
  // the row, so both items come to "Pump|two|46" and must be merged.
  Given(R"(
      [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
      11 | 111 | 1
      [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
      111 | Pump
      [TB_TM_TypeManuals] Type_ID | ItemMpID | QualColID | ManualID
      8 | 111 | 2 | 46
  )");
  EXPECT_THAT(Rows(GetTmItems, 8, 11, "en"), ElementsAre("Pump|two|46"));
}

TEST_F(TechnicalListTest, AnEmptyListHintsAtOtherLanguages) {
  // Type 7 has manuals in these sub-groups, though none in French, so a single row with manual id
  // 0 carries the hint.
  for (const int sub_group : {10, 20}) {
    EXPECT_THAT(Rows(GetTmItems, 7, sub_group, "fr"),
                ElementsAre("Manuals availible in another language||0"));
    EXPECT_THAT(Rows(GetTmItemsWithManufacturer, 7, sub_group, "fr", "DE"),
                ElementsAre("Manuals available in another language||0"));
  }
  EXPECT_THAT(Rows(GetTmItemsInt1, 7, "fr", "DE"),
              ElementsAre("0|0|0|Manuals availible in another language|"));
  // These sub-groups have no technical manual for type 7 in any language, so there is nothing to
  // hint at and the list stays empty.
  for (const int sub_group : {11, 30}) {
    EXPECT_THAT(Rows(GetTmItems, 7, sub_group, "en"), IsEmpty());
    EXPECT_THAT(Rows(GetTmItemsWithManufacturer, 7, sub_group, "en", "DE"), IsEmpty());
  }
  EXPECT_THAT(Rows(GetTmItemsInt1, 9, "en", "DE"), IsEmpty());
}

TEST_F(TechnicalListTest, ManualsAreListedForEachManufacturer) {
  Given(R"(
      [TB_Topic_ItemMpManufacturer] ItemMpID | ManufacturerID
      100 | 3
      100 | 8
      [TB_TM_AutoTypeManuals Class_ID=1] ItemMpID | QualColID | ManualID
      101 | 31 | 43
      101 | 2  | 143
  )");
  const auto items = Rows(GetTmItemsWithManufacturer, 7, 10, "en", "DE");
  // Two manufacturers of the belt double its three manuals to six rows, and the pulley, which has
  // none, gets one row with 0. The order of the two manufacturers is left open, hence the prefixes
  // here and the separate check for 3 and 8.
  EXPECT_THAT(items, ElementsAre(StartsWith("Belt|two|91|"), StartsWith("Belt|two|91|"),
                                 StartsWith("Belt|twelve|42|"), StartsWith("Belt|twelve|42|"),
                                 StartsWith("Belt|thirty|41|"), StartsWith("Belt|thirty|41|"),
                                 "Pulley|two|43|0"));
  EXPECT_THAT(items, testing::IsSupersetOf({"Belt|two|91|3", "Belt|two|91|8"}));

  // Manual 43 is now stored under qualifier 31 as well but keeps its "two", and 143 is not hidden
  // by it. Without a manufacturer the last column is empty here, not 0 as in the item list.
  EXPECT_THAT(Rows(GetTmManualsWithManufacturer, 7, 101, "en", "DE"),
              ElementsAre("43|two|", "143|two|"));
  EXPECT_THAT(Rows(GetTmManualsWithManufacturer, 7, 100, "en", "DE"),
              testing::IsSupersetOf({"41|thirty|3", "41|thirty|8", "92|twelve|8"}));
  EXPECT_THAT(Rows(GetTmManualsWithManufacturer, 7, 300, "en", "DE"), IsEmpty());
}

TEST_F(TechnicalListTest, MaintenanceManualsAreMergedByItemAndQualifier) {
  Given(R"(
      [TB_MD_AssocItems] ItemMpID
      100
      200
      250
      [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
      11 | 250 | 5
      11 | 200 | 6
      [TB_TM_AutoTypeManuals Class_ID=1] ItemMpID | QualColID | ManualID
      250 | 12 | 94
  )");
  // The pulley is absent because TB_MD_AssocItems does not name it. The repeated row of manual 44
  // belongs to the expected result, while 94 of the same item comes once.
  EXPECT_THAT(
      Rows(GetTmMdItems, 7, "en"),
      ElementsAre("100|Belt|two|91", "100|Belt|twelve|42", "100|Belt|thirty|41", "200|Disc|more|93",
                  "250|Key|two|44", "250|Key|two|44", "250|Key|twelve|94"));
}

TEST_F(TechnicalListTest, WorksLeadToTheItemsThatHaveAManual) {
  Given(R"(
      [TB_LT_LT] WorkID | TypeID | ItemMpID | KorID
      1 | 7 | 500 | 2
      2 | 7 | 501 | 2
      3 | 8 | 500 | 2
      [TB_Topic_ItemLT_ItemTM] LtItemMpID | KorID | TmItemMpID
      500 | 2 | 101
      500 | 2 | 110
      500 | 3 | 100
      501 | 2 | 200
  )");
  // The answer follows the order of the works and keeps repeats. Work 2 leads through item 501 to
  // 200; work 1 leads through item 500 with KorID 2 to 101 and 110, of which 110 has no manual and
  // drops out. Item 100 hangs on KorID 3 and is not reached.
  int works[] = {2, 1, 2};
  EXPECT_THAT(Rows(GetTmItemsEx, works, 3, "en"),
              ElementsAre("200|Disc", "101|Pulley", "200|Disc"));
  works[0] = 3;  // Its type has a manual, but neither build date nor fuel.
  EXPECT_THAT(Rows(GetTmItemsEx, works, 3, "en"), ElementsAre("101|Pulley", "200|Disc"));
  EXPECT_THAT(Rows(GetTmItemsExInt, works, 3, "en", "AT"), ElementsAre("101|Pulley"));
  // A quote in the language must not break the statement: the items are still found, just without
  // a text.
  EXPECT_THAT(Rows(GetTmItemsEx, works, 3, "e'"), ElementsAre("101|", "200|"));
  EXPECT_THAT(Rows(GetTmItemsEx, nullptr, 0, "en"), IsEmpty());
}

TEST_F(TechnicalListTest, LooksUpManufacturersLanguagesAndHotspots) {
  Given(R"(
      [TB_Topic_Manufacturer] ManufacturerID | ManufacturerName
      3 | Beltco
      [TB_TM_ManualLanguages] ManualID | LangCode
      41 | en
      41 | fr
      42 | de
      [TB_TM_HotspotGenArt] Picture | HotspotID | GenArtNr | GenKritNr | GenKritValue
      Belt.png | 1 | 306 | 100 | VA
      Belt.png | 2 | 307 | 0   |
  )");
  EXPECT_THAT(Rows(GetItemManufacturers), ElementsAre("3|Beltco"));
  EXPECT_THAT(Rows(GetTmAvailableLanguagesForManual, 41), UnorderedElementsAre("en", "fr"));
  EXPECT_THAT(Rows(GetTmHotGenArt, "Belt.png", 1), ElementsAre("306|100|VA"));
  // The name of the picture is compared with its case.
  EXPECT_THAT(Rows(GetTmHotGenArt, "belt.png", 1), IsEmpty());
}

}  // namespace
}  // namespace vexa
