// The bodies that make a difference to a vehicle's services.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The bodies of the service works, of what these include and exclude, and of their exclusion
// qualifiers, in the order found. Row: BodyQualColID, text. Body 0 is listed only when it is alone.
std::string ListMdBodies(int type_id, std::string_view language, int country_id);

}  // namespace vexa
