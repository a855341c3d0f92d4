// The ways in which a host names works: by generic articles, by a sub group, or in a list.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "VexaLibs/labour_lists.h"
#include "labourtime/article_search.h"
#include "labourtime/request.h"
#include "platform/function_ref.h"

namespace vexa {

// Hands every work that a step of the search finds to `write`, with its own body and qualifier, and
// widens the search only while `nothing_written` holds.
void SearchArticles(const LtVehicle& vehicle, const ArticleSearch& search,
                    FunctionRef<void(const WorkChoice&)> write,
                    FunctionRef<bool()> nothing_written);

std::set<ItemKor> SubGroupItems(const LtVehicle& vehicle, int sub_group_id,
                                bool with_service_positions);

// Rows of item, kind of repair and qualifier, with the separators of a result. A missing field
// keeps the value of the row before.
std::vector<WorkChoice> ParseWorkList(std::string_view list, int body_id);

// Each item of such a list, with the kind of repair of its first row.
std::set<ItemKor> ListedItems(std::string_view list);

// Two of the search kinds also narrow the works of one item, when they come with a text.
struct ItemFilter {
  std::string_view text;
  int mode = 0;

  std::string_view position() const { return mode == VEXA_SEARCH_POSITION ? text : ""; }
  bool by_cost_of_ownership() const { return mode == VEXA_SEARCH_RUNNING_COST && !text.empty(); }
};

}  // namespace vexa
