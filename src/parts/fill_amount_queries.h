// The fill amounts of labour-time items, which the adjustment data holds. Only values that their
// country restriction lets through are shown. Texts come enciphered.
#pragma once

#include <span>

#include "dataaccess/sql.h"
#include "parts/part_scope.h"

namespace vexa {

// To be nested as a derived table: LtItemMpID, the adjustment item's ItemMpID, QualColID, QualText,
// TypeValueID, Value, Conversion, Unit.
Sql FillAmountTable(const PartScope& scope, std::span<const int> item_ids);

// QualColID, ItemMpID, FillItemText, QualifierText, Value, Conversion.
Sql GetInPartAmountExQuery(const PartScope& scope, std::span<const int> item_ids);

// The same, then AdItem and Unit. An item without a fill amount has a row too.
Sql GetInPartAmountEx2Query(const PartScope& scope, std::span<const int> item_ids);

// QualColID and the texts of the adjustment item, the qualifier and the value.
Sql GetInPartListExQuery(const PartScope& scope, int item_id);

}  // namespace vexa
