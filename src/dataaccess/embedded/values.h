// How the server reads a text as a pattern, a number or a date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::embedded {

// LIKE without regard to case: "%", "_", "[a-z]" and "[^a-z]".
bool MatchesLike(std::string_view text, std::string_view pattern);

// The text without the blanks around it. A conversion takes them, but no tab or line break.
std::string_view TrimBlanks(std::string_view text);

// The whole text must be the number, apart from blanks around it. A blank text is 0, and so is a
// lone sign as a whole number.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

// ISNUMERIC: whether the text converts to any of the server's numbers. Money takes a currency sign
// and commas anywhere among its digits, and needs no digit at all, so "-", "." and "$" count; float
// takes an exponent after E or D.
bool IsNumericText(std::string_view text);

// Takes ISO 8601 without an offset, and "day.month.year[ h:m[:s]]". Gives "2009-03-07 14:05:09",
// which sorts as the dates do.
std::optional<std::string> ParseDateTime(std::string_view text);

}  // namespace vexa::embedded
