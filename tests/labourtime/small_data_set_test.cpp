/*
 * Runs the labour time calls against a minimal set of tables, in the order in which a caller would
 * use them: vehicle, bodies, main groups, sub-groups, works, and then times, exclusions and
 * variants. It builds on HostTest rather than the labour fixture and seeds the texts that its
 * results show. The rows depend on each other by id, so removing one can empty a later step:
 * sub-group 12, for example, is reached through main group 1 and leads to items 110 and 112.
 */
#include "support/fixture.h"

namespace vexa {
namespace {

// Exactly the rows that db/README.md names for a small data set of labour times, and the names
// that it promises for them.
class SmallDataSetTest : public HostTest {
 protected:
  SmallDataSetTest() {
    Given(R"(
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | QualColID | CompositeTime | WorkTime | WorkPosID
        1 | 110 | 7 |  0 | 0 | 1.70 | 5
        2 | 112 | 7 |  0 | 0 | 0.40 | NULL
        3 | 103 | 3 |  0 | 0 | 0.20 | NULL
        4 | 127 | 7 |  0 | 1 | 0.60 | NULL
        5 | 180 | 4 | 20 | 0 | 0.30 | NULL
        [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | EssentialPart | ItemIsExclQualifier
        1 | 112 | 7 | 0 | 0
        1 | 180 | 4 | 0 | 1
        [TB_Vehicle_Data] Type_ID | Type_LT
        1 | 1
        [TB_TreeType] TypeID | RangeID
        1 | 1
        [TB_TreeRange] RangeID
        1
        [TB_TreeCountry] CountryID | Country
        1 | DE
        [TB_Topic_MainGR DomainID=1] MGID | MGTextID
        1 | 1
        [TB_Topic_MainGR_TXT LangCode=en] MGTextID | TextStr
        1 | Engine
        [TB_Topic_MainGRSubGR] MGID | SGRID
        1 | 12
        [TB_Topic_SubGR] SGRID | SGRTextID
        12 | 12
        [TB_Topic_SubGR_TXT LangCode=en] SGRTextID | TextStr
        12 | Belt drives
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        12 | 110 | 1
        12 | 112 | 2
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        103 | Engine undertray
        110 | Timing belt
        112 | Auxiliary drive belt
        127 | Clutch
        180 | Access to the belt drive
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        3 | remove and refit
        4 | carry out
        7 | renew
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        1 | combined time
        2 | Extra time
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0  | all models
        20 | with air conditioning
        [TB_LT_WorkPos] WorkPosID | WorkPosText
        5 | EN-1210
    )");
  }
};

TEST_F(SmallDataSetTest, GivesTheNamesThatTheRecipePromises) {
  EXPECT_EQ(Number(GetLtHasVehicleInt, 1, "DE"), 1);
  EXPECT_THAT(Rows(GetLtBodiesInt, 1, "en", "DE"), ElementsAre("0|all models"));
  EXPECT_THAT(Rows(GetLtMainGroupsInt, 1, 0, "en", "DE"), ElementsAre("1|Engine|"));
  EXPECT_THAT(Rows(GetLtSubGroupsInt, 1, 0, 1, "en", "DE"), ElementsAre("12|Belt drives|"));
  // Items 103, 127 and 180 have works too, but no sub-group, so they can be asked for directly and
  // are not listed here.
  EXPECT_THAT(Rows(GetLtWorkListInt, 1, 0, 12, "en", "DE"),
              ElementsAre("110|7|Timing belt renew", "112|7|Auxiliary drive belt renew"));

  // The time is 1.70 plus 0.40 for the excluded work 2, which makes 2.10. The variant of item 180
  // is tied to work 1 as a qualifier, and its 0.30 is not added.
  EXPECT_THAT(Rows(GetLtItemsEx, 1, 0, 110, 7, "en", "DE"),
              ElementsAre("1|2.10|Timing belt renew||EN-1210"));
  // CompositeTime 1 adds application text 1 in brackets; the time itself stays 0.60.
  EXPECT_THAT(Rows(GetLtItems, 1, 0, 127, 7, "en", "DE"),
              ElementsAre("4|0.60|Clutch renew (combined time)|"));
  EXPECT_THAT(Rows(GetLtItems, 1, 0, 180, 4, "en", "DE"),
              ElementsAre("5|0.30|Access to the belt drive carry out|with air conditioning"));
  // A single work is reported with its own time of 1.70, without the 0.40 of what it excludes.
  EXPECT_THAT(Rows(GetLtItem, 1, "en", "DE"),
              ElementsAre("1|1|110|7|0|Timing belt renew||1.70|EN-1210"));
  // The text of kind 3 comes from work 3, the only work of that kind.
  EXPECT_THAT(Rows(GetLtExclusive1, 1, 0, 110, 7, "en", "DE"),
              ElementsAre("1|1|1.70|Timing belt renew|",
                          "1|2|0.40|Auxiliary drive belt remove and refit|"));
  // As a variant, work 5 is named by application text 2 and its qualifier, instead of by its item
  // and kind as above.
  EXPECT_THAT(Rows(GetLtExclQuals, 1, 0, 1, "en", "DE"),
              ElementsAre("5|0.30|Extra time with air conditioning|"));

  // A language without texts keeps the position and names a work by a blank.
  EXPECT_THAT(Rows(GetLtItemsEx, 1, 0, 110, 7, "de", "DE"), ElementsAre("1|2.10| ||EN-1210"));
}

}  // namespace
}  // namespace vexa
