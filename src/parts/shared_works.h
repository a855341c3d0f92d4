#pragma once

#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "parts/work_trees.h"
#include "platform/function_ref.h"

namespace vexa {

// Leaves a work that lies in several trees in one of them, and takes its time off the others.
// Each pass goes from the top of the trees downwards, so a work takes those below it along.
class SharedWorks {
 public:
  SharedWorks(const CTbLtTmp& works, CTbCompositeTmp& rows);

  // The three passes, in the order in which they must run.
  void KeepInLongestRepair();
  void KeepInMaintenance();
  void KeepInLongestMaintenance();

 private:
  enum class Trees { kLabourTime, kMaintenance, kAll };

  // A work's rows that are still in play, in one kind of tree and down to a level.
  struct Occurrences {
    int work_id;
    int level;
    bool maintenance;

    bool Has(const CompositeRow& row) const;
  };

  // The selected work of a tree, and a work in that tree.
  using TreeWork = std::pair<int, int>;

  static bool IsIn(Trees trees, const CompositeRow& row);
  int GetMaxLevel(Trees trees) const;
  static bool MayBeDuplicate(Trees trees, const CompositeRow& row);
  std::vector<int> FindDuplicates(Trees trees, int level) const;
  int FirstLevelWithDuplicates(Trees trees) const;
  void ForEachDuplicate(Trees trees, int max_level,
                        FunctionRef<void(int work_id, int level)> settle);

  void KeepInLongest(const Occurrences& occurrences);
  int PickLongestWork(const Occurrences& occurrences) const;
  void SubtractDuplicateWorkTime(const Occurrences& occurrences, int kept_tree);
  void TakeOut(int tree, int work_id);
  double TimeLeftOf(int tree, int work_id) const;
  double UncountedTimeOf(int tree, int work_id, std::set<int>& counted) const;
  bool LiesBelowSubtracted(int tree, int work_id) const;

  void RelateDescendants(int tree) const;
  std::span<const int> Descendants(int tree, int work_id) const;
  std::span<const int> Related(int tree, int work_id) const;
  double OwnTime(int work_id) const { return works_.FindWork(work_id)->work_time; }

  const CTbLtTmp& works_;
  CTbCompositeTmp& rows_;
  // Filled a tree at a time, when a question about the tree first needs it: a tree that shares no
  // work with another is never asked about, and a chain of n works holds n²/2 relations.
  mutable std::map<TreeWork, std::vector<int>> descendants_;
  mutable std::set<int> related_trees_;
  std::set<TreeWork> subtracted_;
  std::set<int> done_;  // The works that the current level has taken out of some tree.
};

}  // namespace vexa
