/*
 * Checks the SOS group, item and search qualifier lists against a small database that the fixture
 * fills anew for each test. The fixture makes four main groups visible for module 2 and ties
 * column qualifiers to search qualifiers. A test may add rows of its own, then calls an export
 * through Rows and compares the rows it gives.
 */
#include "manuals/list_world.h"

namespace vexa {
namespace {

class SosListTest : public ManualListTest {
 protected:
  SosListTest() {
    GivenManuals(Source::kDat);
    Given(R"(
        [TB_Topic_VisibleForModul ModulID=2] MGID
        1
        2
        3
        4
        [TB_SearchQualColID_QualID] QualColID | QualID
        30 | 5
        2  | 6
        [TB_Search_QualID_TXT LangCode=en] QualID | TextStr
        5 | Estate
        6 | Hatchback
    )");
  }
};

TEST_F(SosListTest, GroupsCountTypeManualsOnly) {
  const auto both = ElementsAre("1|Engine|engine.png", "4|Electrics|");
  // The qualifier narrows the list only if the flag before it is 1 and it is not -1. Search
  // qualifier 5 leads to column qualifier 30, which no manual of Electrics has, so Engine stays
  // alone; a last argument of 1 brings Electrics back.
  EXPECT_THAT(Rows(GetSOSMainGroups, 7, "en", "DE", 0, 5, 0), both);
  EXPECT_THAT(Rows(GetSOSMainGroups, 7, "en", "DE", 1, -1, 0), both);
  EXPECT_THAT(Rows(GetSOSMainGroups, 7, "en", "DE", 1, 5, 0), ElementsAre("1|Engine|engine.png"));
  EXPECT_THAT(Rows(GetSOSMainGroups, 7, "en", "DE", 1, 5, 1), both);

  EXPECT_THAT(Rows(GetSOSSubGroups, 7, 1, "en", "DE", 0, 0, 0), ElementsAre("10|Belts|belts.png"));
  EXPECT_THAT(Rows(GetSOSSubGroups, 7, 1, "en", "DE", 0, 0, 1),
              ElementsAre("11|Cooling|", "10|Belts|belts.png"));
  EXPECT_THAT(Rows(GetSOSSubGroups1, 7, "en", "DE", 0, 0, 0),
              ElementsAre("1|2|10|Belts|belts.png", "4|1|30|Cables|"));
}

TEST_F(SosListTest, TheTechnicalListsDoNotShowSosGroups) {
  // Type 7 does have manuals, but the fixture shows the groups for module 2 alone.
  EXPECT_THAT(Rows(GetTmMainGroups, 7, "en"), IsEmpty());
  EXPECT_THAT(Rows(GetTmSubGroupsInt1, 7, "en", "DE"), IsEmpty());
}

TEST_F(SosListTest, ItemsAreNarrowedByTheSearchQualifier) {
  Given(R"(
      [TB_TM_AutoTypeManuals] ItemMpID | QualColID | ManualID
      200 | 2 | 93
  )");
  EXPECT_THAT(Rows(GetSOSItems, 7, 10, "en", "DE", 0, 0),
              ElementsAre("Belt|twelve|42", "Belt|thirty|41", "Pulley|two|43"));
  // Search qualifier 5 leads to column qualifier 30 and keeps "thirty"; 6 leads to 2 and keeps the
  // rows with "two".
  EXPECT_THAT(Rows(GetSOSItems, 7, 10, "en", "DE", 1, 5), ElementsAre("Belt|thirty|41"));
  EXPECT_THAT(Rows(GetSOSItems, 7, 30, "en", "DE", 0, 0), IsEmpty());
  EXPECT_THAT(Rows(GetSOSItems1, 7, "en", "DE", 1, 6),
              ElementsAre("10|1|43|Pulley|two", "20|1|93|Disc|two"));
  EXPECT_THAT(Rows(GetSOSItems1, 7, "fr", "DE", 0, 0), IsEmpty());
}

TEST_F(SosListTest, SearchQualifiersAreThoseOfTheType) {
  Given(R"(
      [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
      20 | All
  )");
  EXPECT_THAT(Rows(GetSOSSearchQualifier, "en", 7),
              UnorderedElementsAre("-1|All", "5|Estate", "6|Hatchback"));
  // The row for -1 takes its label from text 20 and comes even for type 9, which has no qualifier.
  EXPECT_THAT(Rows(GetSOSSearchQualifier, "en", 8), ElementsAre("-1|All", "6|Hatchback"));
  EXPECT_THAT(Rows(GetSOSSearchQualifier, "en", 9), ElementsAre("-1|All"));
}

}  // namespace
}  // namespace vexa
