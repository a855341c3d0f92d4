// The working state of the full work calculation: for each selected work a tree of the works that
// it excludes and includes.
#pragma once

#include <vector>

#include "labourtime/work_table.h"
#include "parts/work_calc.h"

namespace vexa {

struct CompositeRow {
  const LtTmpItem* work;
  int top_work_id;  // The selected work, which names the tree.
  bool is_maintenance;
  int parent_work_id = 0;
  // 0 for the selected work, 1 for all that it excludes, and the depth for an included work.
  int level = 0;
  bool is_exclusion = false;
  bool visible = true;
  bool essential_part = false;
  bool md_spare_part = false;

  // The calculation changes these.
  double time = 0;       // On a top row, the time to charge.
  bool reduced = false;  // The line gets the note of a reduced time.
  bool chosen = false;   // Of the leading service, which gives no time up to another service.
  bool active = true;    // On a top row: preferred among trees that are equally long.
  bool dropped = false;  // Takes no further part in the calculation.
  bool listed = true;    // Is shown below the selected work.

  int work_id() const { return work->work_id; }
  bool is_top() const { return level == 0; }
};

// Tree after tree. Within one: each excluded work followed by its inclusions, then the selected
// work's own inclusions, and last its top row.
using CTbCompositeTmp = std::vector<CompositeRow>;

// Appends the tree of a selected work.
void AddWorkTree(const WorkCalcInput& input, const LtTmpItem& work, bool maintenance,
                 bool kind_check, CTbCompositeTmp& rows);

// Makes every work count once. The order of its steps decides which line carries the time.
void ReconcileWorkTrees(const WorkCalcInput& input, CTbCompositeTmp& rows);

}  // namespace vexa
