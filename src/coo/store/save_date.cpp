#include "coo/store/save_date.h"

#include <optional>

#include "dataaccess/date_text.h"
#include "dataaccess/exception.h"
#include "platform/text.h"

namespace vexa {

DateTime ReadSaveDate(std::string_view text) {
  // What the server makes of an empty text.
  if (Trim(text).empty()) return {.year = 1900, .month = 1, .day = 1};
  const std::optional<DateTime> date = ReadDateText(text);
  if (!date) throw CVexaException(VEXA_BAD_ARGUMENT, "a save date is no date");
  return *date;
}

}  // namespace vexa
