/*
 * Checks the way from main groups through sub-groups to works, with the searches and filters that
 * narrow each step, and then lookups of bodies, single works, service positions and schedules.
 * NavigationTest seeds one tree that most tests share, and a further Given inside a test adds rows
 * to it. The lookup tests at the end use the plain LabourTest and bring their own rows. Where a
 * test calls ConnectWithoutPrices, the calls after it run without the part data, so the order of
 * the steps matters.
 */
#include "support/labour_fixture.h"

namespace vexa {
namespace {

// The sort numbers run against the ids, so that a list in id order would fail: main group 6 sorts
// before 5, and sub-group 52 before 51.
class NavigationTest : public LabourTest {
 protected:
  NavigationTest() {
    Given(R"(
        # Main group 7 is the maintenance group, 8 the tyre tree, 72 holds the service positions.
        [TB_Topic_MainGR] MGID | MGTextID | DomainID | SortNr | ImageID
        5  |  5 | 1 | 2 | 1
        6  |  6 | 1 | 1 | NULL
        7  |  7 | 1 | 3 | NULL
        8  |  8 | 4 | 5 | NULL
        72 | 72 | 6 | 4 | 1
        [TB_Topic_MainGR_TXT LangCode=en] MGTextID | TextStr
        5  | Engine Bay
        6  | Body
        7  | Service
        8  | Tyres
        72 | Workshop
        [TB_Image] ImageID | ImageName
        1 | a.gif
        [TB_Topic_SubGR] SGRID | SGRTextID | ImageID
        51 | 51 | 1
        52 | 52 | NULL
        60 | 60 | NULL
        74 | 74 | NULL
        80 | 80 | NULL
        90 | 90 | NULL
        [TB_Topic_SubGR_TXT LangCode=en] SGRTextID | TextStr
        51 | Drive
        52 | Casing
        60 | Doors
        74 | Checks
        80 | Front
        90 | Fitting
        [TB_Topic_MainGRSubGR] MGID | SGRID | SortNr
        5  | 51 | 3
        5  | 52 | 1
        6  | 60 | 2
        7  | 74 | 1
        8  | 80 | 2
        72 | 90 | 1
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        51 | 10 | 3
        51 | 30 | 1
        51 | 40 | 4
        52 | 20 | 2
        60 | 61 | 1
        74 | 10 | 1
        80 | 81 | 1
        90 | 91 | 1
        90 | 92 | 2
        [TB_LT_LT] WorkID | TypeID | ItemMpID | KorID | BodyQualColID | QualColID | CountryID | OnlyMaintenance | WorkTime | WorkPosID
        1 | 1 | 10 | 7 | 0 | 0 | 0 | 0 | 1.5 | 1
        2 | 1 | 10 | 7 | 0 | 8 | 0 | 0 | 2   | 3
        3 | 1 | 30 | 7 | 0 | 0 | 0 | 0 | 1   | NULL
        4 | 1 | 30 | 3 | 0 | 0 | 2 | 0 | 1   | NULL
        5 | 1 | 10 | 4 | 8 | 0 | 0 | 1 | 1   | NULL
        6 | 1 | 40 | 4 | 0 | 0 | 0 | 0 | 1   | NULL
        7 | 1 | 20 | 3 | 0 | 0 | 0 | 0 | 1   | 2
        8 | 1 | 61 | 7 | 9 | 0 | 0 | 0 | 1   | NULL
        9 | 1 | 81 | 7 | 0 | 0 | 0 | 0 | 1   | NULL
        [TB_LT_WorkPos] WorkPosID | WorkPosText
        3 | C'3

        # A work of another type makes item 40 an exclusion qualifier.
        [TB_LT_LTExclusive] WorkID | ItemMpID | ItemIsExclQualifier
        99 | 40 | 1
        1  | 20 | 0
        [TB_ItemMpID_GenArt] ItemMpID | GenArtNr
        10 | 100
        20 | 200
        61 | 600
        [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID | QualColID
        1 | 91 | 7 | 0
        2 | 92 | 7 | 0
    )");
  }

  // Articles reach works through TB_ItemMpID_GenArt: 100 is item 10, 200 is item 20 and 600 is
  // item 61, while 999 has no row and stands for an article without works.
  static constexpr int kBelt[] = {100};
  static constexpr int kCover[] = {200};
  static constexpr int kBeltAndCover[] = {100, 200};
  static constexpr int kDoor[] = {600};
  static constexpr int kUnknown[] = {999};
};

TEST_F(NavigationTest, ListsShowTheRepairsOfTheBodyAndTheCountry) {
  // Main group 6 holds only item 61, whose one work is for body 9, so it is absent for body 0 and
  // present in the next call.
  EXPECT_THAT(Rows(GetLtMainGroups, 1, 0, "en"), ElementsAre("5|Engine Bay|a.gif"));
  EXPECT_THAT(Rows(GetLtMainGroups3, 1, 9, "en"), ElementsAre("6|Body|", "5|Engine Bay|a.gif"));
  EXPECT_THAT(Rows(GetLtMainGroups, 2, 0, "en"), IsEmpty());

  EXPECT_THAT(Rows(GetLtSubGroups, 1, 0, 5, "en"), ElementsAre("52|Casing|", "51|Drive|a.gif"));
  EXPECT_THAT(Rows(GetLtSubGroups, 1, 0, 7, "en"), IsEmpty());
  // Sub-group 80 is listed here although its main group 8 is absent from the list of main groups
  // above.
  EXPECT_THAT(Rows(GetLtSubGroups3, 1, 9, "en"),
              ElementsAre("5|52|Casing|", "5|51|Drive|a.gif", "6|60|Doors|", "8|80|Front|"));

  // Item 40 is missing because it is an exclusion qualifier, and the maintenance work 5 is missing
  // although its body 8 is the one asked for. Works 1 and 2 share item and kind and so give one
  // row.
  EXPECT_THAT(Rows(GetLtWorkList, 1, 8, 51, "en"),
              ElementsAre("30|7|Seal renew", "10|7|Belt renew"));
  // Work 4 belongs to country 2, which is AT, so it shows up only when that country is passed.
  EXPECT_THAT(Rows(GetLtWorkListInt, 1, 0, 51, "en", "AT"),
              ElementsAre("30|3|Seal refit", "30|7|Seal renew", "10|7|Belt renew"));
  EXPECT_THAT(Rows(GetLtWorkList, 1, 0, 74, "en"), IsEmpty());
  // Item 81 has no text, which leaves the blank and the kind as its name.
  EXPECT_THAT(Rows(GetLtWorkList3, 1, 0, "en"),
              ElementsAre("51|30|7|Seal renew", "51|10|7|Belt renew", "52|20|3|Cover refit",
                          "80|81|7| renew"));

  // A type id must be above 0 and a body id must not be negative.
  EXPECT_EQ(Status(GetLtMainGroups, 0, 0, "en"), VEXA_BAD_ID);
  EXPECT_EQ(Status(GetLtWorkList, 1, -1, 51, "en"), VEXA_BAD_ID);
}

TEST_F(NavigationTest, GroupsFallBackToThoseOfTheArticles) {
  const auto main_groups = [](const int* articles, int count, const char* filter) {
    return LeadingIds(Rows(GetLtMainGroupsEx, 1, 9, articles, count, filter, "en"));
  };
  EXPECT_THAT(main_groups(kBelt, 1, ""), ElementsAre(5));
  EXPECT_THAT(main_groups(kDoor, 1, ""), ElementsAre(6));
  // The filter ignores case and blanks: "INEB ay" becomes "inebay", which is part of "enginebay".
  EXPECT_THAT(main_groups(nullptr, 0, "INEB ay"), ElementsAre(5));
  // No group has both the door and "engine" in its name, so the filter is dropped and the article
  // decides.
  EXPECT_THAT(main_groups(kDoor, 1, "engine"), ElementsAre(6));
  // An article without works drops the filter as well, and both groups return rather than group 5
  // alone.
  EXPECT_THAT(main_groups(kUnknown, 1, "engine"), ElementsAre(6, 5));
  // The Int1 form does not widen: the same article and filter give nothing.
  EXPECT_THAT(Rows(GetLtMainGroupsExInt1, 1, 9, kDoor, 1, "engine", "en", "DE"), IsEmpty());

  const auto sub_groups = [](const int* articles, int count, const char* filter) {
    return LeadingIds(Rows(GetLtSubGroupsEx, 1, 9, 5, articles, count, filter, "en"));
  };
  EXPECT_THAT(sub_groups(kBeltAndCover, 2, "drive"), ElementsAre(51));
  EXPECT_THAT(sub_groups(kCover, 1, "drive"), ElementsAre(52));
  EXPECT_THAT(sub_groups(kUnknown, 1, ""), ElementsAre(52, 51));
  // The door has a work, but in main group 6. That is no reason to widen, unlike the unknown
  // article one line above.
  EXPECT_THAT(sub_groups(kDoor, 1, ""), IsEmpty());
  // Without a main group in the call, each row starts with the id of its main group.
  EXPECT_THAT(Rows(GetLtSubGroupsExInt1, 1, 9, nullptr, 0, "d", "en", "DE"),
              ElementsAre("6|60|Doors|", "5|51|Drive|a.gif"));
}

TEST_F(NavigationTest, WorksFallBackToTheFilterAlone) {
  const auto works = [](const int* articles, const char* filter) {
    return LeadingIds(Rows(GetLtWorkListEx, 1, 0, 51, articles, 1, filter, "en"));
  };
  EXPECT_THAT(works(kBelt, nullptr), ElementsAre(10));
  EXPECT_THAT(works(kUnknown, nullptr), ElementsAre(30, 10));
  // Here it is the article that gives way: no belt work matches the filter, so the filter alone
  // finds "Seal renew".
  EXPECT_THAT(works(kBelt, "SEALRE new"), ElementsAre(30));
  EXPECT_THAT(Rows(GetLtWorkListExInt1, 1, 0, kBeltAndCover, 2, "", "en", "DE"),
              ElementsAre("52|20|3|Cover refit", "51|10|7|Belt renew"));
  EXPECT_THAT(Rows(GetLtWorkListExInt1, 1, 0, kBelt, 1, "seal", "en", "DE"), IsEmpty());
}

TEST_F(NavigationTest, Searches) {
  // Only the row of item 30 fits a search for DE, which is country 1. Item 10 has a row for
  // qualifier 9, which none of its works carries, and one for country 2.
  Given(R"(
      [TB_COO_WearTear TypeID=1 KorID=7] ItemMpID | QualColID | CountryID
      30 | 0 | 1
      10 | 9 | 0
      10 | 0 | 2
  )");
  // Both types have a part with the same number, so a search that ignored the type would also
  // return item 30.
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | ItemMpID | MakeID | PartNr
      1 | 1 | 10 | 4 | BELT-1
      2 | 2 | 30 | 4 | BELT-1
  )");
  // Part numbers and positions must match whole unless the partial kind is asked for. An empty
  // text switches those filters off, but not the one for running costs, and kind 5 filters
  // nothing. The quote in C'3 must reach the database as plain text.
  const struct {
    int kind;
    const char* text;
    std::vector<int> items;
  } cases[] = {{VEXA_SEARCH_PART_NUMBER, "BELT-1", {10}},
               {VEXA_SEARCH_PART_NUMBER, "ELT", {}},
               {VEXA_SEARCH_PARTIAL_NUMBER, "ELT", {10}},
               {VEXA_SEARCH_PART_NUMBER, "", {30, 10}},
               {VEXA_SEARCH_POSITION, "C'3", {10}},
               {VEXA_SEARCH_POSITION, "C", {}},
               {VEXA_SEARCH_POSITION, "", {30, 10}},
               {VEXA_SEARCH_RUNNING_COST, "", {30}},
               {5, "A1", {30, 10}}};
  for (const auto& [kind, text, items] : cases) {
    EXPECT_EQ(LeadingIds(Rows(GetLtWorkList2, 1, 0, 51, text, kind, "DE", "en")), items)
        << kind << ' ' << text;
  }
  // Position B2 belongs to work 7 of item 20, which lies in sub-group 52.
  EXPECT_THAT(LeadingIds(Rows(GetLtSubGroups2, 1, 9, 5, "B2", 2, "DE", "en")), ElementsAre(52));
  EXPECT_THAT(LeadingIds(Rows(GetLtMainGroups2, 1, 9, "BELT-1", 1, "DE", "en")), ElementsAre(5));
  // Part numbers come from the other database, so without it the same search finds nothing and
  // does not fail.
  ConnectWithoutPrices();
  EXPECT_THAT(Rows(GetLtMainGroups2, 1, 9, "BELT-1", 1, "DE", "en"), IsEmpty());
}

TEST_F(NavigationTest, TreeControlsHideOtherGroupsAndAddServicePositions) {
  Given(R"(
      [TB_Application_Parameter] Parameter | ParameterValue
      TyreFrontLtSubGroup  | 60
      NotVisibleLTSubGroup | 52
      [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID
      3 | 10 | 7
      4 | 30 | 3
  )");
  // Main group 6 disappears because its one sub-group, 60, is named as a tyre group, while the
  // maintenance group 7, hidden from the plain lists, is shown.
  EXPECT_THAT(LeadingIds(Rows(Get_Ctrl_LtMainGroups, 1, 9, "en", "DE")), ElementsAre(5, 7));
  EXPECT_THAT(Rows(Get_Ctrl_LtSubGroups, 1, 9, 5, "en", "DE"), ElementsAre("51|Drive|a.gif"));
  EXPECT_THAT(Rows(Get_Ctrl_LtSubGroups, 1, 9, 6, "en", "DE"), IsEmpty());
  EXPECT_THAT(Rows(Get_Ctrl_LtSubGroups, 1, 9, 7, "en", "DE"), ElementsAre("74|Checks|"));

  EXPECT_THAT(Rows(Get_Ctrl_TdMainGroups, 1, 0, "en", "DE"),
              ElementsAre("72|Workshop|a.gif", "8|Tyres|"));
  // Type 2 has no works, yet the group of the service positions remains.
  EXPECT_THAT(LeadingIds(Rows(Get_Ctrl_TdMainGroups, 2, 0, "en", "DE")), ElementsAre(72));
  // Sub-group 90 belongs to main group 72 but is added to whichever main group is asked for.
  EXPECT_THAT(LeadingIds(Rows(Get_Ctrl_TdSubGroups, 1, 9, 5, "en", "DE")), ElementsAre(90, 51));
  EXPECT_THAT(LeadingIds(Rows(Get_Ctrl_TdSubGroups, 1, 9, 6, "en", "DE")), ElementsAre(90, 60));

  // The last column is 1 for an entry that only a service position supplies. Position 3 has the
  // item and kind of work 1, so it adds no second row.
  EXPECT_THAT(Rows(Get_Ctrl_LtWorkListInt, 1, 0, 51, "en", "DE"),
              ElementsAre("30|3|Seal refit|1", "30|7|Seal renew|0", "10|7|Belt renew|0"));
}

TEST_F(NavigationTest, BodiesComeFromRepairsThenFromPartsThenTheGenericOne) {
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | Type_ID | BodyQualColID
      1 | 1 | 8
      2 | 2 | 8
  )");
  // Work 5 also names a body, 8, but it is for maintenance only, so body 9 is the one listed.
  EXPECT_THAT(Rows(GetLtBodies, 1, "en"), ElementsAre("9|cooled"));
  EXPECT_THAT(Rows(GetLtBodiesForCOO, 1, "en", "DE"), ElementsAre("9|cooled"));
  EXPECT_THAT(Rows(GetLtBodies, 2, "en"), ElementsAre("0|any"));
  // Type 2 has no repairs, so its body is taken from its parts. Once the part data is gone, the
  // generic body 0 is the last resort.
  EXPECT_THAT(Rows(GetLtBodiesForCOO, 2, "en", "DE"), ElementsAre("8|turbo"));
  ConnectWithoutPrices();
  EXPECT_THAT(Rows(GetLtBodiesForCOO, 2, "en", "DE"), ElementsAre("0|any"));
}

TEST_F(NavigationTest, OneWorkWithTheFactorOfTheCountry) {
  Given(R"(
      [TB_LT_CountryFactor] Make_ID | CountryID | Factor
      4 | 0 | 2
      4 | 1 | 0
      4 | 2 | 1.25
  )");
  // A stored factor of 0 scales nothing, as for every other time.
  EXPECT_THAT(Rows(GetLtItem, 1, "en", "DE"), ElementsAre("1|1|10|7|0|Belt renew||1.50|A1"));
  // The time is 2 times 1.25, which is 2.50.
  EXPECT_THAT(Rows(GetLtItem, 2, "en", "AT"), ElementsAre("2|1|10|7|0|Belt renew|turbo|2.50|C'3"));
  // A code that the data does not know has country id 0, and so the factor of that id.
  EXPECT_THAT(Rows(GetLtItem, 1, "en", "XX"), ElementsAre("1|1|10|7|0|Belt renew||3.00|A1"));
  EXPECT_EQ(Text(GetLtItem, 0, "en", "DE"), "");
}

using LabourLookupsTest = LabourTest;

TEST_F(LabourLookupsTest, OnlyServicePositionsThatRenewHaveParts) {
  Given(R"(
      [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID | QualColID
      1 | 10 | 7 | 0
      2 | 10 | 3 | 9
      [TB_LT_ServicePositionPart] ServicePositionPartID | ItemMpID | QualColID
      1 | 10 | 0
      2 | 10 | 8
  )");
  // The position of kind 7 is paired with both parts of item 10, one row each. The one of kind 3
  // keeps a single row with part qualifier 0 and an empty name.
  EXPECT_THAT(Rows(GetLtServicePositions, "en"),
              UnorderedElementsAre("10|7|0|Belt|renew|any|0|any", "10|7|0|Belt|renew|any|8|turbo",
                                   "10|3|9|Belt|refit|cooled|0|"));
}

TEST_F(LabourLookupsTest, TheQualifierOfASchedule) {
  Given(R"(
      [TB_COO_COO] COOID
      1
      2
      [TB_COO_COOType TypeID=1] QualColID | COOID
      7 | 1
      8 | 2
      9 | 2
  )");
  // Qualifier 7 has a schedule for type 1, so it is returned as it is, although it belongs to
  // schedule 1 and not 2.
  EXPECT_EQ(Number(Get_Ctrl_CheckedCOOGroupQualColID, 1, 7, 2), 7);
  // Qualifier 5 has no schedule, so the qualifier of schedule 1 replaces it. Type 2 has none at
  // all, which gives -1.
  EXPECT_EQ(Number(Get_Ctrl_CheckedCOOGroupQualColID, 1, 5, 1), 7);
  EXPECT_EQ(Number(Get_Ctrl_CheckedCOOGroupQualColID, 2, 7, 1), -1);
  int id = 0;
  // Schedule 2 has two qualifiers, 8 and 9, so there is no single answer and the call fails.
  EXPECT_EQ(Get_Ctrl_CheckedCOOGroupQualColID(1, 5, 2, &id), VEXA_DB_STATEMENT_FAILED);
}

}  // namespace
}  // namespace vexa
