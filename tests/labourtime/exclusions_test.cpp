/*
 * Checks the calls that list which other works a work excludes, and the calls that list its
 * variants by qualifier. The constructor fills one set of tables that both groups of tests read,
 * so a changed row there can shift expectations in several tests. Rows come back as text joined by
 * bars; where only the relation matters, Pairs shrinks them to two ids. Tests that expect item,
 * kind and qualifier columns call SetAdvancedLTOutput(1) first.
 */
#include "support/labour_fixture.h"

namespace vexa {
namespace {

class ExclusionsTest : public LabourTest {
 protected:
  ExclusionsTest() {
    // A pair in a table's header, such as TypeID=1, gives that column the same value in every row
    // of the block.
    Given(R"(
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | BodyQualColID | QualColID | WorkTime | CompositeTime | WorkPosID
        1 | 10 | 7 | 0 | 0 | 1    | 1 | NULL
        2 | 10 | 7 | 5 | 8 | 2    | 0 | NULL
        3 | 10 | 7 | 6 | 0 | 3    | 0 | NULL
        4 | 20 | 3 | 0 | 0 | 0.5  | 1 | NULL
        5 | 30 | 7 | 0 | 0 | 0.25 | 0 | NULL
        6 | 40 | 4 | 0 | 0 | 0.1  | 0 | 1
        7 | 40 | 4 | 5 | 9 | 0.2  | 1 | 2
        8 | 40 | 4 | 6 | 8 | 0.3  | 0 | NULL
        [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | EssentialPart | ItemIsExclQualifier
        1 | 20 | 3 | 0 | 0
        4 | 30 | 7 | 0 | 0
        2 | 30 | 7 | 1 | 0
        1 | 40 | 4 | 0 | 1
        2 | 40 | 4 | 0 | 1
        3 | 40 | 4 | 0 | 1
        [TB_ItemMpID_GenArt] ItemMpID | GenArtNr | GenKritNr
        10 | 60 | 0
        30 | 60 | 1
        [TB_Topic_SubGRItem] SGRID | ItemMpID
        50 | 10
        50 | 30
        [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID | WorkTime
        1 | 30 | 4 | 0.4
        [TB_LT_ServicePositionExcl] ServicePositionID | ItemMpID | KorID | EssentialPart
        1 | 30 | 7 | 1
    )");
  }

  // "asked>listed" for each row.
  static std::string Pairs(const std::vector<std::string>& rows) {
    std::string pairs;
    for (const std::string& row : rows) {
      // std::stoi stops at the bar, so the whole row can be passed for the first id: "1|4|0.50|"
      // gives "1>4".
      pairs += (pairs.empty() ? "" : " ") + std::to_string(std::stoi(row)) + ">" +
               std::to_string(std::stoi(row.substr(row.find('|') + 1)));
    }
    return pairs;
  }

  const int articles_[1] = {60};
};

TEST_F(ExclusionsTest, AWorkIsFollowedByThoseThatItExcludes) {
  // Work 1 excludes work 4, which excludes work 5, so both follow it. Work 5 reads "refit" there
  // because that exclusion has EssentialPart 0, and "renew" under work 2, where it is 1.
  EXPECT_THAT(Rows(GetLtExclusive1, 1, 5, 10, 7, "en", "DE"),
              ElementsAre("1|1|1.00|Belt renew (joint)|", "1|4|0.50|Cover refit (joint)|",
                          "1|5|0.25|Seal refit|", "2|2|2.00|Belt renew|", "2|5|0.25|Seal renew|"));
  EXPECT_THAT(Rows(GetLtExclusive, 1, 6, 3, "en", "DE"), IsEmpty());
  // Work 2 has an exclusion but belongs to body 5, so asking with body 6 finds nothing.
  EXPECT_THAT(Rows(GetLtExclusive, 1, 6, 2, "en", "DE"), IsEmpty());
  SetAdvancedLTOutput(1);
  EXPECT_THAT(Rows(GetLtExclusive, 1, 5, 2, "en", "DE"),
              ElementsAre("2|2.00|Belt renew||10|7|8", "5|0.25|Seal renew||30|7|0"));
}

TEST_F(ExclusionsTest, ExcludedWorksOfArticlesSubGroupsAndLists) {
  // Criterion 1 finds only a work without exclusions, so the search widens.
  EXPECT_EQ(Pairs(Rows(GetLtExclusive2, 1, 0, 60, 1, "", "en", "DE")),
            "1>1 1>4 1>5 1>1 1>4 1>5 1>1 1>4 1>5");
  EXPECT_EQ(Pairs(Rows(GetLtExclusive3, 1, 5, articles_, 1, 0, "", "en", "DE")),
            "1>1 1>4 1>5 2>2 2>5");
  EXPECT_EQ(Pairs(Rows(GetLtExclusive3, 1, 5, articles_, 0, 0, "", "en", "DE")), "");
  EXPECT_EQ(Pairs(Rows(GetLtExclusive4, 1, 0, 50, "en", "DE")), "1>1 1>4 1>5");
  // Service position 1 appears as work 9, the highest stored work id 8 plus its own id.
  EXPECT_EQ(Pairs(Rows(Get_Ctrl_LtExclusive4, 1, 0, 50, "en", "DE")), "1>1 1>4 1>5 9>9 9>5");
  EXPECT_THAT(Rows(Get_Ctrl_LtExclusive5, 1, 0, "30\t4\n20\n20\t3\n", 0, "en", "DE"),
              ElementsAre("9|9|0.40|Seal do||30|4|0", "9|5|0.25|Seal renew||30|7|0"));
}

TEST_F(ExclusionsTest, AWorkHasTheVariantsOfItsOwnBody) {
  EXPECT_THAT(Rows(GetLtExclQualsEx, 1, 5, 1, "en", "DE"),
              ElementsAre("6|0.10|Extra||A1", "7|0.20|Extra cooled (joint)||B2"));
  // Work 2 belongs to body 5 and gets variant 7 of that body, but not variant 6 of body 0.
  EXPECT_THAT(Rows(GetLtExclQuals, 1, 5, 2, "en", "DE"),
              ElementsAre("7|0.20|Extra cooled (joint)|"));
  // Work 1 has the same qualifier and comes first, so it takes the variant.
  EXPECT_THAT(Rows(GetLtExclQuals, 1, 6, 3, "en", "DE"), IsEmpty());
  EXPECT_EQ(Pairs(Rows(GetLtExclQuals1, 1, 6, 10, 7, "en", "DE")), "1>6 1>8 1>8");
  SetAdvancedLTOutput(1);
  EXPECT_THAT(Rows(GetLtExclQuals1Ex, 1, 0, 10, 7, "en", "DE"),
              ElementsAre("1|6|0.10|Extra||A1|40|4|0"));
}

TEST_F(ExclusionsTest, QualifiersOfArticlesSubGroupsAndLists) {
  EXPECT_EQ(Pairs(Rows(GetLtExclQuals2, 1, 6, 60, 0, "", "en", "DE")), "1>6 1>8 1>8");
  EXPECT_EQ(Pairs(Rows(GetLtExclQuals3, 1, 6, articles_, 1, 0, "", "en", "DE")), "1>6 1>8");
  // Body 0 is asked here, yet variants of bodies 5 and 6 are listed too, unlike the call for one
  // item above.
  const std::string of_every_body = "1>6 1>7 1>8 2>7";
  EXPECT_EQ(Pairs(Rows(GetLtExclQuals4, 1, 0, 50, "en", "DE")), of_every_body);
  const std::vector<std::string> rows = Rows(GetLtExclQuals4Ex, 1, 0, 50, "en", "DE");
  EXPECT_THAT(rows, ::testing::Contains("1|6|0.10|Extra||A1"));
  EXPECT_EQ(Rows(Get_Ctrl_LtExclQuals4, 1, 0, 50, "en", "DE"), rows);
  // The last line of the list text needs no line break.
  EXPECT_EQ(Rows(Get_Ctrl_LtExclQuals5, 1, 0, "10\t7", 0, "en", "DE"), rows);
}

}  // namespace
}  // namespace vexa
