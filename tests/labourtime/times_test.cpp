/*
 * Checks how the time of a work is put together and which works a call returns: by body, country,
 * position, wear, article, sub-group or a list passed as text. Most tests ask for item 10 and kind
 * 7 through Belt, whose rows the constructor seeds together with the exclusions and country
 * factors behind the expected times. The last two tests switch on the cache of loaded lists and
 * check that it saves statements, survives a failed fill and keeps threads apart.
 */
#include <thread>

#include "support/labour_fixture.h"

namespace vexa {
namespace {

class TimesTest : public LabourTest {
 protected:
  // Work 3 is for another body and work 4 for maintenance only, so neither may appear in the
  // results for bodies 0 and 5. Type 2 has one work with a time of its own, which shows at once if
  // lists of the two types are mixed up.
  TimesTest() {
    Given(R"(
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | BodyQualColID | QualColID | WorkTime | CompositeTime | OnlyMaintenance | WorkPosID
        1 | 10 | 7 | 0 | 0 | 1    | 0 | 0 | 1
        2 | 10 | 7 | 5 | 8 | 2    | 1 | 0 | 2
        3 | 10 | 7 | 6 | 0 | 3    | 0 | 0 | 1
        4 | 10 | 7 | 0 | 0 | 4    | 0 | 1 | 1
        5 | 20 | 3 | 0 | 0 | 0.5  | 0 | 0 | NULL
        6 | 30 | 7 | 0 | 0 | 0.25 | 0 | 0 | NULL
        [TB_LT_LT TypeID=2] WorkID | ItemMpID | KorID | WorkTime
        100 | 10 | 7 | 9
        [TB_LT_LTExclusive] WorkID | ItemMpID | KorID
        1 | 20 | 3
        5 | 30 | 7
        [TB_LT_CountryFactor Make_ID=4] Country | Factor
        AT | 2
        DE | 0
        XK | 3
    )");
  }

  static std::vector<std::string> Belt(int type_id, const char* country, int body_id = 0) {
    return Rows(GetLtItems, type_id, body_id, 10, 7, "en", country);
  }
};

TEST_F(TimesTest, AWorkCountsWithAllThatItExcludes) {
  // Work 1 takes 1, plus 0.5 for work 5 that it excludes, plus 0.25 for work 6 that work 5
  // excludes, which makes 1.75. The factor 0 stored for DE leaves this unscaled.
  EXPECT_THAT(Belt(1, "DE", 5),
              ElementsAre("1|1.75|Belt renew|", "2|2.00|Belt renew (joint)|turbo"));
  // The factor applies to the whole sum: 1.75 times 2 is 3.50.
  EXPECT_THAT(Belt(1, "AT"), ElementsAre("1|3.50|Belt renew|"));
  SetAdvancedLTOutput(1);
  EXPECT_THAT(
      Rows(GetLtItemsEx, 1, 5, 10, 7, "en", "DE"),
      ElementsAre("1|1.75|Belt renew||A1|10|7|0", "2|2.00|Belt renew (joint)|turbo|B2|10|7|8"));
  // A type id of 0 or a negative body id gives one code, a null country another.
  EXPECT_EQ(Status(GetLtItems, 0, 0, 10, 7, "en", "DE"), 6006);
  EXPECT_EQ(Status(GetLtItems, 1, -1, 10, 7, "en", "DE"), 6006);
  EXPECT_EQ(Status(GetLtItems, 1, 0, 10, 7, "en", nullptr), VEXA_FAILED);
}

TEST_F(TimesTest, NationalWorksHideInternationalOnesEvenWhenExcluded) {
  Given(R"(
      [TB_LT_LT TypeID=1 ItemMpID=10 KorID=7 BodyQualColID=5 WorkTime=1] WorkID | CountryID
      7 | 1
      8 | 2
      [TB_LT_LTExcludeCountry] WorkID | ExcludeCountryID
      8 | 2
  )");
  EXPECT_THAT(LeadingIds(Belt(1, "DE", 5)), ElementsAre(7));
  // Work 8 is barred from its own country, yet it still hides works 1 and 2, so nothing is left.
  // An unknown country has no national works and sees the international ones.
  EXPECT_THAT(Belt(1, "AT", 5), IsEmpty());
  EXPECT_THAT(LeadingIds(Belt(1, "??", 5)), ElementsAre(1, 2));
}

TEST_F(TimesTest, FiltersByPositionAndWear) {
  // The first row admits work 2 in every country and the second admits work 1 in AT. The third
  // does not admit work 1 in DE, because the wear is looked up for body 5.
  Given(R"(
      [TB_COO_WearTear TypeID=1 ItemMpID=10 KorID=7] BodyQualColID | QualColID | CountryID
      5 | 8 | 0
      5 | 0 | 2
      0 | 0 | 0
  )");
  const auto works = [](const char* text, int mode, const char* country = "DE") {
    return LeadingIds(Rows(GetLtItems1, 1, 5, 10, 7, "en", country, text, mode));
  };
  EXPECT_THAT(works("B2", 2), ElementsAre(2));
  // Positions are compared with regard to case.
  EXPECT_THAT(works("b2", 2), IsEmpty());
  EXPECT_THAT(works("x", 3), ElementsAre(2));
  EXPECT_THAT(works("x", 3, "AT"), ElementsAre(1, 2));
  // An empty text or mode 1 leaves the works unfiltered. The first pair is spelled out because the
  // type of the list cannot be deduced from bare braces.
  for (const auto& [text, mode] : {std::pair("", 2), {"", 3}, {"B2", 1}})
    EXPECT_THAT(works(text, mode), ElementsAre(1, 2));
  EXPECT_THAT(Rows(GetLtItems1Ex, 1, 5, 10, 7, "en", "DE", "A1", 2),
              ElementsAre("1|1.75|Belt renew||A1"));
}

TEST_F(TimesTest, TheArticleSearchWidensUntilItFindsWorks) {
  Given(R"(
      [TB_ItemMpID_GenArt] ItemMpID | GenArtNr | GenKritNr | GenKritValue
      10 | 60 | 1 | front
      20 | 60 | 1 | rear
      30 | 60 | 2 | NULL
      30 | 61 | 1 | front
  )");
  const auto works = [](int criterion, const char* value) {
    return LeadingIds(Rows(GetLtItems2, 1, 0, 60, criterion, value, "en", "DE"));
  };
  // The value is compared without regard to case. If no row has it, the criterion alone decides,
  // which gives items 10 and 20; if the criterion is unknown too, the article alone decides, which
  // adds item 30.
  EXPECT_THAT(works(1, "REAR"), ElementsAre(5));
  EXPECT_THAT(works(1, "o'ther"), ElementsAre(1, 5));
  EXPECT_THAT(works(2, ""), ElementsAre(6));
  EXPECT_THAT(works(3, "rear"), ElementsAre(1, 5, 6));
  EXPECT_THAT(works(0, "rear"), ElementsAre(1, 5, 6));

  const int articles[] = {60, 61};
  // Item 10 matches through article 60 and item 30 through article 61, both with the value
  // "front".
  EXPECT_THAT(Rows(GetLtItems3Ex, 1, 0, articles, 2, 1, "front", "en", "DE"),
              ElementsAre("1|1.75|Belt renew||A1", "6|0.25|Seal renew||"));
  EXPECT_THAT(Rows(GetLtItems3, 1, 0, nullptr, 0, 1, "front", "en", "DE"), IsEmpty());
}

TEST_F(TimesTest, SubGroupsListsAndServicePositions) {
  Given(R"(
      [TB_Topic_SubGRItem] SGRID | ItemMpID
      50 | 10
      50 | 30
      50 | 40
      72 | 20
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
      100 | 30 | 7 | 1
      [TB_LT_ServicePosition WorkTime=0.1] ServicePositionID | ItemMpID | KorID | QualColID
      1 | 10 | 7 | 0
      2 | 10 | 7 | 9
      3 | 40 | 4 | 0
      [TB_LT_ServicePositionExcl] ServicePositionID | ItemMpID | KorID
      3 | 20 | 3
  )");
  // Item 30 is left out because the added exclusion marks it as a qualifier, even though that row
  // belongs to a work of type 2.
  EXPECT_THAT(Rows(GetLtItems4, 1, 0, 50, "en", "DE"), ElementsAre("1|1.75|Belt renew||10|7"));
  EXPECT_THAT(Rows(GetLtItems4Ex, 1, 0, 50, "en", "AT"), ElementsAre("1|3.50|Belt renew||A1|10|7"));
  EXPECT_THAT(Rows(GetLtItems4, 1, 0, 72, "en", "DE"), IsEmpty());
  // A sub-group needs texts in the language, and without them it gives no rows.
  EXPECT_THAT(Rows(GetLtItems4, 1, 0, 50, "de", "DE"), IsEmpty());

  // Service position 2 has id 102, the highest work id 100 plus 2. Position 1 has the same item,
  // kind and qualifier as work 1 and is not shown beside it.
  EXPECT_THAT(Rows(Get_Ctrl_LtItems, 1, 0, 10, 7, "en", "DE"),
              ElementsAre("1|1.75|Belt renew||A1", "102|0.10|Belt renew|cooled|**"));
  // Position 3 takes 0.10 plus 0.75 for work 5 with its own exclusion, which makes 0.85.
  EXPECT_THAT(Rows(Get_Ctrl_LtItems4, 1, 0, 50, "en", "DE"),
              ElementsAre("1|1.75|Belt renew||A1|10|7|0", "102|0.10|Belt renew|cooled|**|10|7|9",
                          "103|0.85|Access do||**|40|4|0"));
  // Blank lines are skipped, a line may name an item without a kind, and a work asked for by
  // several lines appears once.
  EXPECT_THAT(LeadingIds(Rows(Get_Ctrl_LtItems5, 1, 5, "10\t7\n10\t7\t8\t1\n\n10\t\t7\t0\n30\n", 0,
                              "en", "DE")),
              ElementsAre(2, 1, 6));
}

TEST_F(TimesTest, TheCacheServesOnlyTheSameListsAndSurvivesAFailedFill) {
  // With the cache on, the first call loads the lists of type 1. The call for another item then
  // needs no statement, which is why the log is emptied in between.
  SetEnableLtCaching(1);
  const std::vector<std::string> first = Belt(1, "DE");
  TakeStatements();
  EXPECT_THAT(Rows(GetLtItems, 1, 0, 20, 3, "en", "DE"), ElementsAre("5|0.75|Cover refit|"));
  EXPECT_THAT(TakeStatements(), IsEmpty());

  // Breaks the loading of type 2 after 0, 1 and 2 statements. After each failure type 1 must still
  // give its old rows, whether from the cache or loaded again.
  for (int passing = 0; passing < 3; ++passing) {
    FailStatementAfter(passing);
    EXPECT_NE(Status(GetLtItems, 2, 0, 10, 7, "en", "DE"), VEXA_OK);
    EXPECT_EQ(Belt(1, "DE"), first);
  }
  // The broken attempts must not leave partial lists of type 2 behind.
  EXPECT_THAT(Belt(2, "DE"), ElementsAre("100|9.00|Belt renew|"));
  // Neither code is in the table of countries, so both have country id 0.
  EXPECT_THAT(Belt(2, "XK"), ElementsAre("100|27.00|Belt renew|"));
  EXPECT_THAT(Belt(2, "XX"), ElementsAre("100|9.00|Belt renew|"));
}

TEST_F(TimesTest, ThreadsThatDisplaceEachOthersListsGetTheirOwn) {
  std::vector<std::jthread> threads;
  // Computed before the cache is on and before any thread runs, in the order of the index i below:
  // types 1 and 2 for DE, then both for AT.
  const std::vector<std::string> expected[] = {Belt(1, "DE"), Belt(2, "DE"), Belt(1, "AT"),
                                               Belt(2, "AT")};
  SetEnableLtCaching(1);
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 40; ++round)
        EXPECT_EQ(Belt(1 + i % 2, i < 2 ? "DE" : "AT"), expected[i]);
    });
  }
  // Joins the threads here. They read the expected rows, which are declared after the vector and
  // would otherwise be destroyed before it joins them.
  threads.clear();
}

}  // namespace
}  // namespace vexa
