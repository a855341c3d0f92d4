// The parts of labour-time items with their prices and fill amounts: one row for each pairing of a
// part and a fill amount, and one for an item that has neither. These statements run on the vehicle
// data and reach into the parts-price database. Texts come enciphered, part numbers plain.
//
// Unless service parts are asked for, an item that is a member of another listed item's set is left
// out, so that it is not charged twice; but listed items whose sets hold each other's items, in a
// ring of two or more, all stay.
#pragma once

#include <span>

#include "dataaccess/sql.h"
#include "parts/part_scope.h"

namespace vexa {

inline constexpr int kAnyQualifier = -1;

struct PriceOptions {
  bool cost_of_ownership = false;
  int set_qualifier_id = kAnyQualifier;
  int fill_qualifier_id = kAnyQualifier;
  // Leaves out the variants whose qualifier has a Kelmaro rule.
  bool kelmaro_filter = false;
};

namespace price_column {
enum : int {
  kAdQualColId,
  kSetItemMpId,  // The listed item.
  kItemMpText,   // Of the part, else of the listed item.
  kAdQualText,
  kValue,
  kPartNr,
  kPartQualColId,
  kQuantity,
  kPartItemMpId,
  kPartPrice,
  kPartQualText,
  kTypeValueId,   // Without a fill amount, the negated item of the part.
  kPartIdOrItem,  // Without a part, the negated listed item.
  kConversion,
  kUnit,
  kIsSet,

  // For the cost of ownership.
  kSetPrice,
  kItemGroupId,
  kIsFluid,  // The item, or 0.
  kSupplierName,
  kPriceDate,
  kBodyQualColId,
  kPartId,
  kChangeAmount,
  kSetQualColId,
  kSetQualText,

  // With service parts.
  kKindOfPartId = kIsSet + 1,
  kIsServicePart,  // The ids of service parts and of other parts may be equal.
};
}  // namespace price_column

// The price columns, in the order of the topic tree. Items of a maintenance group are left out.
Sql GetPartPriceInfo(const PartScope& scope, std::span<const int> item_ids,
                     const PriceOptions& options = {});

// The same with the parts that service positions carry.
Sql GetPartPriceInfoEx(const PartScope& scope, std::span<const int> item_ids);

namespace info_column {
enum : int {
  kLtItem,
  kSetItemMpText,
  kSetPartId,
  kSetQualColId,
  kSetQualColText,
  kIsSet,
  kPartId,
  kPartItemMpId,
  kPartQualColId,
  kPartItemMpText,
  kPartQualColText,
  kPartNr,
  kPartPrice,
  kNotToOrder,
  kQuantity,
  kAdItemMpId,
  kAdQualColId,
  kAdQualText,
  kTypeValueId,
  kValue,
  kUnit,
  kConversion,
  kOldPartNr,
  kKindOfPartId,  // Null but for a service part.
};
}  // namespace info_column

// The info columns, item by item and set by set.
Sql GetPartInfo(const PartScope& scope, std::span<const int> item_ids);

// The same, but an item that carries service parts shows only those. Their ids lie above every id
// of the parts-price database.
Sql GetPartInfoForCtrl(const PartScope& scope, std::span<const int> item_ids);

}  // namespace vexa
