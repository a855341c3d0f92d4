/*
 * Builds a tree of rows for a selected work and then settles which trees keep their time.
 * AddWorkTree appends one tree per call; when the trees are complete, ReconcileWorkTrees runs its
 * steps over the same vector. The steps pass their results on through the flags and times of the
 * rows, so a later step sees what an earlier one has zeroed or dropped. Rows are marked, not
 * erased, which keeps the pointers to them valid.
 */
#include "parts/work_trees.h"

#include <algorithm>
#include <map>

#include "labourtime/exclusions.h"
#include "labourtime/selection.h"
#include "parts/shared_works.h"

namespace vexa {
namespace {

using TopRows = std::vector<CompositeRow*>;

// The pointers go stale as soon as a row is added, so the trees must be complete. They stand in
// the order in which the trees were added, which later decides between equals.
TopRows FindTopRows(CTbCompositeTmp& rows) {
  TopRows tops;
  for (CompositeRow& row : rows) {
    if (row.is_top()) tops.push_back(&row);
  }
  return tops;
}

// The first selected work of a service item leads, if it was selected as a maintenance work.
void MarkChosen(const ItemCntMap& item_counts, const TopRows& tops, CTbCompositeTmp& rows) {
  // The search ignores the kind of the work. If it finds a labour-time work, rows are chosen only
  // where the same work was also selected as a maintenance work, since both trees carry the same
  // top_work_id.
  const auto leader = std::ranges::find_if(tops, [&](const CompositeRow* top) {
    const auto count = item_counts.find(top->work->item_id);
    return count != item_counts.end() && count->second > 0;
  });
  if (leader == tops.end()) return;
  for (CompositeRow& row : rows)
    row.chosen = row.is_maintenance && row.top_work_id == (*leader)->top_work_id;
}

// A zeroed tree keeps its charged line, without time and without lines below it.
void Zero(CompositeRow& row) {
  row.time = 0;
  row.reduced = true;
  if (row.is_top()) return;
  row.dropped = true;
  row.listed = false;
}

// The exclusions are looked up for the selected work of the row's tree, not for the row's own
// work, so one listed row lets its whole tree count.
bool IsQualifierOfListedWork(const LtLists& lists, ItemKor qualifier, const CTbCompositeTmp& rows) {
  return std::ranges::any_of(rows, [&](const CompositeRow& row) {
    return row.listed &&
           std::ranges::any_of(lists.exclusions.OfWork(row.top_work_id), [&](const ExclTmpItem& e) {
             return e.is_excl_qualifier && e.item_kor() == qualifier;
           });
  });
}

// Zeroes a tree, and with it the selected extra times of its repair that no listed work calls for.
void MarkExclusiveQualifiers(const WorkCalcInput& input, const CompositeRow& top,
                             CTbCompositeTmp& rows) {
  // A work selected in both ways has two trees with the same id, so the kind is needed to tell
  // them apart.
  for (CompositeRow& row : rows) {
    if (row.top_work_id == top.top_work_id && row.is_maintenance == top.is_maintenance) Zero(row);
  }
  const WorkChoice repair = {input.body_lt, top.work->item_kor(), top.work->qualifier_id};
  for (const LtExclusiveItem& extra : CTbLtLtExclusiveQualifier::Fill(input.lists, repair, {})) {
    if (IsQualifierOfListedWork(input.lists, extra.work->item_kor(), rows)) continue;
    for (CompositeRow& row : rows) {
      // Here the id alone is compared, so the trees of both kinds are zeroed.
      if (row.top_work_id == extra.excl_work_id) Zero(row);
    }
  }
}

// A labour-time work can be contained in any other work, a maintenance work only in another
// maintenance work.
void ZeroContainedWorks(const WorkCalcInput& input, bool maintenance, const TopRows& tops,
                        CTbCompositeTmp& rows) {
  // Zeroing takes effect at once: the rows below the zeroed work are dropped and contain nothing
  // from then on. If A and B contain each other, A is zeroed first, and B then finds no row left
  // in A's tree and keeps its time.
  for (const CompositeRow* top : tops) {
    if (top->is_maintenance != maintenance || top->chosen) continue;
    const bool contained = std::ranges::any_of(rows, [&](const CompositeRow& row) {
      return row.top_work_id != top->top_work_id && !row.is_top() && !row.dropped &&
             (row.is_maintenance || !maintenance) && row.work->item_kor() == top->work->item_kor();
    });
    if (contained) MarkExclusiveQualifiers(input, *top, rows);
  }
}

// Of the rows that a work has in one tree, the first of the deepest stays.
void DropRepeatsWithinTrees(CTbCompositeTmp& rows) {
  // The key leaves out the kind, so the two trees of a work selected in both ways are treated as
  // one.
  std::map<std::pair<int, int>, const CompositeRow*> deepest;
  for (const CompositeRow& row : rows) {
    if (row.is_top() || row.dropped) continue;
    const CompositeRow*& kept = deepest[{row.top_work_id, row.work_id()}];
    // With levels 1, 2 and 2 the second row stays, because an equal level does not replace it.
    if (!kept || row.level > kept->level) kept = &row;
  }
  for (CompositeRow& row : rows) {
    const auto kept = deepest.find({row.top_work_id, row.work_id()});
    if (kept != deepest.end() && kept->second != &row) row.dropped = true;
  }
}

// Among the works of one kind, only the first of the longest stays active, and the chosen one.
void ResolveOverlaps(bool maintenance, const TopRows& tops) {
  const auto competes = [&](const CompositeRow* top) {
    return top->is_maintenance == maintenance && !top->chosen;
  };
  for (const CompositeRow* top : tops) {
    // Skipping inactive rows settles ties. With times 1.5, 2.0 and 2.0 the second work deactivates
    // the other two, and the third, now inactive, can't deactivate the second in return.
    if (!competes(top) || !top->active) continue;
    for (const CompositeRow* rival : tops) {
      if (rival == top || !competes(rival) || top->time < rival->time) continue;
      for (CompositeRow* row : tops) {
        if (row->top_work_id == rival->top_work_id) row->active = false;
      }
    }
  }
}

// ZeroContainedWorks looks at rows below a top row and skips trees with the same id. A job that
// was itself selected as a maintenance work is therefore caught here.
void ZeroRepairsSelectedAsMaintenance(const WorkCalcInput& input, const TopRows& tops,
                                      CTbCompositeTmp& rows) {
  for (const CompositeRow* repair : tops) {
    const auto is_same_job = [&](const CompositeRow* top) {
      return top->is_maintenance && top->work->item_kor() == repair->work->item_kor();
    };
    if (!repair->is_maintenance && std::ranges::any_of(tops, is_same_job))
      MarkExclusiveQualifiers(input, *repair, rows);
  }
}

}  // namespace

// The rows keep pointers to the works, `work` included, so the works must outlive them.
void AddWorkTree(const WorkCalcInput& input, const LtTmpItem& work, bool maintenance,
                 bool kind_check, CTbCompositeTmp& rows) {
  const Walk walk = {maintenance ? input.body_md : input.body_lt, work.qualifier_id, maintenance,
                     kind_check};
  // The returned reference holds until the next row is added. A row has to be filled in before
  // that.
  const auto add_row = [&](const LtTmpItem& member) -> CompositeRow& {
    rows.push_back({.work = &member, .top_work_id = work.work_id, .is_maintenance = maintenance});
    return rows.back();
  };
  const auto add_inclusions = [&](int work_id, int depth) {
    for (const InclSelectionItem& included :
         CTbInclSelection::Select(input.lists, walk, work_id, depth)) {
      CompositeRow& row = add_row(*included.work);
      row.parent_work_id = included.parent_work_id;
      row.level = included.depth;
      row.visible = included.visible;
      row.essential_part = included.essential_part;
      row.md_spare_part = included.md_spare_part;
    }
  };

  const CTbExclSelection exclusions = CTbExclSelection::Select(input.lists, walk, work.work_id);
  for (const ExclSelectionItem& excluded : exclusions) {
    CompositeRow& row = add_row(*excluded.work);
    row.parent_work_id = work.work_id;
    row.level = 1;
    row.is_exclusion = true;
    row.essential_part = excluded.essential_part;
    row.reduced = excluded.work->composite_time;
    // This adds rows and may invalidate `row`. The depth is 2 because the excluded work itself
    // stands at level 1.
    add_inclusions(excluded.work->work_id, 2);
  }
  add_inclusions(work.work_id, 1);

  // The level stays at its default of 0, and that is what makes this the top row.
  CompositeRow& top = add_row(work);
  top.time = exclusions.AddTimesTo(work.work_time);
  top.reduced = work.composite_time;
}

void ReconcileWorkTrees(const WorkCalcInput& input, CTbCompositeTmp& rows) {
  const TopRows tops = FindTopRows(rows);
  SharedWorks shared(input.lists.works, rows);

  // This comes first because the containment and overlap steps pass over chosen top rows.
  MarkChosen(input.item_counts, tops, rows);
  ZeroContainedWorks(input, /*maintenance=*/false, tops, rows);
  ZeroContainedWorks(input, /*maintenance=*/true, tops, rows);
  DropRepeatsWithinTrees(rows);
  // The times are compared after the zeroing, so a zeroed tree can't be preferred to one that
  // still has time.
  ResolveOverlaps(/*maintenance=*/false, tops);
  ResolveOverlaps(/*maintenance=*/true, tops);
  shared.KeepInLongestRepair();
  ZeroRepairsSelectedAsMaintenance(input, tops, rows);
  shared.KeepInMaintenance();
  shared.KeepInLongestMaintenance();
  // The lower limit is applied at the end, so the steps before it work with the unclamped times. A
  // remainder of -0.2 is charged as 0.
  for (CompositeRow* top : tops) top->time = std::max(top->time, 0.0);
}

}  // namespace vexa
