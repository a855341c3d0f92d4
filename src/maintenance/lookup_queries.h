// Statements for the small questions about the maintenance data.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// The manufacturer's information on a type. ManualID of the general manual; ManualID and qualifier
// text of all.
Sql GetMdMakeInfoIdQuery3(int type_id);
Sql GetMdMakeInfoQuery(int type_id, std::string_view language);

// 1 when the service plan of the work holds the text, else 0.
Sql GetServciePlanHasTextID(int work_id, int text_id);

// For one of the ArticleSearchSteps: ItemMpID, and ItemMpID and KorID of a type's works.
Sql GetArticleItemsQuery(const Sql& step);
Sql GetItemsForGenArtQuery(int type_id, const Sql& step);

}  // namespace vexa
