// Statements for the small questions about labour times.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// BodyQualColID, text: the bodies that the type's repairs name in any country, lowest first.
Sql GetLtBodiesQuery(int type_id, std::string_view language);

}  // namespace vexa
