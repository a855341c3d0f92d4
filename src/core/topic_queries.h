// Statements about the topic tree of main groups, sub groups and items, and about single texts.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// With class ids, these keep to the items of those vehicle classes.
// MGID, text.
Sql GetMainGroupsQuery(int domain_id, std::string_view language, std::span<const int> class_ids);
// MGID, SGRID, text.
Sql GetSubGroupsQuery(int main_group_id, std::string_view language, std::span<const int> class_ids);
// MGID, SGRID, ItemMpID, KorID, item text, kind-of-repair text.
Sql GetItemsQuery(int main_group_id, int sub_group_id, std::span<const int> class_ids,
                  std::string_view language);

// MGID, SGRID, ItemMpID.
Sql GetTopicIDsQuery(int item_id);
// MGID, text, SGRID, text, and for an item also ItemMpID, text.
Sql GetTopicItemTextsQuery(int item_id, std::string_view language);
Sql GetTopicSubGroupTextsQuery(int sub_group_id, std::string_view language);

// Each of these gives one enciphered text.
Sql GetMainGroupTextQuery(int main_group_id, std::string_view language);
Sql GetSubGroupTextQuery(int sub_group_id, std::string_view language);
Sql GetItemMpKorTextQuery1(int item_id, std::string_view language);
Sql GetItemMpKorTextQuery2(int kor_id, std::string_view language);
Sql GetQualifierTextQuery(int qualifier_id, std::string_view language);
Sql GetManualTitleQuery(int manual_id, std::string_view language);
// The unit of an adjustment item, and that of the fill amount tied to an item.
Sql GetAdQuantityTextQuery(int item_id, std::string_view language);
Sql GetPartQuantityTextQuery(int item_id, std::string_view language);

// Item text, kind-of-repair text.
Sql GetWorkTextQuery(int work_id, std::string_view language);
// Type_ID, qualifier text.
Sql GetManualQualifiersQuery(int manual_id, std::string_view language);

}  // namespace vexa
