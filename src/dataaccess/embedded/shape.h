// Parts a batch into its literals and the rest. This is the only work on its text that every run
// repeats: batches of one shape share a translation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace vexa::embedded {

// The values are the bytes that stand for the literals in a shape.
enum class LiteralKind : char { kInteger = 1, kReal, kText, kBinary };

struct Literal {
  LiteralKind kind;
  // As written, but without the enclosing quotes or the "0x".
  std::string_view text;
};

// Refers to the batch that it has scanned.
class Shape {
 public:
  Shape() = default;
  explicit Shape(std::string_view batch) { Scan(batch); }

  // Replaces the contents, and keeps the memory.
  void Scan(std::string_view batch);

  std::string_view batch() const { return batch_; }
  // The batch without comments, and with one byte in the place of each literal.
  const std::string& text() const { return text_; }
  const std::vector<Literal>& literals() const { return literals_; }

  // The line of the batch, counted from 1, on which what stands at the offset of the text begins.
  // The line breaks of comments and texts count; those inside a long IN list of numbers do not.
  size_t LineOf(size_t offset) const;

 private:
  // Each takes what begins at a position of the batch, and gives the position behind it.
  size_t TakeText(size_t start);
  size_t TakeNumber(size_t start);
  size_t TakeDash(size_t start);
  size_t TakeBracketedName(size_t start);

  void Add(LiteralKind kind, std::string_view text);
  void PadList();

  std::string_view batch_;
  std::string text_;
  std::vector<Literal> literals_;
};

constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsWordCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '@';
}

// The position behind the closing mark of what opens at `start`; a doubled mark does not close.
size_t EndOfQuoted(std::string_view text, size_t start, char mark);

// The value of a text literal as written: a doubled quote stands for one, and a backslash right
// before a line break (LF or CR LF) continues the line, so that both drop out, as on the server.
std::string TextValue(std::string_view written);
// Whether a text literal's value is what is written.
inline bool IsWrittenAsIs(std::string_view written) {
  return written.find_first_of("'\n") == std::string_view::npos;
}

}  // namespace vexa::embedded
