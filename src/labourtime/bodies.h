// The bodies between which the labour times of a type distinguish.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Rows of BodyQualColID and text. A type without bodies has the one row of body 0.
std::string ListLtBodies(int type_id, std::string_view language);

// The same, but where the labour times name no body, the type's parts are asked for theirs.
std::string GetLtBodiesText(int type_id, std::string_view language, int country_id);

}  // namespace vexa
