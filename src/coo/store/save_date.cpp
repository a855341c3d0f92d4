#include "coo/store/save_date.h"

#include <algorithm>
#include <optional>

#include "dataaccess/exception.h"
#include "platform/text.h"

namespace vexa {
namespace {

// The first year of a datetime column.
constexpr int kFirstYear = 1753;
constexpr DateTime kEmptyDate = {.year = 1900, .month = 1, .day = 1};

bool Exists(const DateTime& t) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.year < kFirstYear || t.month < 1 || t.month > 12) return false;
  const bool leap = t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0);
  const int days = kDays[t.month - 1] + (leap && t.month == 2 ? 1 : 0);
  return t.day >= 1 && t.day <= days && t.hour < 24 && t.minute < 60 && t.second < 60;
}

// Each function takes its part off the front of the text, or gives false.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : text_(text) {}

  std::optional<DateTime> Read() {
    const bool dotted = text_.substr(0, 3).find('.') != std::string_view::npos;
    if (!(dotted ? DayMonthYear() : YearMonthDay())) return std::nullopt;
    if (!text_.empty() && !((Mark(' ') || (!dotted && Mark('T'))) && Time())) return std::nullopt;
    if (!text_.empty() || !Exists(value_)) return std::nullopt;
    return value_;
  }

 private:
  bool DayMonthYear() {
    return Number(value_.day, 1, 2) && Mark('.') && Number(value_.month, 1, 2) && Mark('.') &&
           Number(value_.year, 4, 4);
  }

  bool YearMonthDay() {
    if (!Number(value_.year, 4, 4)) return false;
    const bool dashed = Mark('-');
    return Number(value_.month, 2, 2) && Mark('-') == dashed && Number(value_.day, 2, 2);
  }

  bool Time() {
    if (!Number(value_.hour, 1, 2) || !Mark(':') || !Number(value_.minute, 2, 2)) return false;
    return !Mark(':') || Number(value_.second, 2, 2);
  }

  bool Number(int& number, size_t min_digits, size_t max_digits) {
    size_t digits = 0;
    while (digits < std::min(max_digits, text_.size()) && text_[digits] >= '0' &&
           text_[digits] <= '9')
      ++digits;
    if (digits < min_digits) return false;
    number = ToInt(text_.substr(0, digits));
    text_.remove_prefix(digits);
    return true;
  }

  bool Mark(char mark) {
    if (!text_.starts_with(mark)) return false;
    text_.remove_prefix(1);
    return true;
  }

  std::string_view text_;
  DateTime value_;
};

}  // namespace

DateTime ReadSaveDate(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return kEmptyDate;
  const std::optional<DateTime> date = DateReader(text).Read();
  if (!date) throw CVexaException(VEXA_BAD_ARGUMENT, "a save date is no date");
  return *date;
}

}  // namespace vexa
