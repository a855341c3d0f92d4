// Statements that say which of a vehicle's works a result is about, and in which order.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// ItemMpID, KorID: the repairs of a sub group. Exclusion qualifiers, maintenance groups and works
// without texts in the language are left out. The second form adds the service positions.
Sql GetLtWorkList3Query(int sub_group_id, int type_id, int body_id, int country_id,
                        std::string_view language);
Sql GetLtWorkList3SpQuery(int sub_group_id, int type_id, int body_id, int country_id,
                          std::string_view language);

// ItemMpID, KorID: the services and the additional service works, of all bodies and of one.
Sql FillTbMdItemMpIdKorIdTmpQuery(int type_id, int country_id);
Sql GetMdLtItemsQuery(int type_id, int body_id, int country_id);

// QualColID: the variants of a work that cost of ownership counts as wear, or as a service.
Sql GetCOOWearTearQualColsQuery(int type_id, int body_id, int item_id, int kor_id, int country_id);
Sql GetCOOServiceQualColsQuery(int type_id, int body_id, int item_id, int kor_id,
                               int coo_qualifier_id, int country_id);

// Factor, BodyQualColID, ItemMpID, KorID, the body's text: the works that a manual's content names,
// highest body first.
Sql GetLtTextQuery3(int type_id, int content_id, std::string_view country, int country_id,
                    std::string_view language);

// The ids in the order of a job sheet: services, additional works, repairs. A negative id stays
// only when its item is in a service or additional sub group, a positive one only when it is in
// some other.
Sql GetWorkIdSortQuery(std::span<const int> work_ids);

}  // namespace vexa
