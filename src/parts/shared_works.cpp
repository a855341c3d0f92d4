#include "parts/shared_works.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace vexa {
namespace {

constexpr int kNoTree = 0;

bool Holds(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// One of several equally long trees that could keep a work.
struct Candidate {
  int top_work_id;
  bool active;
  size_t arrival;
};

// The order in which such trees are considered: by a bucket of the work id, and within a bucket the
// later arrival first. It decides on which line of an invoice the time stands, so it is fixed.
bool ComesBefore(const Candidate& a, const Candidate& b) {
  constexpr int kIdsPerBucket = 16;
  constexpr int kBuckets = 17;
  const auto bucket = [](const Candidate& c) { return c.top_work_id / kIdsPerBucket % kBuckets; };
  return bucket(a) != bucket(b) ? bucket(a) < bucket(b) : a.arrival > b.arrival;
}

}  // namespace

SharedWorks::SharedWorks(const CTbLtTmp& works, CTbCompositeTmp& rows)
    : works_(works), rows_(rows) {}

void SharedWorks::KeepInLongestRepair() {
  ForEachDuplicate(Trees::kLabourTime, GetMaxLevel(Trees::kAll), [&](int work_id, int level) {
    KeepInLongest({work_id, level, /*maintenance=*/false});
  });
}

void SharedWorks::KeepInMaintenance() {
  ForEachDuplicate(Trees::kAll, GetMaxLevel(Trees::kAll), [&](int work_id, int level) {
    SubtractDuplicateWorkTime({work_id, level, /*maintenance=*/false}, kNoTree);
  });
}

void SharedWorks::KeepInLongestMaintenance() {
  subtracted_.clear();
  ForEachDuplicate(Trees::kMaintenance, GetMaxLevel(Trees::kMaintenance),
                   [&](int work_id, int level) {
                     KeepInLongest({work_id, level, /*maintenance=*/true});
                   });
}

// ---- Finding the shared works ----

bool SharedWorks::Occurrences::Has(const CompositeRow& row) const {
  return row.work_id() == work_id && row.is_maintenance == maintenance && !row.dropped &&
         !row.is_top() && row.level <= level;
}

bool SharedWorks::IsIn(Trees trees, const CompositeRow& row) {
  return !row.dropped &&
         (trees == Trees::kAll || row.is_maintenance == (trees == Trees::kMaintenance));
}

int SharedWorks::GetMaxLevel(Trees trees) const {
  int level = 0;
  for (const CompositeRow& row : rows_) {
    if (IsIn(trees, row)) level = std::max(level, row.level);
  }
  return level;
}

// A work that takes no time is never a duplicate.
bool SharedWorks::MayBeDuplicate(Trees trees, const CompositeRow& row) {
  return IsIn(trees, row) && !row.is_top() && row.work->work_time > 0;
}

// In the order of their second rows.
std::vector<int> SharedWorks::FindDuplicates(Trees trees, int level) const {
  std::map<int, int> row_counts;
  std::vector<int> duplicates;
  for (const CompositeRow& row : rows_) {
    if (!MayBeDuplicate(trees, row) || row.level > level) continue;
    if (++row_counts[row.work_id()] == 2) duplicates.push_back(row.work_id());
  }
  return duplicates;
}

// The lowest level down to which some work has two rows, or the largest int if none has.
int SharedWorks::FirstLevelWithDuplicates(Trees trees) const {
  constexpr int kNever = std::numeric_limits<int>::max();
  std::unordered_map<int, std::array<int, 2>> lowest;  // A work's two lowest levels.
  for (const CompositeRow& row : rows_) {
    if (!MayBeDuplicate(trees, row)) continue;
    std::array<int, 2>& levels =
        lowest.try_emplace(row.work_id(), std::array{kNever, kNever}).first->second;
    if (row.level < levels[0]) {
      levels = {row.level, levels[0]};
    } else {
      levels[1] = std::min(levels[1], row.level);
    }
  }
  int first = kNever;
  for (const auto& [work_id, levels] : lowest) first = std::min(first, levels[1]);
  return first;
}

// A level that finds no duplicate settles nothing and so changes nothing, and none finds one above
// the first level down to which some work has two rows. So each pass goes from one such level to
// the next, which keeps a long tree that shares no work in proportion to its depth.
void SharedWorks::ForEachDuplicate(Trees trees, int max_level,
                                   FunctionRef<void(int work_id, int level)> settle) {
  for (int level = FirstLevelWithDuplicates(trees); level <= max_level;
       level = std::max(level + 1, FirstLevelWithDuplicates(trees))) {
    done_.clear();
    for (const int work_id : FindDuplicates(trees, level)) {
      if (!done_.contains(work_id)) settle(work_id, level);
    }
  }
}

// ---- Choosing the tree that keeps a work ----

void SharedWorks::KeepInLongest(const Occurrences& occurrences) {
  const int kept_tree = PickLongestWork(occurrences);
  if (kept_tree != kNoTree) SubtractDuplicateWorkTime(occurrences, kept_tree);
}

// The chosen service, else the tree with the most time left. Of several, the first active one, else
// the last. A tree whose time has fallen below 0 keeps nothing.
int SharedWorks::PickLongestWork(const Occurrences& occurrences) const {
  double longest = 0;
  std::vector<Candidate> candidates;
  for (const CompositeRow& row : rows_) {
    if (!occurrences.Has(row)) continue;
    if (row.chosen) return row.top_work_id;
    for (const CompositeRow& top : rows_) {
      if (!top.is_top() || top.top_work_id != row.top_work_id || top.time < longest) continue;
      if (top.time > longest) candidates.clear();
      longest = top.time;
      if (std::ranges::count(candidates, top.top_work_id, &Candidate::top_work_id) == 0)
        candidates.push_back({top.top_work_id, top.active, candidates.size()});
    }
  }
  if (candidates.empty()) return kNoTree;
  std::ranges::sort(candidates, ComesBefore);
  const auto active = std::ranges::find_if(candidates, &Candidate::active);
  return (active != candidates.end() ? *active : candidates.back()).top_work_id;
}

// ---- Taking a work out of the other trees ----

void SharedWorks::SubtractDuplicateWorkTime(const Occurrences& occurrences, int kept_tree) {
  for (const CompositeRow& row : rows_) {
    if (row.top_work_id != kept_tree && occurrences.Has(row))
      TakeOut(row.top_work_id, occurrences.work_id);
  }
}

void SharedWorks::TakeOut(int tree, int work_id) {
  const double time = TimeLeftOf(tree, work_id);
  const std::span<const int> below = Descendants(tree, work_id);
  subtracted_.emplace(tree, work_id);
  for (CompositeRow& row : rows_) {
    // The selected work bears the note wherever it is listed.
    if (row.work_id() == tree) {
      row.time -= time;
      row.reduced = true;
    }
    if (row.top_work_id == tree && (row.work_id() == work_id || Holds(below, row.work_id()))) {
      row.dropped = true;
      row.listed = false;
      done_.insert(row.work_id());
    }
  }
}

// A work's own time contains that of the works below it, some of which the tree may have given up
// already.
double SharedWorks::TimeLeftOf(int tree, int work_id) const {
  double time = OwnTime(work_id);
  std::set<int> counted;
  for (const int below : Descendants(tree, work_id)) {
    if (counted.contains(below)) continue;
    if (subtracted_.contains({tree, below})) {
      time -= UncountedTimeOf(tree, below, counted);
    } else if (LiesBelowSubtracted(tree, below)) {
      time -= OwnTime(below);
      const std::span<const int> deeper = Descendants(tree, below);
      counted.insert(deeper.begin(), deeper.end());
    } else {
      continue;
    }
    counted.insert(below);
  }
  return time;
}

// A work's own time less that of the counted works below it. Afterwards all of those are counted.
double SharedWorks::UncountedTimeOf(int tree, int work_id, std::set<int>& counted) const {
  double time = OwnTime(work_id);
  std::set<int> covered;
  for (const int below : Descendants(tree, work_id)) {
    if (counted.insert(below).second || covered.contains(below)) continue;
    time -= OwnTime(below);
    const std::span<const int> deeper = Descendants(tree, below);
    covered.insert(deeper.begin(), deeper.end());
  }
  return time;
}

bool SharedWorks::LiesBelowSubtracted(int tree, int work_id) const {
  return std::ranges::any_of(subtracted_, [&](const TreeWork& subtracted) {
    return subtracted.first == tree && Holds(Descendants(tree, subtracted.second), work_id);
  });
}

// ---- Which works lie below which ----

// From the deepest level up, a parent takes each child and then all that lie below the child.
// Levels, parents and works stay as the trees were built, whatever the passes have done since.
void SharedWorks::RelateDescendants(int tree) const {
  // The tree's rows below its top, deepest level first, each level in the order of the rows.
  std::map<int, std::vector<const CompositeRow*>, std::greater<>> levels;
  for (const CompositeRow& row : rows_) {
    if (row.top_work_id == tree && !row.is_top()) levels[row.level].push_back(&row);
  }
  for (const auto& [level, members] : levels) {
    std::set<TreeWork> related;  // Parent and child.
    // What the lists that this level adds to hold, so that a long list is searched in one step.
    std::map<int, std::unordered_set<int>> held;
    for (const CompositeRow* row : members) {
      if (!related.emplace(row->parent_work_id, row->work_id()).second) continue;
      std::vector<int>& below_parent = descendants_[{tree, row->parent_work_id}];
      const auto [entry, first] = held.try_emplace(row->parent_work_id);
      std::unordered_set<int>& in_list = entry->second;
      if (first) in_list.insert(below_parent.begin(), below_parent.end());
      const auto add_once = [&](int id) {
        if (in_list.insert(id).second) below_parent.push_back(id);
      };
      add_once(row->work_id());
      for (const int deeper : Related(tree, row->work_id())) add_once(deeper);
    }
  }
}

std::span<const int> SharedWorks::Descendants(int tree, int work_id) const {
  if (related_trees_.insert(tree).second) RelateDescendants(tree);
  return Related(tree, work_id);
}

std::span<const int> SharedWorks::Related(int tree, int work_id) const {
  const auto entry = descendants_.find({tree, work_id});
  return entry == descendants_.end() ? std::span<const int>() : entry->second;
}

}  // namespace vexa
