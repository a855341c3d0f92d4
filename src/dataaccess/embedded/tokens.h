#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/embedded/shape.h"

namespace vexa::embedded {

struct Token {
  enum Kind { kKeyword, kWord, kBracketedName, kVariable, kLiteral, kSymbol, kEnd };

  Kind kind;
  std::string_view text;
  // The number of a literal, or the position of the parenthesis that closes this one.
  size_t link = 0;
};

// The tokens of a shape, which must outlive them, and a position among them. Words match whatever
// their case, and a token that is expected and missing refuses the batch.
class TokenCursor {
 public:
  explicit TokenCursor(const Shape& shape);

  const Shape& shape() const { return shape_; }
  size_t position() const { return position_; }
  void Seek(size_t position) { position_ = position; }

  const Token& Peek(size_t ahead = 0) const;
  const Token& Next();
  bool AtEnd() const { return Peek().kind == Token::kEnd; }

  // These are for a word or a symbol.
  bool Is(std::string_view text, size_t ahead = 0) const;
  bool Accept(std::string_view text);
  bool Accept(std::string_view first, std::string_view second);
  void Expect(std::string_view text);

  bool IsName(size_t ahead = 0) const;
  std::string Name();
  std::string_view Variable();
  // "(a, b, c)".
  std::vector<std::string> NameList();

  bool IsInteger(size_t ahead = 0) const;
  // A whole number that decides the translation, such as a length, and is not bound at each run.
  int Constant();
  // The numbers of the literals that were read as constants.
  const std::vector<size_t>& constants() const { return constants_; }

  // How far ahead the token lies that follows the closing partner of an opening parenthesis.
  size_t Behind(size_t ahead) const { return Peek(ahead).link + 1 - position_; }

  [[noreturn]] void Unexpected(std::string_view expected) const;

 private:
  void LinkParentheses();

  const Shape& shape_;
  std::vector<Token> tokens_;
  size_t position_ = 0;
  std::vector<size_t> constants_;
};

}  // namespace vexa::embedded
