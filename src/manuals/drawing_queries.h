// Statements about wiring drawings and schemes. All but the first run on the wiring data. Texts,
// codes and names come enciphered.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// The item whose manual explains the cable colours.
Sql GetWdCableColorItemMpId();

// ToolTipItemMpID.
Sql GetToolTipItemsQuery(int image_id);

// ToolTipItemMpID, the linked item if the type has a manual for it, LinkType, the tooltip's text.
// With a constant type, rows that differ only in their LinkType are one.
Sql BuildTooltipLinkQuery(int image_id, int type_id, std::string_view language, bool constant_type);

// The texts of the five folders, the drawing's text and its FileName.
Sql GetTmWiringModelTree(int scheme_id, std::string_view language);

// FileName, Code, the component's text.
Sql GetTmWiringComponents(int scheme_id, std::string_view language);

}  // namespace vexa
