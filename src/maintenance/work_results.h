// Result texts about the works of a service. A work's id counts without its sign.
#pragma once

#include <string>

#include "labourtime/work_sources.h"

namespace vexa {

// "All" are the vehicle's services and additional service works.
std::string MdItemTimes(const LtRequest& request, const LtColumns& columns, ItemKor item_kor,
                        const ItemFilter& filter = {});
std::string AllMdTimes(const LtRequest& request);

std::string MdWorkExclusives(const LtRequest& request, int work_id);
std::string MdItemExclusives(const LtRequest& request, ItemKor item_kor);
std::string AllMdExclusives(const LtRequest& request);

std::string MdWorkQualifiers(const LtRequest& request, const LtColumns& columns, int work_id);
std::string MdItemQualifiers(const LtRequest& request, const LtColumns& columns, ItemKor item_kor);
std::string FirstMdItemQualifiers(const LtRequest& request);

}  // namespace vexa
