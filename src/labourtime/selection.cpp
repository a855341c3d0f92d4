#include "labourtime/selection.h"

#include <algorithm>
#include <unordered_set>

namespace vexa {
namespace {

constexpr int kCheckedKorId = 18;
constexpr int kFirstCheckedItem = 7036;
constexpr int kLastCheckedItem = 7038;

class Walker {
 public:
  Walker(const LtLists& lists, const Walk& walk, int start_work_id)
      : lists_(lists), walk_(walk), barred_{start_work_id} {}

  void SelectRecursive(int work_id, int depth, std::vector<ExclSelectionItem>& rows) {
    for (const ExclTmpItem& exclusion : lists_.exclusions.OfWork(work_id)) {
      const LtTmpItem* work = exclusion.is_excl_qualifier ? nullptr : Choose(exclusion.item_kor());
      if (!work || !barred_.insert(work->work_id).second) continue;
      if (!LeftOut(*work)) rows.push_back({work_id, work, exclusion.essential_part, depth});
      SelectRecursive(work->work_id, depth + 1, rows);
    }
  }

  void SelectRecursive(int work_id, int depth, std::vector<InclSelectionItem>& rows) {
    for (const InclTmpItem& inclusion : lists_.inclusions.OfWork(work_id)) {
      const LtTmpItem* work = Choose(inclusion.item_kor());
      if (!work || LeftOut(*work) || !barred_.insert(work->work_id).second) continue;
      rows.push_back({work_id, work, inclusion.visible, inclusion.essential_part,
                      inclusion.md_spare_part, depth});
      SelectRecursive(work->work_id, depth + 1, rows);
      barred_.erase(work->work_id);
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
  Walker(lists, walk, work_id).SelectRecursive(work_id, depth, selection.rows_);
  return selection;
}

double CTbExclSelection::AddTimesTo(double own_time) const {
  for (const ExclSelectionItem& row : rows_) own_time += row.work->work_time;
  return own_time;
}

CTbInclSelection CTbInclSelection::Select(const LtLists& lists, const Walk& walk, int work_id,
                                          int depth) {
  CTbInclSelection selection;
  Walker(lists, walk, work_id).SelectRecursive(work_id, depth, selection.rows_);
  return selection;
}

}  // namespace vexa
