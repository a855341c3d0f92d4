#pragma once

#include <string>
#include <string_view>

#include "manuals/manual_writer.h"

namespace vexa {

// For each error code of the type's manuals that has the search text in one of its three parts,
// whatever the case and the blanks: a link to the manual and that row of the table. Without any, a
// sentence that says so.
std::string WriteErrorCodePage(const ManualPage& page, std::string_view search_text);

}  // namespace vexa
