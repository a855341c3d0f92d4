// Statements over the adjustment data: the set values, torques and fill amounts of a vehicle type.
// Each shows only the values that their country restriction lets through. Texts come enciphered.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// Whose values are read, and for whom.
struct AdScope {
  int type_id;
  std::string_view language;
  int country_id;
};

// Type_AD; no row for a type that the country does not know.
Sql GetAdHasVehicleQuery(int type_id, int country_id);

// MGID, TextStr, ImageName, SortNr.
Sql GetAdMainGroupsQuery(const AdScope& scope, bool maintenance_only);

enum class AdSubGroups { kAll, kOfMainGroup };

// MGID, SGRID, TextStr, ImageName, SortNr.
Sql GetAdSubGroupsQuery(const AdScope& scope, AdSubGroups which, int main_group_id = 0);

// "The value columns" are ItemMpID, the texts of the item, the qualifier, the value and the
// quantity, the additional text and the image name.
enum class AdItems {
  kOne,          // The value columns, SGRID and QualColID of the item `id`.
  kOfSubGroup,   // The value columns of the sub group `id`.
  kMaintenance,  // The value columns of the items that belong to the maintenance data.
  kListed,       // Item text, value text, quantity text and ItemMpID of `item_ids`.
  kIndex,        // SGRID, SortNr, ItemMpID and item text of every item that has a value.
};

Sql GetAdItemsQuery(const AdScope& scope, AdItems which, int id = 0,
                    std::span<const int> item_ids = {});

enum class AdPageKind { kMainGroup, kMaintenanceMainGroup, kSubGroup, kItem };

// The value columns; on the page of a group, then SGRID and the sub group's text.
Sql GetAdHtmlContentQuery(const AdScope& scope, AdPageKind kind, int id);

// The texts of the qualifier, the value and the quantity, also of a value that has no text.
Sql GetAdTextQuery(const AdScope& scope, int item_id);

// Where adjustment items are cited: on the panels of a manual, in a table's cells or in one block.
enum class ContentContainer { kManual, kTable, kBlock };

// The texts of the qualifier, the value and the quantity and ItemMpID, item by item. With links
// also AdCheckItemMpID: the first item of the fluid's grade that the type has, else null.
Sql GetAdTextForManualQuery(const AdScope& scope, ContentContainer container, int id,
                            bool with_links);

// The restrictions `vr` of the values `tv` (TB_AD_TypeValueCol), and the condition that goes with
// that join.
Sql JoinValueRestriction(int country_id);
Sql PassesValueRestriction(int country_id);

// To be nested as a derived table. One row for each value: TypeID, ItemMpID, QualColID, ValueID,
// AddTextID, ImageID, QuantityID, SortNr.
Sql GetAdTableQuery(int type_id, int country_id);

// ImageName.
Sql GetAdImagesQuery(int type_id, int main_group_id, int country_id);

// ItemMpId, item text, ManufacturerItemName, DomainId, ManufacturerName, for all manufacturers.
Sql GetAdItemMpForManufacturerQuery(std::string_view language);

}  // namespace vexa
