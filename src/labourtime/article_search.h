// Finds a vehicle's works by the generic articles of their items.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "dataaccess/sql.h"

namespace vexa {

struct ArticleSearch {
  std::span<const int> articles;
  int criterion = 0;
  std::string_view value;
};

// The condition on TB_ItemMpID_GenArt `g` for each step of the search, from the narrowest to the
// widest: criterion and value, criterion alone, articles alone. A step that lacks its criterion or
// value is left out, and without articles there is none.
std::vector<Sql> ArticleSearchSteps(const ArticleSearch& search);

// ItemMpID, KorID, BodyQualColID, QualColID, in that order, for each of those steps.
std::vector<Sql> GetItemMpID4genArtQueries(int type_id, int country_id,
                                           const ArticleSearch& search);

}  // namespace vexa
