/*
 * Parses a date text in two stages. DateReader consumes the text from the front and checks only
 * its shape, and Exists then checks that the calendar and the clock have such a moment.
 * ReadDateText gives a value only if both agree.
 */
#include "dataaccess/date_text.h"

#include <algorithm>

#include "platform/text.h"

namespace vexa {
namespace {

// The first year of a datetime column.
constexpr int kFirstYear = 1753;

// Each function takes its part off the front of the text, or gives false.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : text_(Trim(text)) {}

  std::optional<DateTime> Read() {
    if (!Date()) return std::nullopt;
    // A "T" or a blank promises a time, so a text that ends after it is refused.
    if ((Mark('T') || Mark(' ')) && !Time()) return std::nullopt;
    return text_.empty() ? std::optional(value_) : std::nullopt;
  }

 private:
  bool Date() {
    // A dot among the first three characters tells "7.3.2009" from "2009-03-07".
    if (text_.substr(0, 3).find('.') != std::string_view::npos) {
      return Number(value_.day, 1, 2) && Mark('.') && Number(value_.month, 1, 2) && Mark('.') &&
             Number(value_.year, 4, 4);
    }
    if (!Number(value_.year, 4, 4)) return false;
    const bool dashed = Mark('-');
    // The dashes come both or not at all, so "2009-0307" is refused.
    return Number(value_.month, 2, 2) && Mark('-') == dashed && Number(value_.day, 2, 2);
  }

  bool Time() {
    if (!Number(value_.hour, 1, 2) || !Mark(':') || !Number(value_.minute, 1, 2)) return false;
    if (Mark(':')) {
      int fraction = 0;
      if (!Number(value_.second, 1, 2) || (Mark('.') && !Number(fraction, 1, 9))) return false;
    }
    Mark('Z');
    return true;
  }

  // Takes at most max_digits, so that in "20090307" the year stops at 2009 and leaves "0307".
  bool Number(int& number, size_t min_digits, size_t max_digits) {
    size_t digits = 0;
    while (digits < std::min(max_digits, text_.size()) && IsDigit(text_[digits])) ++digits;
    number = ToInt(text_.substr(0, digits));
    text_.remove_prefix(digits);
    return digits >= min_digits;
  }

  bool Mark(char mark) {
    if (!text_.starts_with(mark)) return false;
    text_.remove_prefix(1);
    return true;
  }

  std::string_view text_;
  DateTime value_;
};

bool Exists(const DateTime& t) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.year < kFirstYear || t.month < 1 || t.month > 12) return false;
  // By this rule 2000 is a leap year and 1900 is not.
  const bool leap = t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0);
  const int days = kDays[t.month - 1] + (leap && t.month == 2 ? 1 : 0);
  return t.day >= 1 && t.day <= days && t.hour < 24 && t.minute < 60 && t.second < 60;
}

}  // namespace

std::optional<DateTime> ReadDateText(std::string_view text) {
  const std::optional<DateTime> date = DateReader(text).Read();
  return date && Exists(*date) ? date : std::nullopt;
}

}  // namespace vexa
