// The save date of a history entry, which the caller gives as a text.
#pragma once

#include <string_view>

#include "dataaccess/record_set.h"

namespace vexa {

// Reads the form that the store prints, "05.03.2012 14:30:07", and ISO 8601 (ReadDateText). An
// empty text is what the server makes of one: 1 January 1900. Any other text, or a day that a
// datetime column cannot hold, raises VEXA_BAD_ARGUMENT.
DateTime ReadSaveDate(std::string_view text);

}  // namespace vexa
