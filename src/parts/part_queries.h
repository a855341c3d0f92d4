// Parts by item and by number, generic articles and stock items. Texts come enciphered, part
// numbers plain.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"
#include "labourtime/part_filter_queries.h"
#include "parts/part_scope.h"

namespace vexa {

// These run on Source::kPpdb.

// SetPartID, NotToOrder, PartNr, PartPrice, BodyText, QualText. A set has neither number nor price.
Sql GetInPartQuery(const PartScope& scope, int item_id);

// The priced parts that have a number of the searched chain: ItemMpID, NotToOrder, the number,
// QualColID, IsSet, PartPrice, Quantity, ItemText, BodyText, QualText, BodyQualColID. The first
// searches all types and shows a part's own number, the second one type and the price's number.
Sql GetInPartsQuery(std::string_view part_nr, int country_id, std::string_view language);
Sql GetInPartsByNrQuery(const PartScope& scope, const PartNumberSearch& search);

// The make's price list, also where no part has the number: PartNr, PartPrice, ItemText,
// PartPriceID.
Sql GetInPartByOENrQuery(const PartNumberSearch& search, int country_id, std::string_view language);

// The lowest price of the item's generic part.
Sql GetCOOFuelPrice(int make_id, int item_id, int country_id);

// These run on the vehicle data.

// TypeID, BodyQualColID.
Sql GetInGenArtListQuery(int work_id);
// GenArtNr, GenKritNr, GenKritValue.
Sql GetInGenArtListExQuery(int item_id);
// ItemMpID, TextStr.
Sql GetInStockItemsQuery(std::string_view language);

}  // namespace vexa
