/*
 * Checks the parts that the exported labour time calls rest on, without going through those calls:
 * choosing one work among candidates, walking from a work to those it excludes or includes, the
 * loaded lists, and two queries. The walking tests fill tables with Given, load them through Load
 * and compare the result of Walked, so the rows must be stored before Load runs. The expected
 * strings fix the order and depth of the rows as well as their ids.
 */
#include "labourtime/selection.h"

#include <numeric>

#include "core/state.h"
#include "labourtime/choice_queries.h"
#include "platform/format.h"
#include "support/labour_fixture.h"

namespace vexa {
namespace {

using SelectionTest = LabourTest;

// Loads the lists of type 1 in English; service positions are left out unless a test asks for
// them.
LtLists Load(bool service_positions = false) {
  return LoadLtLists({1, 1, "en", {}, service_positions}, 1, kWithAllLists);
}

// "parent>work@depth" for each row.
template <typename Selection>
std::string Walked(const LtLists& lists, const Walk& walk, int work_id) {
  std::string text;
  for (const auto& row : Selection::Select(lists, walk, work_id))
    Append(text, "{}{}>{}@{}", text.empty() ? "" : " ", row.parent_work_id, row.work->work_id,
           row.depth);
  return text;
}

TEST(ChooseWorkTest, ExactQualifierThenLastGenericThenShortest) {
  // In the first case the earlier exact match wins although a shorter one follows. In the second,
  // the later of two generic works wins. When 0 itself is asked for, it counts as an exact match
  // and the first is taken. Equal times keep the earlier work, and in the last case the work after
  // the zero time is chosen, although index 0 is shorter.
  const struct {
    std::vector<std::pair<int, double>> qualifiers_and_times;
    int asked;
    int chosen;
  } cases[] = {
      {{{0, 1}, {5, 1}, {7, 9}, {7, 1}}, 7, 2},
      {{{0, 1}, {0, 2}, {5, 0.1}}, 7, 1},
      {{{0, 1}, {0, 2}}, 0, 0},
      {{{1, 3}, {2, 1.5}, {3, 1.5}}, 7, 1},
      {{{1, 2}, {2, 0}, {3, 4}}, 7, 2},
  };
  for (const auto& c : cases) {
    std::vector<LtTmpItem> works;
    for (const auto& [qualifier, time] : c.qualifiers_and_times) {
      works.emplace_back().qualifier_id = qualifier;
      works.back().work_time = time;
    }
    // The predicate accepts every work, so only the ranking is tested. Subtracting the start of
    // the vector turns the returned pointer into an index.
    EXPECT_EQ(ChooseWork(works, c.asked, [](const LtTmpItem&) { return true; }) - works.data(),
              c.chosen)
        << "case " << &c - cases;
  }
}

TEST_F(SelectionTest, WalksDifferOnSharedWorksAndTheKindCheckAndEndOnCycles) {
  // 1 leads to 2 and 3, both of those to 4, and 4 back to 1 and to itself.
  const std::string relations = R"( WorkID | ItemMpID | KorID
      1 | 7036 | 3
      1 | 20   | 18
      1 | 99   | 3
      2 | 30   | 7
      3 | 30   | 7
      4 | 10   | 7
      4 | 30   | 7
  )";
  Given(R"(
      [TB_LT_LT TypeID=1 WorkTime=1] WorkID | ItemMpID | KorID
      1 | 10   | 7
      2 | 20   | 18
      3 | 7036 | 3
      4 | 30   | 7
      [TB_LT_LTExclusive])" +
        relations + "[TB_LT_LTInclusive]" + relations);
  const LtLists lists = Load();
  // The exclusion walk lists work 4 once, under 2, while the inclusion walk lists it again under
  // 3. Neither goes back to 1 or repeats 4 under itself, and item 99, which has no work, gives no
  // row.
  EXPECT_EQ(Walked<CTbExclSelection>(lists, {}, 1), "1>2@1 2>4@2 1>3@1");
  EXPECT_EQ(Walked<CTbInclSelection>(lists, {}, 1), "1>2@1 2>4@2 1>3@1 3>4@2");
  // The check removes the rows of works 2 and 3, but the exclusion walk still passes through 2 to
  // reach 4.
  EXPECT_EQ(Walked<CTbExclSelection>(lists, {.kind_check = true}, 1), "2>4@2");
  EXPECT_EQ(Walked<CTbInclSelection>(lists, {.kind_check = true}, 1), "");
}

TEST_F(SelectionTest, CandidatesGoByBodyAndMaintenance) {
  Given(R"(
      [TB_LT_LT TypeID=1 KorID=3] WorkID | ItemMpID | BodyQualColID | OnlyMaintenance
      1 | 10 | 0 | 0
      2 | 20 | 5 | 0
      3 | 20 | 5 | 1
      4 | 20 | 6 | 0
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID
      1 | 20 | 3
  )");
  const LtLists lists = Load();
  EXPECT_EQ(Walked<CTbExclSelection>(lists, {.body_id = 5}, 1), "1>2@1");
  EXPECT_EQ(Walked<CTbExclSelection>(lists, {.body_id = 5, .maintenance = true}, 1), "1>3@1");
  // Body 6 has no maintenance work, so the ordinary work 4 serves; for body 5 the maintenance work
  // 3 replaces work 2.
  EXPECT_EQ(Walked<CTbExclSelection>(lists, {.body_id = 6, .maintenance = true}, 1), "1>4@1");
  EXPECT_EQ(Walked<CTbExclSelection>(lists, {.body_id = 0}, 1), "");
}

TEST_F(SelectionTest, ListsOfACalculation) {
  Given(R"(
      [TB_LT_LT TypeID=1 KorID=7 WorkTime=1] WorkID | ItemMpID | BodyQualColID | QualColID
      1 | 10 | 0 | 8
      2 | 10 | 5 | 0
      3 | 10 | 5 | 9
      4 | 20 | 0 | 0
      [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID | EssentialPart | MdSparePart
      1 | 30 | 0 | 1
      4 | 30 | 0 | 0
      [TB_LT_LTExcludePartItem] PartItemMpID | InclItemMpIDs
      10 | 30
      20 | 30
      [TB_LT_LTExclusive WorkID=1 KorID=4] ItemMpID | ItemIsExclQualifier
      40 | 1
      20 | 0
      [TB_Topic_ItemMp] ItemMpID | KindOfWorkID
      10 | 2
      [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID
      2 | 30 | 4
      [TB_LT_ServicePositionIncl] ServicePositionID | ItemMpID | KorID | Visible
      2 | 20 | 7 | 1
      [TB_Topic_SubGRItem] SGRID | ItemMpID
      72 | 10
      73 | 20
  )");
  LtLists lists = Load(/*service_positions=*/true);
  EXPECT_TRUE(lists.excluded_part_items.Contains(10) && !lists.excluded_part_items.Contains(20));
  EXPECT_TRUE(lists.excl_qual_items.Contains(40) && !lists.excl_qual_items.Contains(20));
  EXPECT_EQ(lists.kinds_of_work.KindOf(10), 2);
  // Service position 2 has id 6, the highest work id 4 plus 2, and can be walked like a work.
  EXPECT_EQ(Walked<CTbInclSelection>(lists, {}, 6), "6>4@1");

  // The generic work comes first, so it wins over the exact one.
  EXPECT_EQ(lists.works.FindWorkId({10, 7}, 9).work_id, 2);
  EXPECT_EQ(lists.works.FindWorkId({10, 7}, 8).qualifier_id, 8);
  EXPECT_EQ(lists.works.GetQualColIdOfWork(5), -1);
  EXPECT_EQ(lists.works.GetQualText(9, false), "cooled");
  EXPECT_EQ(lists.works.GetKorTextOptional(4, false), "do");
  EXPECT_EQ(lists.works.GetKorTextOptional(4, true), "");

  // A negative id reaches work 3 as well. 2.5 has an exact binary form, so comparing the float
  // with a double is sound.
  lists.works.OverrideWorkTimes(-3, 2.5f);
  EXPECT_EQ(lists.works.FindWork(3)->work_time, 2.5);
  EXPECT_EQ(lists.works.FindWork(4)->work_time, 1);

  const RecordSet counts = g_VexaData.OpenSet(FillItemCntMapQuery(1, 1));
  // An assertion that ends the test, since the next line reads the first row.
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].Int(1), 3);
}

TEST_F(SelectionTest, JobSheetOrder) {
  Given(R"(
      [TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID
      1 | 10
      2 | 20
      3 | 30
      4 | 40
      5 | 41
      6 | 42
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
      1 | 40 | 7 | 1
      [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
      50 | 40 | 1
      50 | 20 | 2
      50 | 10 | 3
      73 | 10 | 1
      72 | 30 | 1
      79 | 41 | 1
  )");
  // Runs the query and keeps the ids with their signs, in the order of the rows.
  const auto sorted = [](std::vector<int> ids) {
    std::vector<int> result;
    for (const Row& row : g_VexaData.OpenSet(GetWorkIdSortQuery(ids))) result.push_back(row.Int(0));
    return result;
  };
  // Works 3 and 1 lead under their negative ids, through sub-groups 72 and 73. Then 2 comes before
  // 1 by sort number, and 4 goes last as an exclusion qualifier despite sort number 1. The 0, the
  // repeated 1 and ids without a fitting sub-group drop out.
  EXPECT_THAT(sorted({1, 2, 3, 4, 5, 0, -1, -2, -3, -5, 1}), ElementsAre(-3, -1, 2, 1, 4));
  EXPECT_THAT(sorted({}), IsEmpty());

  // None of these 1200 ids has a stored work; a list this long must still come back complete and
  // in the order given.
  std::vector<int> many(1200);
  std::iota(many.begin(), many.end(), 100);
  EXPECT_EQ(sorted(many), many);
}

}  // namespace
}  // namespace vexa
