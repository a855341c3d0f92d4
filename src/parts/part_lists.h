// The part items of works with their fill amounts and generic articles, as result rows.
#pragma once

#include <span>
#include <string>

#include "parts/part_scope.h"

namespace vexa {

std::string ListPartItems(const PartScope& scope, std::span<const int> work_ids);

// A row for each pairing of an item's fill amounts and generic articles.
std::string ListPartItemsEx(const PartScope& scope, std::span<const int> work_ids);

std::string ListGenericArticlesOfWork(int work_id);

std::string ListFillAmounts(const PartScope& scope, std::span<const int> item_ids);

// The item's first part with its amount. Either qualifier may be kAnyQualifier.
std::string DescribePart(const PartScope& scope, int item_id, int set_qualifier_id,
                         int fill_qualifier_id);

}  // namespace vexa
