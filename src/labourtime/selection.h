// The walks over a work's exclusions and inclusions. Each of those names only an item and a kind of
// repair: a walk picks the work that fits and goes on from it, depth first. On cyclic data no work
// is listed below itself.
#pragma once

#include <span>

#include "core/row_list.h"
#include "labourtime/lists.h"
#include "platform/function_ref.h"

namespace vexa {

// What stays the same at every depth.
struct Walk {
  int body_id = 0;
  int qualifier_id = 0;
  // Maintenance-only works replace the ordinary ones, where there are any.
  bool maintenance = false;
  // Leaves out kind of repair 18 and the items 7036 to 7038.
  bool kind_check = false;
};

// Of the candidates, the first with the qualifier, else the last generic one, else the shortest,
// for which a time of 0 gives way to the next candidate. Null without candidates.
const LtTmpItem* ChooseWork(std::span<const LtTmpItem> works, int qualifier_id,
                            FunctionRef<bool(const LtTmpItem&)> is_candidate);

struct ExclSelectionItem {
  int parent_work_id;
  const LtTmpItem* work;
  bool essential_part;
  int depth;
};

// Lists each work once. It walks on through a work that the kind check leaves out.
class CTbExclSelection : public RowList<ExclSelectionItem> {
 public:
  [[nodiscard]] static CTbExclSelection Select(const LtLists& lists, const Walk& walk, int work_id,
                                               int depth = 1);

  // Adds the times of the selected works, one after the other.
  double AddTimesTo(double own_time) const;
};

struct InclSelectionItem {
  int parent_work_id;
  const LtTmpItem* work;
  bool visible;
  bool essential_part;
  bool md_spare_part;
  int depth;
};

// Lists a work as often as it is reached. It stops at a work that the kind check leaves out.
class CTbInclSelection : public RowList<InclSelectionItem> {
 public:
  [[nodiscard]] static CTbInclSelection Select(const LtLists& lists, const Walk& walk, int work_id,
                                               int depth = 1);
};

}  // namespace vexa
