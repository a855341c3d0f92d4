#include "labourtime/selection.h"

#include <algorithm>
#include <unordered_set>

namespace vexa {
namespace {

constexpr int kCheckedKorId = 18;
constexpr int kFirstCheckedItem = 7036;
constexpr int kLastCheckedItem = 7038;

// A step of a walk: the links of one work, and how far along them the walk has come. The walk keeps
// its own stack of steps, so that deep data costs memory, not the caller's stack.
template <typename Link>
struct WalkStep {
  int work_id;
  int depth;
  std::span<const Link> links;
  size_t next = 0;
};

class Walker {
 public:
  Walker(const LtLists& lists, const Walk& walk, int start_work_id)
      : lists_(lists), walk_(walk), barred_{start_work_id} {}

  // Visits in the order of a depth-first walk that lists a work before those below it.
  void Select(int work_id, int depth, std::vector<ExclSelectionItem>& rows) {
    std::vector<WalkStep<ExclTmpItem>> steps{{work_id, depth, lists_.exclusions.OfWork(work_id)}};
    while (!steps.empty()) {
      WalkStep<ExclTmpItem>& step = steps.back();
      if (step.next == step.links.size()) {
        steps.pop_back();
        continue;
      }
      const ExclTmpItem& exclusion = step.links[step.next++];
      const LtTmpItem* work = exclusion.is_excl_qualifier ? nullptr : Choose(exclusion.item_kor());
      if (!work || !barred_.insert(work->work_id).second) continue;
      if (!LeftOut(*work))
        rows.push_back({step.work_id, work, exclusion.essential_part, step.depth});
      steps.push_back({work->work_id, step.depth + 1, lists_.exclusions.OfWork(work->work_id)});
    }
  }

  void Select(int work_id, int depth, std::vector<InclSelectionItem>& rows) {
    std::vector<WalkStep<InclTmpItem>> steps{{work_id, depth, lists_.inclusions.OfWork(work_id)}};
    while (!steps.empty()) {
      WalkStep<InclTmpItem>& step = steps.back();
      if (step.next == step.links.size()) {
        // The start stays barred; a work below it only while the walk is below that work.
        if (steps.size() > 1) barred_.erase(step.work_id);
        steps.pop_back();
        continue;
      }
      const InclTmpItem& inclusion = step.links[step.next++];
      const LtTmpItem* work = Choose(inclusion.item_kor());
      if (!work || LeftOut(*work) || !barred_.insert(work->work_id).second) continue;
      rows.push_back({step.work_id, work, inclusion.visible, inclusion.essential_part,
                      inclusion.md_spare_part, step.depth});
      steps.push_back({work->work_id, step.depth + 1, lists_.inclusions.OfWork(work->work_id)});
    }
  }

 private:
  // Where several rows share a work's id, the first stands for the work.
  const LtTmpItem* Choose(ItemKor item_kor) const {
    const std::span works = lists_.works.RowsOf(item_kor);
    const bool only_maintenance =
        walk_.maintenance && std::ranges::any_of(works, [&](const LtTmpItem& work) {
          return work.only_maintenance && work.HoldsFor(walk_.body_id);
        });
    const LtTmpItem* chosen = ChooseWork(works, walk_.qualifier_id, [&](const LtTmpItem& work) {
      return work.only_maintenance == only_maintenance && work.HoldsFor(walk_.body_id);
    });
    return chosen ? lists_.works.FindWork(chosen->work_id) : nullptr;
  }

  bool LeftOut(const LtTmpItem& work) const {
    return walk_.kind_check &&
           (work.kor_id == kCheckedKorId ||
            (work.item_id >= kFirstCheckedItem && work.item_id <= kLastCheckedItem));
  }

  const LtLists& lists_;
  const Walk walk_;
  // Among exclusions every work met so far, among inclusions those on the current path.
  std::unordered_set<int> barred_;
};

}  // namespace

const LtTmpItem* ChooseWork(std::span<const LtTmpItem> works, int qualifier_id,
                            FunctionRef<bool(const LtTmpItem&)> is_candidate) {
  const LtTmpItem* generic = nullptr;
  const LtTmpItem* shortest = nullptr;
  for (const LtTmpItem& work : works) {
    if (!is_candidate(work)) continue;
    if (work.qualifier_id == qualifier_id) return &work;
    if (work.qualifier_id == 0) generic = &work;
    if (!shortest || shortest->work_time == 0 || work.work_time < shortest->work_time)
      shortest = &work;
  }
  return generic ? generic : shortest;
}

CTbExclSelection CTbExclSelection::Select(const LtLists& lists, const Walk& walk, int work_id,
                                          int depth) {
  CTbExclSelection selection;
  Walker(lists, walk, work_id).Select(work_id, depth, selection.rows_);
  return selection;
}

double CTbExclSelection::AddTimesTo(double own_time) const {
  for (const ExclSelectionItem& row : rows_) own_time += row.work->work_time;
  return own_time;
}

CTbInclSelection CTbInclSelection::Select(const LtLists& lists, const Walk& walk, int work_id,
                                          int depth) {
  CTbInclSelection selection;
  Walker(lists, walk, work_id).Select(work_id, depth, selection.rows_);
  return selection;
}

}  // namespace vexa
