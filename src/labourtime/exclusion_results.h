// Result texts that list what works exclude: other works, or the variants of exclusion qualifiers.
#pragma once

#include <set>
#include <string>

#include "labourtime/work_sources.h"

namespace vexa {

// A search for one article answers for every row that it finds. A search for several keeps to the
// rows that hold for the vehicle's body, and repeats nothing.
enum class ArticleRows { kAll, kOfBodyOnce };

std::string WorkExclusives(const LtVehicle& vehicle, const LtColumns& columns, int work_id);
std::string ItemExclusives(const LtVehicle& vehicle, const LtColumns& columns, ItemKor item_kor);
std::string GroupExclusives(const LtVehicle& vehicle, const LtColumns& columns,
                            const std::set<ItemKor>& items);
std::string ArticleExclusives(const LtVehicle& vehicle, const LtColumns& columns,
                              const ArticleSearch& search, ArticleRows which);

std::string WorkQualifiers(const LtVehicle& vehicle, const LtColumns& columns, int work_id);
std::string ItemQualifiers(const LtVehicle& vehicle, const LtColumns& columns, ItemKor item_kor);
std::string GroupQualifiers(const LtVehicle& vehicle, const LtColumns& columns,
                            const std::set<ItemKor>& items);
std::string ArticleQualifiers(const LtVehicle& vehicle, const LtColumns& columns,
                              const ArticleSearch& search, ArticleRows which);

}  // namespace vexa
