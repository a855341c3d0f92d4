/*
 * Checks the calls that name qualifiers, the search terms linked to them and the groups of those
 * terms. GetQualCols and GetQualCol write three texts at once, each with its own buffer and
 * length, and the fixture keeps those buffers as members so that a test can look at them after the
 * call. Because the lengths are also written by a call, what one call leaves behind affects the
 * next. The last test watches the statements sent to the database to see when a held result is
 * dropped.
 */
#include "support/labour_fixture.h"

namespace vexa {
namespace {

// A caller's buffer. The length goes in as the capacity, and the starting text shows whether a
// call wrote anything.
struct Result {
  char text[256] = "untouched";
  int length = sizeof text;
};

class QualifiersTest : public LabourTest {
 protected:
  // Group 7 has only a German name, so qualifier 11 and its term have no group that can be named
  // in English.
  QualifiersTest() {
    Given(R"(
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        11 | estate
        [TB_Search_QualID_TXT LangCode=en] QualID | TextStr
        1 | Air
        2 | Heat
        3 | Shape
        [TB_SearchQualColGr_TXT] QualGrpID | LangCode | TextStr
        5 | en | Engine
        6 | en | Comfort
        7 | de | Form
        [TB_SearchQualColID_QualID] QualColID | QualID | QualGrpID
        8  | 1 | 5
        9  | 1 | 6
        9  | 2 | 5
        11 | 3 | 7
    )");
  }

  int List(std::vector<int> uses, int group_id) {
    return GetQualCols("en", uses.data(), static_cast<int>(uses.size()), group_id, qualifiers_.text,
                       &qualifiers_.length, terms_.text, &terms_.length, groups_.text,
                       &groups_.length);
  }

  int Describe(int qualifier_id) {
    return GetQualCol(qualifier_id, "en", qualifiers_.text, &qualifiers_.length, terms_.text,
                      &terms_.length, groups_.text, &groups_.length);
  }

  // Restores full capacity and the marker text, so that a length stored by one call does not limit
  // the next.
  void ResetBuffers() { qualifiers_ = terms_ = groups_ = {}; }

  Result qualifiers_, terms_, groups_;
};

TEST_F(QualifiersTest, NamesOfALanguage) {
  EXPECT_THAT(Rows(GetQualGroupList, "en"), UnorderedElementsAre("5|Engine", "6|Comfort"));
  EXPECT_THAT(Rows(GetKindOfRepair, "EN"), UnorderedElementsAre("3|refit", "4|do", "7|renew"));
}

TEST_F(QualifiersTest, OneQualifierWithItsTermsAndGroups) {
  ASSERT_EQ(Describe(9), VEXA_OK);
  EXPECT_THAT(RowsOf(qualifiers_.text), ElementsAre("9|cooled"));
  EXPECT_THAT(RowsOf(terms_.text), ElementsAre("9|1|Air|6", "9|2|Heat|5"));
  EXPECT_THAT(RowsOf(groups_.text), ElementsAre("6|Comfort", "5|Engine"));

  // Qualifier 11 exists and has a name, but without a group name in English the call succeeds with
  // three empty texts. The list in the next test does keep it, with group 0.
  ASSERT_EQ(Describe(11), VEXA_OK);
  EXPECT_EQ(std::string(qualifiers_.text) + terms_.text + groups_.text, "");
}

TEST_F(QualifiersTest, ATermIsListedOnceWithItsFirstGroup) {
  ASSERT_EQ(List({}, 0), VEXA_OK);
  EXPECT_THAT(RowsOf(qualifiers_.text),
              ElementsAre("8|turbo|1", "9|cooled|1", "9|cooled|2", "11|estate|3"));
  // Term 1 is in group 5 through qualifier 8 and in group 6 through 9. It keeps the first, so
  // group 6 is not listed.
  EXPECT_THAT(RowsOf(terms_.text), ElementsAre("1|Air|5", "2|Heat|5", "3|Shape|0"));
  EXPECT_THAT(RowsOf(groups_.text), ElementsAre("5|Engine", "0|"));
}

TEST_F(QualifiersTest, UsesAndGroupNarrowTheList) {
  Given(R"(
      [TB_LT_LT] WorkID | BodyQualColID | QualColID
      1 | 11 | 8
      [TB_AD_AD] QualColID
      9
  )");
  Given(Source::kPpdb, R"(
      [TB_Part_Part] PartID | QualColID
      1 | 11
  )");
  // Several uses add up: 1 gives qualifier 8 and 4 gives 9, of which group 6 leaves 9. Use 5
  // narrows nothing by itself, and a qualifier appears once for each of its terms, hence 9 twice.
  const struct {
    std::vector<int> uses;
    int group_id;
    std::vector<int> qualifiers;
  } cases[] = {{{0}, 0, {11}},      {{1}, 0, {8}},    {{2}, 0, {11}},  {{3, 3}, 0, {11}},
               {{5, 4}, 0, {9, 9}}, {{1, 4}, 6, {9}}, {{5}, 5, {8, 9}}};
  for (const auto& [uses, group_id, qualifiers] : cases) {
    ResetBuffers();
    ASSERT_EQ(List(uses, group_id), VEXA_OK);
    EXPECT_EQ(LeadingIds(RowsOf(qualifiers_.text)), qualifiers) << testing::PrintToString(uses);
  }
}

TEST_F(QualifiersTest, EachTextOfTheListIsCopiedWhenItFits) {
  // Four characters are too few for the terms, but the other two texts are still delivered. The
  // failed call stores a sufficient length, which is why the same call then succeeds without a
  // reset.
  terms_.length = 4;
  EXPECT_EQ(List({}, 6), VEXA_BUFFER_TOO_SMALL);
  EXPECT_STREQ(qualifiers_.text, "9\tcooled\t1\t\n");
  EXPECT_STREQ(terms_.text, "untouched");
  EXPECT_STREQ(groups_.text, "6\tComfort\t\n");

  EXPECT_EQ(List({}, 6), VEXA_OK);
  EXPECT_STREQ(terms_.text, "1\tAir\t6\t\n");
}

TEST_F(QualifiersTest, TheListEndsTheHeldResultUnlessItFails) {
  // Counts the statements that one request for names sends, after discarding earlier ones. 0 means
  // that the held result answered it.
  const auto statements_for_names = [] {
    TakeStatements();
    Text(GetKindOfRepair, "en");
    return TakeStatements().size();
  };
  EXPECT_EQ(statements_for_names(), 1u);
  // The argument is the number of statements let through before one fails, so here the very next
  // one does.
  FailStatementAfter(0);
  EXPECT_NE(List({}, 0), VEXA_OK);
  EXPECT_EQ(statements_for_names(), 0u);
  EXPECT_EQ(List({}, 0), VEXA_OK);
  EXPECT_EQ(statements_for_names(), 1u);
}

}  // namespace
}  // namespace vexa
