// Adjustment data as result rows.
#pragma once

#include <string>
#include <string_view>

#include "dataaccess/record_set.h"
#include "maintenance/adjustment_queries.h"

namespace vexa {

// The value columns of a row, deciphered.
struct AdValue {
  static constexpr int kColumns = 7;

  explicit AdValue(const Row& row);

  int item_id;
  std::string item, qualifier, value, quantity, additional_text, image_name;
};

// The values of one item, each led by the item's sub group.
std::string ListAdItem(const AdScope& scope, int item_id, bool with_qualifier_id);

// The values of a sub group or of the maintenance items.
std::string ListAdItems(const AdScope& scope, AdItems which, int sub_group_id = 0);

// The image files that a main group's values show.
std::string ListAdImages(int type_id, int main_group_id, int country_id);

// The manufacturer's name is in the ANSI code page, and its case does not count.
std::string ListManufacturerItems(std::string_view manufacturer, std::string_view language);

}  // namespace vexa
