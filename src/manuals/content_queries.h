// Statements that read the elements of a manual's unit, in the order of the page. The vehicle data
// and the wiring data have the same tables. Texts, codes and names come enciphered.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"
#include "manuals/content.h"
#include "vehicle/auto_type.h"

namespace vexa {

// For whom a manual is read.
struct ManualScope {
  int type_id;
  std::string_view language;
  int country_id;
  AutoTypeKey auto_type;
};

struct ElementColumn {
  enum {
    kContentId,
    kKind,
    kLinkKind,
    kLinkId,
    kOrderId,
    kPreText,
    kFormatId,
    kText,
    kLinkedTypeManuals,      // Above 0 when the linked item has a manual for the type,
    kLinkedAutoTypeManuals,  // or one for its kind of vehicle.
    kImageName,
    kTextId,  // Null when the language lacks the text.
    kCount
  };
};

// The columns that follow say where the element stands. A component list has none.
struct PanelColumn {
  enum { kPanel = ElementColumn::kCount, kField, kMaxField, kBlockId };
};
struct TableColumn {
  enum { kRow = ElementColumn::kCount, kCol, kMaxCol, kVisible };
};
struct ErrorCodeColumn {
  // The order is 1 for an element of the description and 2 for one of the solution.
  enum { kRow = ElementColumn::kCount, kMid, kPid, kFmi, kBlockId, kOrder };
};

Sql WriteManualBlockQuery(const ManualUnit& unit, const ManualScope& scope);

// ContentID, KindOfContentID and ImageName of the images, the drawings and both kinds of table.
Sql WriteManualBlockQueryEx(const ManualUnit& unit);

}  // namespace vexa
