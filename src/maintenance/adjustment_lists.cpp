#include "maintenance/adjustment_lists.h"

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "platform/code_pages.h"
#include "platform/text.h"

namespace vexa {
namespace {

enum ImageKind { kNoImage, kImageFile, kManualId };

ImageKind KindOfImage(std::string_view name) {
  if (name.empty()) return kNoImage;
  return name.find('.') != std::string_view::npos ? kImageFile : kManualId;
}

void AddFields(RowWriter& rows, const AdValue& value) {
  rows.Fields(value.item_id, value.item, value.qualifier, value.value, value.quantity,
              value.additional_text, KindOfImage(value.image_name), value.image_name);
}

}  // namespace

AdValue::AdValue(const Row& row)
    : item_id(row.Int(0)),
      item(DecryptText(row.View(1))),
      qualifier(DecryptText(row.View(2))),
      value(DecryptText(row.View(3))),
      quantity(DecryptText(row.View(4))),
      additional_text(DecryptText(row.View(5))),
      image_name(DecryptText(row.View(6))) {}

std::string ListAdItem(const AdScope& scope, int item_id, bool with_qualifier_id) {
  enum Column { kSubGroupId = AdValue::kColumns, kQualifierId };
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetAdItemsQuery(scope, AdItems::kOne, item_id))) {
    rows.Fields(row.Int(kSubGroupId));
    AddFields(rows, AdValue(row));
    if (with_qualifier_id) rows.Fields(row.Int(kQualifierId));
    rows.Add();
  }
  return rows.Take();
}

std::string ListAdItems(const AdScope& scope, AdItems which, int sub_group_id) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetAdItemsQuery(scope, which, sub_group_id))) {
    AddFields(rows, AdValue(row));
    rows.Add();
  }
  return rows.Take();
}

std::string ListAdImages(int type_id, int main_group_id, int country_id) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetAdImagesQuery(type_id, main_group_id, country_id))) {
    const std::string name = DecryptText(row.View(0));
    if (KindOfImage(name) == kImageFile && !name.starts_with('.')) rows.Add(name);
  }
  return rows.Take();
}

std::string ListManufacturerItems(std::string_view manufacturer, std::string_view language) {
  enum Column { kItemId, kItem, kOwnName, kDomainId, kManufacturer };
  const std::string wanted = ToLower(manufacturer);
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetAdItemMpForManufacturerQuery(language))) {
    const std::string name = DecryptText(row.View(kManufacturer));
    if (ToLower(Recode(CodePage::kUtf8, CodePage::kAnsi, name)) != wanted) continue;
    rows.Add(row.Int(kItemId), DecryptText(row.View(kItem)), DecryptText(row.View(kOwnName)),
             row.Int(kDomainId));
  }
  return rows.Take();
}

}  // namespace vexa
