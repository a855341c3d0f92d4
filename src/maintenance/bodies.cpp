#include "maintenance/bodies.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "core/lookups.h"
#include "core/row_writer.h"
#include "labourtime/choice_queries.h"
#include "labourtime/selection.h"

namespace vexa {
namespace {

// Body ids without repetition, in the order found.
class CTbBody : public RowList<int> {
 public:
  explicit CTbBody(const LtLists& lists) : lists_(lists) {}

  void Collect(const LtTmpItem& work) {
    Add(work.body_id);
    const Step step{work.body_id, work.qualifier_id, work.work_id};
    Run({{Task::kWalkInclusions, step}, {Task::kWalkExclusions, step}});
    CollectExclQualBodies(work.work_id);
  }

 private:
  // A work as a walk reaches it. Walking on from it a second time finds nothing new, and so is left
  // out, which also ends the walk on cyclic data.
  struct Step {
    int body_id;
    int qualifier_id;
    int work_id;

    auto operator<=>(const Step&) const = default;
  };

  // What is left to do, latest first. The walk keeps these itself, so that deep data costs memory,
  // not the caller's stack; it visits in the order of a depth-first walk that adds a work's body
  // before it walks on from the work.
  struct Task {
    enum Kind { kWalkInclusions, kWalkExclusions, kFollow, kFollowWithExclusions, kAdd } kind;
    Step step;  // For kAdd, only the body.
    ItemKor item_kor{};
  };

  void Run(std::vector<Task> tasks) {
    std::ranges::reverse(tasks);
    while (!tasks.empty()) {
      const Task task = tasks.back();
      tasks.pop_back();
      switch (task.kind) {
        case Task::kWalkInclusions:
          WalkInclusions(task.step, tasks);
          break;
        case Task::kWalkExclusions:
          WalkExclusions(task.step, tasks);
          break;
        case Task::kFollow:
        case Task::kFollowWithExclusions:
          Follow(task.step, task.item_kor, task.kind == Task::kFollowWithExclusions, tasks);
          break;
        case Task::kAdd:
          Add(task.step.body_id);
          break;
      }
    }
  }

  // Each of these leaves its work on the stack in reverse, so that it is done in order.
  void WalkInclusions(const Step& step, std::vector<Task>& tasks) {
    if (!inclusions_walked_.insert(step).second) return;
    const std::span inclusions = lists_.inclusions.OfWork(step.work_id);
    for (const InclTmpItem& inclusion : std::views::reverse(inclusions))
      tasks.push_back({Task::kFollow, step, inclusion.item_kor()});
  }

  void WalkExclusions(const Step& step, std::vector<Task>& tasks) {
    if (!exclusions_walked_.insert(step).second) return;
    const std::span exclusions = lists_.exclusions.OfWork(step.work_id);
    for (const ExclTmpItem& exclusion : std::views::reverse(exclusions)) {
      if (!exclusion.is_excl_qualifier)
        tasks.push_back({Task::kFollowWithExclusions, step, exclusion.item_kor()});
    }
  }

  void Add(int body_id) {
    if (std::ranges::find(rows_, body_id) == rows_.end()) rows_.push_back(body_id);
  }

  void CollectExclQualBodies(int work_id) {
    for (const ExclTmpItem& exclusion : lists_.exclusions.OfWork(work_id)) {
      if (!exclusion.is_excl_qualifier) continue;
      for (const LtTmpItem& work : Candidates(exclusion.item_kor())) Add(work.body_id);
    }
  }

  // Goes on through the best work of each body. From a work for all bodies, the walk ends at the
  // first item that tells bodies apart.
  void Follow(const Step& from, ItemKor item_kor, bool with_exclusions, std::vector<Task>& tasks) {
    const std::vector<LtTmpItem> candidates = Candidates(item_kor);
    if (from.body_id == 0 && std::ranges::any_of(candidates, &LtTmpItem::body_id)) {
      for (const LtTmpItem& work : candidates) Add(work.body_id);
      return;
    }
    for (const LtTmpItem& candidate : std::views::reverse(candidates)) {
      const LtTmpItem* chosen =
          ChooseWork(candidates, from.qualifier_id,
                     [&](const LtTmpItem& work) { return work.body_id == candidate.body_id; });
      const Step next{lists_.works.FindWork(chosen->work_id)->body_id, from.qualifier_id,
                      chosen->work_id};
      if (with_exclusions) tasks.push_back({Task::kWalkExclusions, next});
      tasks.push_back({Task::kWalkInclusions, next});
      tasks.push_back({Task::kAdd, next});
    }
  }

  // Maintenance-only works of any body replace the ordinary ones.
  std::vector<LtTmpItem> Candidates(ItemKor item_kor) const {
    const std::span works = lists_.works.RowsOf(item_kor);
    const bool only_maintenance = std::ranges::any_of(works, &LtTmpItem::only_maintenance);
    std::vector<LtTmpItem> candidates;
    for (const LtTmpItem& work : works) {
      if (work.only_maintenance == only_maintenance) candidates.push_back(work);
    }
    return candidates;
  }

  const LtLists& lists_;
  std::set<Step> inclusions_walked_;
  std::set<Step> exclusions_walked_;
};

}  // namespace

std::string ListMdBodies(int type_id, std::string_view language, int country_id) {
  const LtScope scope{.type_id = type_id,
                      .country_id = country_id,
                      .language = std::string(language),
                      .skip_silent_kor = true};
  const LtLists lists =
      LoadLtLists(scope, /*time_factor=*/1, kWithInclusions | kWithCountryExcluded);
  CTbBody bodies(lists);
  for (const ItemKor item_kor : ReadItemKors(FillTbMdItemMpIdKorIdTmpQuery(type_id, country_id))) {
    for (const LtTmpItem* work : lists.works.CopyItemRowsAnyBody(item_kor, lists.country_excluded))
      bodies.Collect(*work);
  }

  RowWriter rows;
  const auto add = [&](int id) {
    rows.Add(id, GetQualifierText(id, language, /*with_zero=*/true));
  };
  for (const int id : bodies) {
    if (id != 0) add(id);
  }
  if (rows.empty()) add(0);
  return rows.Take();
}

}  // namespace vexa
