// What a manual is made of: units that arrange blocks, and in each block a run of elements.
#pragma once

#include "dataaccess/exception.h"
#include "maintenance/manual_content.h"

namespace vexa {

// The further values of TB_TM_BlockContent.KindOfContentID.
inline constexpr int kTableContent = 1;
inline constexpr int kImageContent = 4;
inline constexpr int kDrawingContent = 5;
inline constexpr int kWorkTimeContent = 7;
inline constexpr int kErrorCodeTableContent = 8;
inline constexpr int kPageBreakContent = 10;
inline constexpr int kComponentListContent = 104;
inline constexpr int kComponentContent = 105;

enum class UnitKind { kPanels, kTable, kErrorCodeTable, kComponentList };

struct ManualUnit {
  // Far beyond any real manual. A unit that contains itself ends here.
  static constexpr int kMaxDepth = 100;

  UnitKind kind;
  int id;            // Of the manual, the table, the error-code table or the list's block.
  int only_row = 0;  // Of error-code tables; 0 for all rows.
  int depth = 0;

  // The unit that one of this unit's elements stands for.
  ManualUnit Nested(UnitKind nested_kind, int nested_id) const {
    if (depth == kMaxDepth) throw CVexaException(VEXA_FAILED, "a table or list contains itself");
    return {nested_kind, nested_id, only_row, depth + 1};
  }
};

}  // namespace vexa
