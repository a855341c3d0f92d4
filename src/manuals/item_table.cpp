#include "manuals/item_table.h"

#include <algorithm>

#include "core/cipher.h"

namespace vexa {
namespace {

TmItemRow ReadItemRow(const Row& row) {
  enum Column { kItem, kQualifier, kSortNr, kItemText, kQualifierText, kManual, kManufacturer };
  return {.item_id = row.Int(kItem),
          .qualifier_id = row.Int(kQualifier),
          .item_text = DecryptText(row.View(kItemText)),
          .qualifier_text = DecryptText(row.View(kQualifierText)),
          .manual_id = row.Int(kManual),
          .manufacturer_id = row.Int(kManufacturer)};
}

}  // namespace

CTbTmItem::CTbTmItem(const RecordSet& type_manuals, const RecordSet& auto_type_manuals) {
  for (const Row& row : type_manuals) rows_.push_back(ReadItemRow(row));
  for (const Row& row : auto_type_manuals) Merge(ReadItemRow(row));
}

void CTbTmItem::Merge(TmItemRow manual) {
  const auto of_item = std::ranges::equal_range(rows_, manual.item_id, {}, &TmItemRow::item_id);
  const auto is_same = [&](const TmItemRow& row) {
    return row.qualifier_id == manual.qualifier_id && row.manufacturer_id == manual.manufacturer_id;
  };
  if (std::ranges::any_of(of_item, is_same)) return;

  const auto place = std::ranges::find_if(
      of_item, [&](const TmItemRow& row) { return row.qualifier_id > manual.qualifier_id; });
  rows_.insert(place, std::move(manual));
}

}  // namespace vexa
