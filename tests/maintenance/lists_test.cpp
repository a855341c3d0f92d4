/*
 * Checks the maintenance lookups: flags of a vehicle, manufacturer manuals, article searches, and
 * the lists of services and add-ons. Both fixtures build on LabourTest; ServiceListsTest adds
 * works whose body, country and flags decide which list they enter. Its tests then narrow the
 * lists by body and country, join adjustment values to an add-on, and search by part number,
 * position or running cost.
 */
#include "support/labour_fixture.h"

namespace vexa {
namespace {

using MaintenanceLookupsTest = LabourTest;

TEST_F(MaintenanceLookupsTest, EachModuleHasItsFlagWhereTheTypeIsSold) {
  Given(R"(
      [TB_Vehicle_Data] Type_ID | Type_LT | Type_MD | Type_MA | Type_MT
      1 | 2 | 1 | 0 | 0
      2 | 0 | 3 | 1 | 0
      3 | 0 | 0 | 0 | 1
      [TB_TreeRestriction] TypeID | CountryID | Exclude
      1 | 2 | 1
      2 | 1 | 0
  )");
  const auto flags = [](int type_id) {
    return std::vector{Number(GetLtHasVehicle, type_id), Number(GetMdHasVehicle, type_id),
                       Number(GetMdHasAdData, type_id), Number(GetMdHasTmData, type_id)};
  };
  // The flags follow the order LT, MD, MA, MT of the columns, and any of the stored numbers 1, 2
  // and 3 counts as 1. Type 4 has no row and gives zeros, whereas type 0 is refused as a bad id.
  EXPECT_THAT(flags(1), ElementsAre(1, 1, 0, 0));
  EXPECT_THAT(flags(2), ElementsAre(0, 1, 1, 0));
  EXPECT_THAT(flags(3), ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(flags(4), ElementsAre(0, 0, 0, 0));
  // Type 1 is excluded in country 2, and type 2 is limited to country 1, so both rules lead to 0
  // in AT.
  EXPECT_EQ(Number(GetLtHasVehicleInt, 1, "AT"), 0);
  EXPECT_EQ(Number(GetMdHasVehicleInt, 2, "AT"), 0);
  int has_data = 0;
  EXPECT_EQ(GetMdHasVehicle(0, &has_data), VEXA_BAD_ID);
}

TEST_F(MaintenanceLookupsTest, ManufacturerInformation) {
  Given(R"(
      [TB_Application_Parameter] Parameter | ParameterValue
      HerstInfoItemMpID | 40
      [TB_TM_TypeManuals] Type_ID | ItemMpID | ManualID | QualColID
      1 |  7 | 1 | 0
      1 | 40 | 2 | 8
      1 | 40 | 3 | 0
      2 | 40 | 4 | 8
  )");
  // The parameter names item 40, so manual 1 of item 7 is ignored. The single id is that of the
  // manual with qualifier 0; type 2 has a manual for qualifier 8 alone and gets 0, while the list
  // below shows qualified manuals too.
  EXPECT_EQ(Number(GetMdMakeInfoId, 1), 3);
  EXPECT_EQ(Number(GetMdMakeInfoId, 2), 0);
  EXPECT_THAT(Rows(GetMdMakeInfo, 1, "en"), UnorderedElementsAre("2|turbo", "3|any"));
}

TEST_F(MaintenanceLookupsTest, TheFieldActionCountsOnlyInThePlanItself) {
  Given(R"(
      [TB_MD_WorkAddOn] WorkID | ManualID
      1 | 1
      2 | 2
      [TB_TM_Panels Panel=1] ManualID | Field | BlockID
      1 | 1 | 1
      2 | 1 | 2
      2 | 2 | 1
      [TB_TM_BlockContent KindOfContentID=2] BlockID | ContentID
      1 | 5
      1 | 5
      2 | 6
      [TB_TM_Texts] TmTextID | TextID
      5 | 39949
      6 | 1
  )");
  // Text 39949 is in block 1, which manual 1 has in field 1 and manual 2 in field 2. The 0 for
  // manual 2 shows that field 2 does not count. The block holds the text twice, yet the answer
  // stays 1.
  EXPECT_EQ(Number(GetMdManualHTMLHasFieldAction, -1), 1);
  EXPECT_EQ(Number(GetMdManualHTMLHasFieldAction, 2), 0);
}

TEST_F(MaintenanceLookupsTest, ArticleSearchesWidenUntilTheyFind) {
  Given(R"(
      [TB_ItemMpID_GenArt GenArtNr=5] ItemMpID | GenKritNr | GenKritValue
      10 | 1 | f
      20 | 1 | r
      30 | 0 | f
      [TB_LT_LT] WorkID | TypeID | ItemMpID | KorID
      1 | 1 | 20 | 7
      2 | 1 | 20 | 7
      3 | 1 | 30 | 3
      4 | 2 | 10 | 7
  )");
  EXPECT_THAT(Rows(GetMdItemForGenArt, 5, 1, "F"), ElementsAre("10"));
  // No item has the value x, so the search falls back to the items with criterion 1, whatever
  // their value. Criterion 0 sets no filter at all.
  EXPECT_THAT(Rows(GetMdItemForGenArt, 5, 1, "x"), ElementsAre("10", "20"));
  EXPECT_THAT(Rows(GetMdItemForGenArt, 5, 0, "f"), ElementsAre("10", "20", "30"));
  // Item 10 fits best but has no work for type 1, so the search widens and finds item 20, given
  // once although two works use it. Criterion 2 below fits nothing and widens to the whole
  // article.
  EXPECT_THAT(Rows(GetItemsForGenArt1, 1, 5, 1, "f"), ElementsAre("20|7"));
  EXPECT_THAT(Rows(GetItemsForGenArt1, 1, 5, 2, ""), ElementsAre("20|7", "30|3"));

  ASSERT_EQ(SetFieldSeparator(";"), VEXA_OK);
  // Finding nothing gives a row of zeros, not an empty text. This call ends its field with a tab
  // whatever separator is set, while the next one uses the semicolon.
  EXPECT_EQ(Text(GetMdItemForGenArt, 6, 1, "f"), "0\t\n");
  EXPECT_EQ(Text(GetItemsForGenArt1, 1, 6, 1, "f"), "0;0;\n");
}

class ServiceListsTest : public LabourTest {
 protected:
  ServiceListsTest() {
    Given(R"(
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        72 | 40 | 1
        72 | 20 | 2
        73 | 30 | 1
        73 | 10 | 2
        73 | 20 | 3
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | BodyQualColID | OnlyMaintenance | AddMdWork | WorkPosID
        1 | 40 | 4 | 0 | 1 | 0 | 1
        2 | 20 | 3 | 0 | 0 | 0 | NULL
        3 | 10 | 7 | 0 | 0 | 1 | 2
        4 | 10 | 7 | 0 | 1 | 1 | NULL
        5 | 30 | 4 | 0 | 1 | 1 | NULL
        6 | 20 | 7 | 9 | 0 | 0 | NULL
        [TB_LT_LTExcludeCountry ExcludeCountryID=2] WorkID
        2
        5
    )");
  }
};

TEST_F(ServiceListsTest, ServicesOfTheBodyAndTheCountry) {
  EXPECT_THAT(Rows(GetMdServiceList, 1, 0, "en"), ElementsAre("40|4|Access ", "20|3|Cover refit"));
  // Work 1 has body 0 and so also fits body 9. Work 2 is excluded in AT, and item 20 comes in
  // through work 6, made for body 9, with its own KorID 7.
  EXPECT_THAT(Rows(GetMdServiceListInt, 1, 9, "en", "AT"),
              ElementsAre("40|4|Access ", "20|7|Cover renew"));
  EXPECT_EQ(Status(GetMdServiceList, 1, -1, "en"), VEXA_BAD_ID);
}

TEST_F(ServiceListsTest, AnAddOnJoinsItsValuesInOneField) {
  Given(R"(
      [TB_Topic_ItemLT_ItemAD] LtItemMpID | KorID | AdItemMpID
      10 | 7 | 100
      30 | 7 | 100
      [TB_AD_AD ItemMpID=100] TypeID | QualColID | TypeValueID
      1 | 0 | 1
      1 | 8 | 2
      2 | 9 | 2
      [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID | SortNr
      1 | 1 | 1 | 2
      2 | 1 | 2 | 1
      3 | 2 | 1 | 1
      4 | 2 | 3 | 2
      [TB_AD_ValueCountryRestriction] TypeValueColID | CountryID | Exclude
      3 | 2 | 1
      4 | 2 | 0
      [TB_AD_ADValue] ValueID | QuantityID
      1 | 1
      2 | NULL
      3 | 1
      [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
      1 | 4
      2 | tight
      3 | 5
      [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
      1 | Nm
  )");
  // Item 30 has no values because its link is for KorID 7 and its work has 4. Item 10 reaches type
  // value 1, sorted as tight and then 4 Nm, and type value 2 under the qualifier turbo, where 5 Nm
  // is limited to country 2. Its two works still make one row.
  EXPECT_THAT(Rows(GetMdAddonList, 1, 0, "en"),
              ElementsAre("30|4|Seal |", "10|7|Belt renew|tight; 4 Nm; turbo 4 Nm"));
  // This form puts a blank after the value even when no unit follows, hence tight with a blank
  // before the semicolon.
  EXPECT_THAT(Rows(GetMdAddonList2, 1, 0, "", 0, "en"),
              ElementsAre("30|4|Seal |", "10|7|Belt renew|tight ;4 Nm;turbo 4 Nm"));
  // In AT work 5 is excluded, which removes item 30, and the country rules swap turbo's 4 Nm for 5
  // Nm.
  EXPECT_THAT(Rows(GetMdAddonListInt, 1, 0, "en", "AT"),
              ElementsAre("10|7|Belt renew|tight; 4 Nm; turbo 5 Nm"));
}

TEST_F(ServiceListsTest, Searches) {
  Given(R"(
      [TB_LT_LTInclusive] WorkID | ItemMpID | EssentialPart | MdSparePart
      1 | 51 | 0 | 0
      3 | 51 | 0 | 0
      5 | 51 | 0 | 1
      3 | 52 | 1 | 0
      [TB_LT_LTExclusive] WorkID | ItemMpID | EssentialPart
      2 | 53 | 0
      3 | 53 | 0
      5 | 53 | 1
      [TB_COO_COO] COOID
      1
      2
      [TB_COO_COOType TypeID=1] COOID | QualColID
      1 | 8
      2 | 9
      [TB_COO_COOService] COOID | ServiceID
      1 | 1
      1 | 2
      2 | 3
      2 | 4
      [TB_COO_Service] ServiceID | ItemMpID | KorID | CountryID
      1 | 40 | 4 | 0
      2 | 30 | 4 | 2
      3 | 20 | 3 | 1
      4 | 10 | 7 | 0
  )");
  Given(Source::kPpdb, R"(
      [TB_Part_Part Type_ID=1 MakeID=4] PartID | ItemMpID | PartNr
      1 | 10 | BELT
      2 | 51 | OIL
      3 | 52 | NUT
      4 | 53 | GLUE
  )");
  // A part belongs to an item, and a work is found through its own item or one attached to it. OIL
  // is item 51, included by works 1, 3 and 5: service 40 needs no flag, but of the add-ons 30 is
  // found through MdSparePart and 10, with both flags 0, is not. Running cost with qualifier 8
  // leads to COOID 1, whose entry for item 30 holds in country 2 only, so service 40 remains.
  const struct {
    int kind;
    const char* text;
    std::vector<int> services, add_ons;
  } cases[] = {
      {VEXA_SEARCH_PART_NUMBER, "BELT", {}, {10}}, {VEXA_SEARCH_PART_NUMBER, "OIL", {40}, {30}},
      {VEXA_SEARCH_PART_NUMBER, "NUT", {}, {10}},  {VEXA_SEARCH_PARTIAL_NUMBER, "LUE", {20}, {30}},
      {VEXA_SEARCH_POSITION, "A1", {40}, {}},      {VEXA_SEARCH_RUNNING_COST, "", {40, 20}, {10}},
      {VEXA_SEARCH_RUNNING_COST, "8", {40}, {}}};
  for (const auto& [kind, text, services, add_ons] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LeadingIds(Rows(GetMdServiceList2, 1, 0, text, kind, "en")), services);
    EXPECT_EQ(LeadingIds(Rows(GetMdAddonList2, 1, 0, text, kind, "en")), add_ons);
  }
  ConnectWithoutPrices();
  // OIL found entries above, so the empty lists come from the missing price data: a part search
  // without it gives no rows.
  EXPECT_THAT(Rows(GetMdServiceList2, 1, 0, "OIL", VEXA_SEARCH_PART_NUMBER, "en"), IsEmpty());
  EXPECT_THAT(Rows(GetMdAddonList2, 1, 0, "OIL", VEXA_SEARCH_PART_NUMBER, "en"), IsEmpty());
}

}  // namespace
}  // namespace vexa
