// The items whose parts a list of works needs.
#pragma once

#include <span>
#include <string>

#include "core/row_list.h"
#include "labourtime/lists.h"
#include "parts/part_scope.h"

namespace vexa {

struct PartItemMpRow {
  int item_id = 0;
  // The item of the listed or excluded work that brought it.
  int parent_item_id = 0;
  std::string item_text;
  // The entry of the work list, with its sign.
  int work_id = 0;
};

// Which of the parts that a work includes count.
enum class PartSelection {
  kEssential,  // For a maintenance work, its spare parts too.
  kSpareParts,
};

// The part that each work renews, the parts that it includes and, for a repair, the parts of the
// works that it excludes. An item comes once: where a listed work renews it, else where it is first
// found.
class CTbPartItemMp : public RowList<PartItemMpRow> {
 public:
  // The lists that Build reads.
  static constexpr unsigned kLists = kWithInclusions | kWithExclQualItems | kWithExcludedPartItems;

  // A negative id is a maintenance work, and an unknown one is passed over.
  [[nodiscard]] static CTbPartItemMp Build(const LtLists& lists, int body_id,
                                           std::span<const int> work_ids, PartSelection selection);

  // The same from lists that it loads itself.
  [[nodiscard]] static CTbPartItemMp FillAll(const PartScope& scope, std::span<const int> work_ids,
                                             PartSelection selection,
                                             bool service_positions = false);
};

}  // namespace vexa
