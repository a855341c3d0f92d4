/*
 * Checks which bodies GetMdBodies lists for a type, and in what order. The lookup starts at the
 * works of a service item and goes on through the items that TB_LT_LTInclusive and
 * TB_LT_LTExclusive attach to a work. The tests differ in the body of the first work, 0 or a
 * certain one, which decides how far the walk goes.
 */
#include "support/fixture.h"

namespace vexa {
namespace {

// Item 100 is a service.
class MdBodiesTest : public HostTest {
 protected:
  MdBodiesTest() {
    Given(R"(
        [TB_TreeType] TypeID
        7
        [TB_Application_Parameter] Parameter | ParameterValue
        ServiceSubGroup | 72
        [TB_Topic_SubGRItem] SGRID | ItemMpID
        72 | 100
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        100 | Service
        101 | A
        102 | B
        103 | C
        104 | D
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        7 | renew
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0 | all
        3 | Saloon
    )");
  }
};

TEST_F(MdBodiesTest, BodyZeroStandsAlone) {
  Given(R"(
      [TB_LT_LT TypeID=7 KorID=7 OnlyMaintenance=1] WorkID | ItemMpID
      1 | 100
  )");
  EXPECT_THAT(Rows(GetMdBodies, 7, "en"), ElementsAre("0|all"));
  EXPECT_EQ(Status(GetMdBodies, 0, "en"), VEXA_BAD_ID);
}

TEST_F(MdBodiesTest, WalkFromAllBodiesEndsWhereBodiesDiffer) {
  Given(R"(
      [TB_LT_LT TypeID=7 KorID=7] WorkID | ItemMpID | BodyQualColID | OnlyMaintenance
      1 | 100 | 0 | 1
      2 | 101 | 3 | 0
      3 | 101 | 5 | 0
      4 | 102 | 6 | 0
      5 | 103 | 8 | 0
      6 | 103 | 4 | 1
      [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID
      1 | 101
      2 | 102
      [TB_LT_LTExclusive KorID=7 ItemIsExclQualifier=1] WorkID | ItemMpID
      1 | 103
  )");
  // Item 101 has two bodies, 3 and 5, so the walk stops there and body 6 of item 102 is not
  // reached. Of item 103 the maintenance work with body 4 counts, not the one with 8.
  EXPECT_THAT(Rows(GetMdBodies, 7, "en"), ElementsAre("3|Saloon", "5|", "4|"));
}

TEST_F(MdBodiesTest, WalkFromOneBodyFollowsTheBestWorkOfEachAndEndsOnCycles) {
  Given(R"(
      [TB_LT_LT TypeID=7 KorID=7] WorkID | ItemMpID | BodyQualColID | QualColID | OnlyMaintenance
      1 | 100 | 3 | 20 | 1
      2 | 101 | 3 |  0 | 0
      3 | 101 | 5 |  0 | 0
      4 | 101 | 5 | 20 | 0
      5 | 102 | 9 |  0 | 0
      6 | 103 | 6 |  0 | 0
      7 | 104 | 8 |  0 | 0
      [TB_LT_LTExclusive KorID=7] WorkID | ItemMpID
      1 | 101
      3 | 104
      4 | 103
      6 | 101
      [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID
      4 | 102
      5 | 102
  )");
  // Work 4 shares qualifier 20 with work 1 and is followed instead of work 3, so body 8 is
  // missing. Work 5 includes its own item and work 6 leads back to 101; neither may repeat a body
  // or keep the walk going.
  EXPECT_THAT(Rows(GetMdBodies, 7, "en"), ElementsAre("3|Saloon", "5|", "9|", "6|"));
}

}  // namespace
}  // namespace vexa
