/*
 * Reduces a batch to its shape: comments are dropped and each literal leaves one marker byte,
 * while the literals themselves go to a list in the same order. Scan copies plain runs of bytes
 * and hands special ones to the Take methods, which read from the batch, add to text_ or literals_
 * and return where to go on. The nth marker must belong to the nth literal, because LineOf matches
 * them by counting. No control character may therefore reach text_ from the batch, as it could
 * pass for a marker.
 */
#include "dataaccess/embedded/shape.h"

#include <algorithm>
#include <array>
#include <bit>

#include "dataaccess/embedded/errors.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// A signed 64-bit integer holds any 18 digits, as its largest value has 19. A minus sign counts
// towards this length.
constexpr size_t kMaxIntegerLength = 18;
constexpr size_t kLongestUnpaddedList = 8;

// Tabs and line breaks are exempt. The bytes that remain include 1 to 4, which are the literal
// markers.
constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' && !IsSpace(c); }

// The bytes that the scan cannot simply copy.
constexpr std::array<bool, 256> kStops = [] {
  std::array<bool, 256> stops = {};
  // Bytes from 127 on stay false, so UTF-8 sequences are copied as they are. The bound also lets
  // the loop end where char is signed.
  for (char c = 0; c < 127; ++c) {
    stops[static_cast<unsigned char>(c)] =
        IsDigit(c) || IsControl(c) || c == '\'' || c == '[' || c == '-' || c == ')';
  }
  return stops;
}();

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

size_t Skip(std::string_view text, size_t at, bool (*belongs)(char)) {
  while (at < text.size() && belongs(text[at])) ++at;
  return at;
}

// An "e" without digits behind it is no exponent: in "1e5", position 1 gives 3, but in "1e+" it
// gives 1 again.
size_t SkipExponent(std::string_view text, size_t at) {
  if (at + 1 >= text.size() || (text[at] != 'e' && text[at] != 'E')) return at;
  const size_t digits = at + (text[at + 1] == '-' || text[at + 1] == '+' ? 2 : 1);
  const size_t end = Skip(text, digits, IsDigit);
  return end == digits ? at : end;
}

// Takes a character, and the white space behind it, off the end.
bool DropLast(std::string_view& text, char c) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!text.ends_with(c)) return false;
  text.remove_suffix(1);
  return true;
}

// The character before the word must not continue it, so "MIN" does not end with the word IN.
bool EndsWithWord(std::string_view text, std::string_view word) {
  text = TrimRight(text);
  if (text.size() < word.size()) return false;
  const size_t start = text.size() - word.size();
  return EqualsIgnoreCase(text.substr(start), word) &&
         (start == 0 || !IsWordCharacter(text[start - 1]));
}

}  // namespace

// Each pass stops behind a mark, and another mark right there makes a pair, so the search goes on.
// In 'a''b' the marks at 2 and 3 are a pair, the one at 5 closes, and the result is 6.
size_t EndOfQuoted(std::string_view text, size_t start, char mark) {
  size_t at = start;
  do {
    at = text.find(mark, at + 1);
    if (at == std::string_view::npos) Refuse("a text or a bracketed name is not closed");
    ++at;
  } while (at < text.size() && text[at] == mark);
  return at;
}

std::string TextValue(std::string_view written) {
  std::string value;
  value.reserve(written.size());
  for (size_t at = 0; at < written.size(); ++at) {
    const char c = written[at];
    if (c == '\\') {
      const std::string_view rest = written.substr(at + 1);
      const size_t line_break = rest.starts_with("\r\n") ? 2 : rest.starts_with('\n') ? 1 : 0;
      if (line_break > 0) {
        // This passes the line break; the loop's own step passes the backslash.
        at += line_break;
        continue;
      }
    }
    value += c;
    // EndOfQuoted has let only doubled quotes into a literal, so the second one is skipped without
    // a look.
    if (c == '\'') ++at;
  }
  return value;
}

void Shape::Scan(std::string_view batch) {
  batch_ = batch;
  text_.clear();
  literals_.clear();
  for (size_t at = 0; at < batch.size();) {
    const size_t start = at;
    while (at < batch.size() && !kStops[static_cast<unsigned char>(batch[at])]) ++at;
    text_.append(batch.data() + start, at - start);
    if (at == batch.size()) break;

    const char c = batch[at];
    if (c == '\'') {
      at = TakeText(at);
    } else if (c == '[') {
      at = TakeBracketedName(at);
    } else if (c == '-') {
      at = TakeDash(at);
    } else if (IsControl(c)) {
      Refuse("a control character stands outside a text");
    } else if (IsDigit(c) && (text_.empty() || !IsWordCharacter(text_.back()))) {
      at = TakeNumber(at);
    } else {
      // Digits within a word, as in t1, also come here and stay in the shape. PadList must run
      // before the parenthesis is added, since it reads back from the end of text_.
      if (c == ')') PadList();
      text_ += batch[at++];
    }
  }
}

size_t Shape::LineOf(size_t offset) const {
  size_t line = 1;
  size_t literal = 0;
  // The line breaks of a text are added when its marker is passed, so what follows a text with one
  // line break is a line further down.
  for (const char c : std::string_view(text_).substr(0, offset)) {
    if (c == '\n') ++line;
    const bool stands_for_literal = c >= static_cast<char>(LiteralKind::kInteger) &&
                                    c <= static_cast<char>(LiteralKind::kBinary);
    if (stands_for_literal && literal < literals_.size())
      line += static_cast<size_t>(std::ranges::count(literals_[literal++].text, '\n'));
  }
  return line;
}

size_t Shape::TakeText(size_t start) {
  const size_t end = EndOfQuoted(batch_, start, '\'');
  // Doubled quotes stay doubled here; TextValue resolves them.
  Add(LiteralKind::kText, batch_.substr(start + 1, end - start - 2));
  return end;
}

size_t Shape::TakeNumber(size_t start) {
  if (batch_.substr(start).starts_with("0x")) {
    const size_t end = Skip(batch_, start + 2, IsHexDigit);
    // Two digits make a byte: 0xAB passes, 0xABC is refused, and a bare 0x is an empty value.
    if ((end - start) % 2 != 0) Refuse("a binary literal has an odd number of digits");
    Add(LiteralKind::kBinary, batch_.substr(start + 2, end - start - 2));
    return end;
  }
  // The first character is a digit or, when TakeDash calls, the minus sign, so the search begins
  // behind it.
  const size_t whole_end = Skip(batch_, start + 1, IsDigit);
  size_t end = whole_end;
  if (end < batch_.size() && batch_[end] == '.') end = Skip(batch_, end + 1, IsDigit);
  end = SkipExponent(batch_, end);
  // A point, an exponent or too great a length makes a real: 12 is an integer, while 12. and 1e5
  // are not.
  const bool whole = end == whole_end && end - start <= kMaxIntegerLength;
  Add(whole ? LiteralKind::kInteger : LiteralKind::kReal, batch_.substr(start, end - start));
  return end;
}

// Where no subtraction can stand, the sign belongs to the number and makes no shape of its own.
size_t Shape::TakeDash(size_t start) {
  const char next = start + 1 < batch_.size() ? batch_[start + 1] : ' ';
  if (next == '-') {
    text_ += ' ';
    // The line break itself is left for Scan to copy, so that LineOf can count it.
    return std::min(batch_.find('\n', start), batch_.size());
  }
  const std::string_view before = TrimRight(text_);
  // In "a = -5" the literal is -5, but in "a -5" the dash stays in the shape and the literal is 5.
  if (IsDigit(next) && !before.empty() &&
      (std::string_view("(,=<>").find(before.back()) != std::string_view::npos ||
       EndsWithWord(before, "SELECT")))
    return TakeNumber(start);
  text_ += '-';
  return start + 1;
}

size_t Shape::TakeBracketedName(size_t start) {
  const size_t end = EndOfQuoted(batch_, start, ']');
  const std::string_view name = batch_.substr(start, end - start);
  // A byte from 1 to 4 in the name would count as a marker and shift every literal behind it.
  if (std::ranges::any_of(name, IsControl)) Refuse("a name holds a control character");
  text_ += name;
  return end;
}

void Shape::Add(LiteralKind kind, std::string_view text) {
  text_ += static_cast<char>(kind);
  literals_.push_back({kind, text});
}

// Repeats the last number of a long IN list up to a power of two, so that lists of all lengths come
// to a few shapes.
void Shape::PadList() {
  // Walks back over markers and commas; an item that is not a plain integer ends the attempt with
  // text_ unchanged.
  std::string_view before = text_;
  size_t count = 0;
  do {
    if (!DropLast(before, static_cast<char>(LiteralKind::kInteger))) return;
    ++count;
  } while (DropLast(before, ','));
  if (count <= kLongestUnpaddedList || !DropLast(before, '(') || !EndsWithWord(before, "IN"))
    return;

  // The list is written anew, without white space. Nine numbers become 16, so literals_ gets seven
  // more copies of the last, which changes the result of neither IN nor NOT IN.
  text_.resize(before.size());
  text_ += '(';
  const Literal last = literals_.back();
  const size_t padded = std::bit_ceil(count);
  literals_.insert(literals_.end(), padded - count, last);
  for (size_t i = 0; i < padded; ++i) {
    if (i > 0) text_ += ',';
    text_ += static_cast<char>(LiteralKind::kInteger);
  }
}

}  // namespace vexa::embedded
