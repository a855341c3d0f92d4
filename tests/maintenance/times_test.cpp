/*
 * Checks which maintenance works a vehicle type gets, with their times, the works they exclude and
 * the qualifiers those exclusions bring. The fixture adds works to the data of LabourTest, and
 * several tests add more for type 2 or for single bodies. Results are compared as rows joined by
 * bars, in which works carry negative ids while qualifier variants carry positive ones. Most cases
 * ask the same question by work, by item or for the whole type, and the answers have to agree
 * except where a test shows otherwise.
 */
#include "support/labour_fixture.h"

namespace vexa {
namespace {

class MaintenanceTimesTest : public LabourTest {
 protected:
  // Works 2 and 3 are maintenance-only and compete with the ordinary work 1 on item 10. The
  // exclusions form a chain, 2 to 5 to 6, so times have to be gathered through more than one step.
  // Item 40 is excluded as a qualifier and leads to the variants 7 and 8.
  MaintenanceTimesTest() {
    Given(R"(
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | QualColID | WorkTime | OnlyMaintenance | AddMdWork | CompositeTime | WorkPosID
        1 | 10 | 4 | 0 | 9    | 0 | 0 | 0 | NULL
        2 | 10 | 4 | 0 | 1    | 1 | 0 | 1 | 1
        3 | 10 | 4 | 8 | 2    | 1 | 0 | 0 | 2
        4 | 20 | 3 | 0 | 0.9  | 0 | 0 | 0 | NULL
        5 | 20 | 3 | 0 | 0.5  | 1 | 0 | 1 | NULL
        6 | 30 | 7 | 0 | 0.25 | 0 | 1 | 0 | NULL
        7 | 40 | 4 | 8 | 0.1  | 0 | 0 | 0 | NULL
        8 | 40 | 4 | 9 | 0.2  | 1 | 0 | 0 | 1
        [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
        2 | 20 | 3 | 0
        5 | 30 | 7 | 0
        2 | 40 | 4 | 1
        3 | 40 | 4 | 1
        6 | 40 | 4 | 1
        [TB_Topic_SubGRItem] SGRID | ItemMpID
        72 | 10
        73 | 20
        73 | 30
    )");
  }
};

TEST_F(MaintenanceTimesTest, MaintenanceOnlyWorksReplaceOrdinaryOnes) {
  // The time of work 2 includes its chain of exclusions: 1 + 0.5 + 0.25 = 1.75. The 9 hours of
  // work 1 would show if ordinary works were kept.
  EXPECT_THAT(Rows(GetMdItems, 1, 0, 10, 4, "en", "DE"),
              ElementsAre("-2|1.75|Belt  (joint)|", "-3|2.00|Belt |turbo"));
  EXPECT_THAT(LeadingIds(Rows(GetMdItems2, 1, 0, "en", "DE")), ElementsAre(-2, -3, -6));
  // Has to come before the call, as it adds the columns with item 30 and KorID 7 to the row.
  SetAdvancedLTOutput(1);
  EXPECT_THAT(Rows(GetMdItemsEx, 1, 5, 30, 7, "en", "DE"),
              ElementsAre("-6|0.25|Seal renew|||30|7|0"));
  // A negative body is refused with a status instead of giving an empty list.
  EXPECT_EQ(Status(GetMdItems2, 1, -1, "en", "DE"), 6006);
}

TEST_F(MaintenanceTimesTest, AWorkThatTheCountryExcludesHidesTheItemForExactlyItsBody) {
  Given(R"(
      [TB_LT_LT TypeID=1 OnlyMaintenance=1] WorkID | ItemMpID | KorID | BodyQualColID
      9 | 30 | 7 | 5
      [TB_LT_LTExcludeCountry] WorkID | ExcludeCountryID
      9 | 2
  )");
  // With caching on, the three calls below differ only in body or country, so a result held for
  // one of them must not answer another.
  SetEnableLtCaching(1);
  EXPECT_THAT(LeadingIds(Rows(GetMdItems, 1, 5, 30, 7, "en", "DE")), ElementsAre(-9));
  // Work 9 is excluded in AT but still displaces the ordinary work 6, so nothing is left.
  EXPECT_THAT(Rows(GetMdItems, 1, 5, 30, 7, "en", "AT"), IsEmpty());
  // Work 9 is for body 5 and has no effect on body 6, where work 6 answers.
  EXPECT_THAT(LeadingIds(Rows(GetMdItems, 1, 6, 30, 7, "en", "AT")), ElementsAre(-6));
}

TEST_F(MaintenanceTimesTest, FiltersByPositionAndSchedule) {
  // The schedule ties qualifier 30 of the type to item 10 with qualifier 8, which is the qualifier
  // of work 3.
  Given(R"(
      [TB_COO_COOType] TypeID | QualColID | COOID
      1 | 30 | 11
      [TB_COO_COO] COOID
      11
      [TB_COO_COOService] COOID | ServiceID
      11 | 12
      [TB_COO_Service] ServiceID | ItemMpID | KorID | QualColID
      12 | 10 | 4 | 8
  )");
  const auto works = [](const char* text, int mode) {
    return LeadingIds(Rows(GetMdItems1, 1, 0, 10, 4, "en", "DE", text, mode));
  };
  // In mode 3 the text is the qualifier id of a schedule. 30 leads to work 3, 31 has no schedule
  // and leaves the unqualified work 2, and an empty text does not filter.
  EXPECT_THAT(works("30", 3), ElementsAre(-3));
  EXPECT_THAT(works("31", 3), ElementsAre(-2));
  EXPECT_THAT(works("", 3), ElementsAre(-2, -3));
  // In mode 2 the text is compared with the position, which also becomes the last column.
  EXPECT_THAT(Rows(GetMdItems1Ex, 1, 0, 10, 4, "en", "DE", "B2", 2),
              ElementsAre("-3|2.00|Belt |turbo|B2"));
}

TEST_F(MaintenanceTimesTest, ExcludedWorksComeBeforeTheWorkItself) {
  // The sign of the work id makes no difference. Each row has the work's own time, so work 2 shows
  // 1.00 here and not the sum 1.75.
  for (const int work_id : {2, -2}) {
    EXPECT_THAT(
        Rows(GetMdExclusive, 1, 0, work_id, "en", "DE"),
        ElementsAre("-5|0.50|Cover refit|", "-6|0.25|Seal renew|", "-2|1.00|Belt (joint)|"));
  }
  // Work 3 excludes nothing but a qualifier item, and those are not listed as excluded works.
  EXPECT_THAT(Rows(GetMdExclusive, 1, 0, -3, "en", "DE"), IsEmpty());
  EXPECT_THAT(Rows(GetMdExclusive1, 1, 0, 20, 3, "en", "DE"),
              ElementsAre("-5|-6|0.25|Seal renew|", "-5|-5|0.50|Cover refit (joint)|"));
  EXPECT_THAT(LeadingIds(Rows(GetMdExclusive2, 1, 0, "en", "DE")), ElementsAre(-2, -2, -2));
}

TEST_F(MaintenanceTimesTest, EveryWorkListsItsQualifiers) {
  // Of the variants 7 and 8 of item 40, the maintenance-only 8 is taken, hence 0.20 and not 0.10.
  EXPECT_THAT(Rows(GetMdExclQuals, 1, 0, -3, "en", "DE"), ElementsAre("8|0.20|Extra cooled|"));
  EXPECT_THAT(Rows(GetMdExclQualsEx, 1, 0, 6, "en", "DE"), ElementsAre("8|0.20|Extra cooled||A1"));
  const auto of_first_item =
      ElementsAre("-2|8|0.20|Extra cooled||A1", "-3|8|0.20|Extra cooled||A1");
  EXPECT_THAT(Rows(GetMdExclQuals1Ex, 1, 0, 10, 4, "en", "DE"), of_first_item);
  EXPECT_THAT(Rows(GetMdExclQuals2, 1, 0, "en", "DE"), of_first_item);
  // Type 2 has no works until a test gives it some.
  EXPECT_THAT(Rows(GetMdExclQuals2, 2, 0, "en", "DE"), IsEmpty());
}

TEST_F(MaintenanceTimesTest, AnItemNeverAnswersWithTheWorksOfAnotherBody) {
  // Works 11 and 12 differ only in their body, 5 or 6, and so do the variants 14 and 15. Mixing
  // bodies would show as extra rows or a wrong id.
  Given(R"(
      [TB_LT_LT TypeID=2] WorkID | ItemMpID | KorID | BodyQualColID
      11 | 10 | 7 | 5
      12 | 10 | 7 | 6
      13 | 20 | 3 | 0
      14 | 40 | 4 | 5
      15 | 40 | 4 | 6
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
      11 | 20 | 3 | 0
      12 | 20 | 3 | 0
      11 | 40 | 4 | 1
      12 | 40 | 4 | 1
      13 | 40 | 4 | 1
  )");
  const auto asked = [](auto call, int body_id) {
    return LeadingIds(Rows(call, 2, body_id, 10, 7, "en", "DE"));
  };
  EXPECT_THAT(asked(GetMdExclusive1, 6), ElementsAre(-12, -12));
  EXPECT_THAT(asked(GetMdExclusive1, 7), IsEmpty());
  // Body 0 does not join the bodies: it settles on one of them, here 5 with work 11.
  EXPECT_THAT(asked(GetMdExclusive1, 0), ElementsAre(-11, -11));
  EXPECT_THAT(asked(GetMdExclQuals1, 6), ElementsAre(-12));
  EXPECT_THAT(asked(GetMdExclQuals1, 0), ElementsAre(-11));
  // Work 13 holds for body 0 and answers for body 6, but its variant still has to be that of body
  // 6, which is 15.
  EXPECT_THAT(Rows(GetMdExclQuals1, 2, 6, 20, 3, "en", "DE"), ElementsAre("-13|15|0.00|Extra|"));
}

// The variants of an exclusion qualifier are maintenance-only when any body has such a variant; of
// those, an item asked for one body lists only the variants of that body and of body 0.
TEST_F(MaintenanceTimesTest, AMaintenanceOnlyVariantOfAnyBodyDecidesTheCandidates) {
  Given(R"(
      [TB_LT_LT TypeID=2] WorkID | ItemMpID | KorID | QualColID | BodyQualColID | OnlyMaintenance | WorkTime
      21 | 10 | 4 | 0 | 0  | 0 | 1
      22 | 20 | 3 | 0 | 0  | 0 | 0.5
      23 | 20 | 3 | 9 | 11 | 1 | 0.75
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
      21 | 20 | 3 | 1
  )");
  const struct {
    int body_id;
    std::vector<std::string> variants;
  } cases[] = {
      {0, {"-21|23|0.75|Extra cooled|"}},
      {10, {}},
      {11, {"-21|23|0.75|Extra cooled|"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rows(GetMdExclQuals1, 2, c.body_id, 10, 4, "en", "DE"), c.variants)
        << "body " << c.body_id;
    // Asked by work id, the variant is listed whatever the body.
    EXPECT_THAT(Rows(GetMdExclQuals, 2, c.body_id, 21, "en", "DE"),
                ElementsAre("23|0.75|Extra cooled|"));
  }
  EXPECT_THAT(Rows(GetMdExclQuals1Ex, 2, 10, 10, 4, "en", "DE"), IsEmpty());
}

}  // namespace
}  // namespace vexa
