#include "row_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "dataaccess/embedded/values.h"
#include "input.h"

namespace vexa {
namespace {

char Unescape(char letter) {
  if (letter == 'n') return '\n';
  if (letter == 'r') return '\r';
  if (letter == 't') return '\t';
  if (letter == '"' || letter == '\\') return letter;
  throw InputError("\\{} is no escape", letter);
}

std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  size_t at = 1;
  for (; at < rest.size() && rest[at] != '"'; ++at)
    text += rest[at] == '\\' && at + 1 < rest.size() ? Unescape(rest[++at]) : rest[at];
  if (at == rest.size()) throw InputError("a quote is not closed");
  rest.remove_prefix(at + 1);
  return text;
}

// Leaves the rest at the delimiter that ends the field, or empty.
Field TakeField(std::string_view& rest, std::string_view delimiters) {
  Field field{.quoted = rest.starts_with('"')};
  if (field.quoted) field.text = TakeQuoted(rest);
  const size_t end = std::min(rest.find_first_of(delimiters), rest.size());
  const std::string_view plain = TrimRight(rest.substr(0, end));
  if (field.quoted && !plain.empty()) throw InputError("text follows a closing quote");
  field.text += plain;
  rest.remove_prefix(end);
  return field;
}

template <typename Number, typename... Base>
std::errc ParseWhole(std::string_view text, Number& number, Base... base) {
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number, base...);
  return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

}  // namespace

BlockHead ParseBlockHead(std::string_view line) {
  line = TrimLeft(line.substr(1));
  BlockHead head{.table = TakeField(line, " \t]").text};
  while (!(line = TrimLeft(line)).starts_with(']')) {
    head.columns.push_back(TakeField(line, "=]").text);
    if (!line.starts_with('=')) throw InputError("a block begins with [Table Column=value ...]");
    line.remove_prefix(1);
    head.constants.push_back(TakeField(line, " \t]"));
  }
  const std::string_view names = Trim(line.substr(1));
  if (names.empty())
    throw InputError("[{}] names no columns: a block begins with [Table] Column | Column",
                     head.table);
  for (Field& column : ParseRow(names)) head.columns.push_back(std::move(column.text));
  if (std::ranges::count(head.columns, "") != 0)
    throw InputError("a column of the block has no name");
  return head;
}

std::vector<Field> ParseRow(std::string_view line) {
  std::vector<Field> fields;
  for (;; line.remove_prefix(1)) {
    line = TrimLeft(line);
    fields.push_back(TakeField(line, "|"));
    if (line.empty()) return fields;
  }
}

int64_t ParseInteger(std::string_view text, const IntegerRange& range) {
  int64_t number = 0;
  const std::errc error = ParseWhole(text, number);
  if (error != std::errc() && error != std::errc::result_out_of_range)
    throw InputError("\"{}\" is no integer", text);
  if (error != std::errc() || number < range.lowest || number > range.highest) {
    throw InputError("{} lies outside the range of {}, {} to {}", text, range.type, range.lowest,
                     range.highest);
  }
  return number;
}

// The server would store 1 for every number but 0. Any other number is refused, since it is more
// likely a slip, or a field in the wrong column, than a yes.
int64_t ParseBit(std::string_view text) {
  if (text != "0" && text != "1") throw InputError("\"{}\" is no bit, which is 0 or 1", text);
  return text == "1" ? 1 : 0;
}

double ParseReal(std::string_view text) {
  double number = 0;
  if (ParseWhole(text, number) != std::errc() || !std::isfinite(number))
    throw InputError("\"{}\" is no number", text);
  return number;
}

std::string ParseDateTime(std::string_view text) {
  std::optional<std::string> stored = embedded::ParseDateTime(text);
  if (!stored) throw InputError("\"{}\" is no date such as 2009-03-07 14:05:09", text);
  return std::move(*stored);
}

Rounding::Rounding()
    : database_("", embedded::Access::kCreate), round_(database_, "SELECT round(?1, ?2)") {}

double Rounding::operator()(double number, int decimals) {
  round_.Check(sqlite3_bind_double(round_.handle(), 1, number));
  round_.Check(sqlite3_bind_int(round_.handle(), 2, decimals));
  round_.NextRow();
  const double rounded = sqlite3_column_double(round_.handle(), 0);
  round_.Reset();
  return rounded;
}

std::string ParseHex(std::string_view digits) {
  std::string bytes;
  for (; !digits.empty(); digits.remove_prefix(2)) {
    uint8_t byte = 0;
    if (digits.size() < 2 || ParseWhole(digits.substr(0, 2), byte, 16) != std::errc())
      throw InputError("0x takes pairs of hexadecimal digits");
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace vexa
