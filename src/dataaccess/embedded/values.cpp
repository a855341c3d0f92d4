#include "dataaccess/embedded/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "dataaccess/date_text.h"
#include "dataaccess/embedded/shape.h"
#include "dataaccess/record_set.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
}

// Takes one character off the front, as a number that sorts as the characters do. ASCII letters
// come in lower case. A byte that is no part of a UTF-8 sequence is a character by itself.
uint32_t TakeCharacter(std::string_view& text) {
  uint32_t c = static_cast<unsigned char>(text[0]);
  size_t length = c < 0xC2 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  for (size_t i = 1; i < length; ++i) {
    if (i == text.size() || (text[i] & 0xC0) != 0x80) length = 1;
  }
  for (size_t i = 1; i < length; ++i) c = c << 8 | static_cast<unsigned char>(text[i]);
  text.remove_prefix(length);
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

bool IsInClass(uint32_t c, std::string_view members) {
  const bool negated = members.starts_with('^');
  if (negated) members.remove_prefix(1);
  while (!members.empty()) {
    const uint32_t first = TakeCharacter(members);
    uint32_t last = first;
    if (members.size() > 1 && members[0] == '-') {
      members.remove_prefix(1);
      last = TakeCharacter(members);
    }
    if (c >= first && c <= last) return !negated;
  }
  return negated;
}

// Takes an element other than "%" off the pattern, and tells whether it stands for the character.
bool TakeElement(std::string_view& pattern, uint32_t c) {
  const uint32_t element = TakeCharacter(pattern);
  if (element != '[') return element == '_' || element == c;
  const size_t close = pattern.find(']');
  if (close == std::string_view::npos) return false;
  const std::string_view members = pattern.substr(0, close);
  pattern.remove_prefix(close + 1);
  return IsInClass(c, members);
}

// After a mismatch only the last "%" needs to take one more character.
bool Matches(std::string_view text, std::string_view pattern) {
  bool can_retry = false;
  std::string_view retry_text, retry_pattern;
  while (true) {
    if (pattern.starts_with('%')) {
      pattern.remove_prefix(1);
      if (pattern.empty()) return true;
      can_retry = true;
      retry_text = text;
      retry_pattern = pattern;
    } else if (pattern.empty() && text.find_first_not_of(' ') == std::string_view::npos) {
      return true;
    } else if (pattern.empty() || text.empty() || !TakeElement(pattern, TakeCharacter(text))) {
      if (!can_retry || retry_text.empty()) return false;
      TakeCharacter(retry_text);
      text = retry_text;
      pattern = retry_pattern;
    }
  }
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  Number number = 0;
  if (text.empty()) return number;
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

constexpr std::string_view kCurrencySigns[] = {"$", "£", "€", "¥", "¢"};

bool TakeAny(std::string_view& text, std::span<const std::string_view> marks) {
  for (const std::string_view mark : marks) {
    if (!text.starts_with(mark)) continue;
    text.remove_prefix(mark.size());
    return true;
  }
  return false;
}

bool TakeSign(std::string_view& text) {
  constexpr std::string_view kSigns[] = {"+", "-"};
  return TakeAny(text, kSigns);
}

// Gives the number of digits taken.
size_t TakeDigits(std::string_view& text, bool with_commas = false) {
  size_t digits = 0;
  while (!text.empty() && (IsDigit(text[0]) || (with_commas && text[0] == ','))) {
    digits += IsDigit(text[0]) ? 1 : 0;
    text.remove_prefix(1);
  }
  return digits;
}

bool IsMoney(std::string_view text) {
  const bool currency = TakeAny(text, kCurrencySigns);
  TakeSign(text);
  if (!currency) TakeAny(text, kCurrencySigns);
  TakeDigits(text, true);
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    TakeDigits(text);
  }
  return text.empty();
}

bool IsFloat(std::string_view text) {
  TakeSign(text);
  size_t digits = TakeDigits(text);
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    digits += TakeDigits(text);
  }
  if (digits == 0) return false;
  constexpr std::string_view kExponents[] = {"e", "E", "d", "D"};
  if (TakeAny(text, kExponents)) {
    TakeSign(text);
    if (TakeDigits(text) == 0) return false;
  }
  return text.empty();
}

}  // namespace

bool MatchesLike(std::string_view text, std::string_view pattern) {
  if (IsAscii(text) && IsAscii(pattern)) return Matches(text, pattern);
  return Matches(ToLower(text), ToLower(pattern));
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed == "+" || trimmed == "-") return 0;
  return ParseNumber<int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
  const std::optional<double> number = ParseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

bool IsNumericText(std::string_view text) {
  text = Trim(text);
  return !text.empty() && (IsMoney(text) || IsFloat(text));
}

std::optional<std::string> ParseDateTime(std::string_view text) {
  const std::optional<DateTime> t = ReadDateText(text);
  if (!t) return std::nullopt;
  return Format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t->year, t->month, t->day, t->hour, t->minute,
                t->second);
}

}  // namespace vexa::embedded
