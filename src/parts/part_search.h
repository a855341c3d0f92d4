// Parts and prices by item and by number, as result rows. All need the parts-price database.
#pragma once

#include <string>
#include <string_view>

#include "labourtime/part_filter_queries.h"
#include "parts/part_scope.h"

namespace vexa {

std::string ListPartsOfItem(const PartScope& scope, int item_id);

// Among the parts of all types.
std::string ListPartsByNumber(std::string_view part_nr, int country_id, std::string_view language);

// Among the parts of a type and, when none is found, in the price list of its make.
std::string GetInPartsList(const PartScope& scope, std::string_view part_nr, bool partial);

std::string ListOePrices(const PartNumberSearch& search, int country_id, std::string_view language);

}  // namespace vexa
