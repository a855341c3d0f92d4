// Dates written as text.
#pragma once

#include <optional>
#include <string_view>

#include "dataaccess/record_set.h"

namespace vexa {

// Reads ISO 8601 without an offset ("2009-03-07T14:05:09", "2009-03-07 14:05:09", "20090307") and
// "7.3.2009 14:05:09", each also without its time or its seconds, and with blanks around it; a
// fraction of a second is dropped. Gives nothing for another text, or for a day that a datetime
// column cannot hold.
std::optional<DateTime> ReadDateText(std::string_view text);

}  // namespace vexa
