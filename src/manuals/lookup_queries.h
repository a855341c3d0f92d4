// Small statements that go with the lists of manuals.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// TmItemMpID, TypeID: the manual items that describe a labour-time work.
Sql GetTmItemsExQuery(int work_id);

// A number above 0 when the type has a manual of either kind for the item. A type that lacks its
// build date or its fuel has none.
Sql GetTmCheckManual(int type_id, int item_id, int country_id, std::string_view language);

// GenArtNr, GenKritNr, GenKritValue.
Sql GetTmHotGenArtQuery(std::string_view picture, int hotspot_id);

// ManufacturerID, ManufacturerName.
Sql GetItemManufacturersQuery();

// LangCode.
Sql GetTmAvailableLanguagesForManualQuery(int manual_id);

// WiringSchemeID, MakeName, RangeName, TypeName, MCode.
Sql GetTmWiringDiagramQuery(int type_id);

}  // namespace vexa
