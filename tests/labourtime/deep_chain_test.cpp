// Data that nests far deeper than any real vehicle's, walked on a thread with the stack of a 32-bit
// Windows host.
#include <pthread.h>

#include <functional>
#include <numeric>

#include "labourtime/selection.h"
#include "platform/format.h"
#include "platform/text.h"
#include "support/labour_fixture.h"

namespace vexa {
namespace {

constexpr int kLinks = 100'000;
constexpr size_t kHostStack = 1 << 20;

// Runs the work on a new thread with a stack of that size, and waits for it.
void OnStackOf(size_t size, const std::function<void()>& work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, size), 0);
  pthread_t thread;
  const auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)),
            0);
  pthread_attr_destroy(&attributes);
  pthread_join(thread, nullptr);
}

// Work 1 is the belt, 1.5 hours; works 2 to kLinks take 0.25 hours each, one item apiece. Each work
// names the next one's item in the table, and the last names the belt again.
class DeepChainTest : public LabourTest {
 protected:
  static int ItemOf(int work_id) { return work_id == 1 ? 10 : 1000 + work_id; }

  void GivenChain(std::string_view links_table, std::string_view more = "") {
    std::string rows = "[TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID | WorkTime\n1 | 10 | 1.5\n";
    for (int work = 2; work <= kLinks; ++work) Append(rows, "{} | {} | 0.25\n", work, ItemOf(work));
    Append(rows, "[{} KorID=7] WorkID | ItemMpID\n", links_table);
    for (int work = 1; work <= kLinks; ++work)
      Append(rows, "{} | {}\n", work, ItemOf(work % kLinks + 1));
    Given(rows + std::string(more));
  }
};

// A work calculation's line as "work, 0 for the selected work or 2 for an excluded one, time".
std::string Charged(std::string_view line) {
  const std::vector<std::string_view> field = Split(line, "|");
  return Format("{} {} {}", field.at(0), field.at(4), field.at(6));
}

// 1.5 + 99,999 * 0.25 hours.
constexpr std::string_view kChainTime = "25001.25";

TEST_F(DeepChainTest, AWorkCountsTheWholeChainOfWhatItExcludes) {
  GivenChain("TB_LT_LTExclusive");
  OnStackOf(kHostStack, [] {
    SetAdvancedLTOutput(1);
    EXPECT_THAT(Rows(GetLtItemsEx, 1, 0, 10, 7, "en", "DE"),
                ElementsAre(Format("1|{}|Belt renew|||10|7|0", kChainTime)));

    // The selected work with the time of all, then each work that it excludes, in chain order.
    std::vector<int> chain(kLinks);
    std::iota(chain.begin(), chain.end(), 1);
    for (const int full_calc : {0, 1}) {
      const int ids[] = {1};
      const std::vector<std::string> lines =
          Rows(GetInWorkCalcExt, 1, 0, 0, ids, 1, full_calc, "en", "DE");
      EXPECT_EQ(LeadingIds(lines), chain) << full_calc;
      EXPECT_EQ(Charged(lines.front()), Format("1 0 {}", kChainTime)) << full_calc;
      EXPECT_EQ(Charged(lines.back()), "100000 2 0.00") << full_calc;
    }
  });
}

// The selected work's own time contains all that it includes, however deep: it is charged alone,
// with the one work that it includes directly listed below it.
TEST_F(DeepChainTest, TheFullCalculationChargesAChainOfInclusionsOnce) {
  GivenChain("TB_LT_LTInclusive Visible=1");
  OnStackOf(kHostStack, [] {
    const int ids[] = {1};
    std::vector<std::string> charged;
    for (const std::string& line : Rows(GetInWorkCalcExt, 1, 0, 0, ids, 1, 1, "en", "DE"))
      charged.push_back(Charged(line));
    EXPECT_THAT(charged, ElementsAre("1 0 1.50", "2 1 0.00"));
  });
}

TEST_F(DeepChainTest, BodiesAreFoundAtTheEndOfAChainOfInclusions) {
  // Past the end of the chain, an item whose works tell bodies apart.
  GivenChain("TB_LT_LTInclusive", Format(R"(
      [TB_LT_LT TypeID=1 KorID=7 ItemMpID=200000] WorkID | BodyQualColID
      {} | 8
      {} | 9
      [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID
      {} | 200000
      [TB_Topic_SubGRItem] SGRID | ItemMpID
      72 | 10
  )",
                                         kLinks + 1, kLinks + 2, kLinks));
  OnStackOf(kHostStack, [] {
    EXPECT_THAT(Rows(GetMdBodies, 1, "en"), ElementsAre("8|turbo", "9|cooled"));

    // Each work at its depth in the chain; the works past the end are for other bodies.
    const LtLists lists =
        LoadLtLists({.type_id = 1, .country_id = 1, .language = "en"}, 1, kWithInclusions);
    const CTbInclSelection included = CTbInclSelection::Select(lists, {}, 1);
    ASSERT_EQ(included.size(), size_t{kLinks - 1});
    for (int depth = 1; depth < kLinks; ++depth) {
      ASSERT_EQ(included[depth - 1].depth, depth);
      ASSERT_EQ(included[depth - 1].work->work_id, depth + 1);
    }
  });
}

}  // namespace
}  // namespace vexa
