// Small questions about the maintenance data.
#pragma once

#include <string>

#include "labourtime/article_search.h"

namespace vexa {

// The line of a service plan that tells the workshop to look for the manufacturer's field actions.
inline constexpr int kFieldActionTextId = 39949;

// The manual that holds the plan of the work, whose sign does not count; 0 when there is none.
int GetWorkAddOnManualIds(int work_id);

// The rows of the first step of the search that finds any: ItemMpID, and for a type also KorID.
// When no step does, there is one row of zeros.
std::string FindArticleItems(const ArticleSearch& search);
std::string FindArticleWorks(int type_id, const ArticleSearch& search);

}  // namespace vexa
