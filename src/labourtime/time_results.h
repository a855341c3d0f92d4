// Result texts that give each work with its whole time.
#pragma once

#include <string>
#include <string_view>

#include "labourtime/work_sources.h"

namespace vexa {

std::string ItemTimes(const LtVehicle& vehicle, const LtColumns& columns, ItemKor item_kor,
                      const ItemFilter& filter = {});
std::string ArticleTimes(const LtVehicle& vehicle, const LtColumns& columns,
                         const ArticleSearch& search);
std::string SubGroupTimes(const LtVehicle& vehicle, const LtColumns& columns, int sub_group_id);
std::string ListedTimes(const LtVehicle& vehicle, const LtColumns& columns, std::string_view list);

}  // namespace vexa
