/*
 * Splits the text of a shape into tokens and lets a parser read them from left to right. The
 * constructor does all the splitting and pairs the parentheses, so an unbalanced batch is refused
 * before reading starts. After that the methods share position_: Peek and Is look ahead without
 * moving it, Accept moves it only on a match, and Expect, Name and their like report through
 * Unexpected what does not fit. A literal is seen as its marker byte, and its value is reached
 * through the token's link.
 */
#include "dataaccess/embedded/tokens.h"

#include <algorithm>

#include "dataaccess/embedded/errors.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// What the server takes as a name only in brackets.
constexpr std::string_view kKeywords =
    " add all alter and any as asc authorization backup begin between break browse bulk by "
    "cascade case check checkpoint close clustered coalesce collate column commit compute "
    "constraint contains continue convert create cross current current_date current_time "
    "current_timestamp current_user cursor database deallocate declare default delete deny desc "
    "distinct distributed double drop else end escape except exec execute exists exit external "
    "fetch file fillfactor for foreign from full function goto grant group having holdlock "
    "identity identity_insert if in index inner insert intersect into is join key kill left "
    "like lineno merge national nocheck nonclustered not null nullif of off on open option or "
    "order outer over percent pivot plan primary print proc procedure public raiserror read "
    "references replication restore restrict return revert revoke right rollback rowcount rule "
    "save schema select set some statistics table then to top tran transaction trigger truncate "
    "union unique unpivot update use user values varying view waitfor when where while with ";

Token::Kind KindOfWord(std::string_view word) {
  if (word.starts_with('@')) return Token::kVariable;
  // Every word in the list has a space on both sides, so " in " is found as itself and not within
  // " index ".
  const bool reserved = kKeywords.find(' ' + ToLower(word) + ' ') != std::string_view::npos;
  return reserved ? Token::kKeyword : Token::kWord;
}

// Needs text that is not empty and does not begin with white space. The token must be exactly as
// long as what it was read from, because the constructor moves on by its length.
Token FirstToken(std::string_view text) {
  const char c = text[0];
  if (c >= static_cast<char>(LiteralKind::kInteger) && c <= static_cast<char>(LiteralKind::kBinary))
    return {Token::kLiteral, text.substr(0, 1)};
  // The brackets stay in the token's text and the keywords are not consulted, so [order] is a
  // name.
  if (c == '[') return {Token::kBracketedName, text.substr(0, EndOfQuoted(text, 0, ']'))};
  if (IsWordCharacter(c)) {
    const std::string_view word(text.begin(), std::ranges::find_if_not(text, IsWordCharacter));
    return {KindOfWord(word), word};
  }
  // Pairs are tried before single characters, or "<=" would become two tokens.
  for (const std::string_view pair : {"<=", ">=", "<>", "!="}) {
    if (text.starts_with(pair)) return {Token::kSymbol, pair};
  }
  return {Token::kSymbol, text.substr(0, 1)};
}

}  // namespace

TokenCursor::TokenCursor(const Shape& shape) : shape_(shape) {
  size_t literals = 0;
  for (std::string_view rest = TrimLeft(shape.text()); !rest.empty(); rest = TrimLeft(rest)) {
    Token& token = tokens_.emplace_back(FirstToken(rest));
    // The shape adds a marker and its literal together, so counting markers gives the index into
    // literals().
    if (token.kind == Token::kLiteral) token.link = literals++;
    rest.remove_prefix(token.text.size());
  }
  // With this token even an empty text has something for Peek to return. Its text also completes
  // the message of Unexpected.
  tokens_.push_back({Token::kEnd, "the end"});
  LinkParentheses();
}

// Gives each opening parenthesis the index of its partner: in "f((1))", tokens 1 and 2 are linked
// to 5 and 4. Is counts from position_, so i is a true index only while nothing has been consumed.
void TokenCursor::LinkParentheses() {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens_.size(); ++i) {
    if (Is("(", i)) open.push_back(i);
    if (!Is(")", i)) continue;
    if (open.empty()) Refuse("a closing parenthesis has no partner");
    tokens_[open.back()].link = i;
    open.pop_back();
  }
  if (!open.empty()) Refuse("a parenthesis is not closed");
}

const Token& TokenCursor::Peek(size_t ahead) const {
  // Looking beyond the last token gives the end token again.
  return tokens_[std::min(position_ + ahead, tokens_.size() - 1)];
}

const Token& TokenCursor::Next() {
  if (AtEnd()) Unexpected("more");
  return tokens_[position_++];
}

// Compares the text and not the kind. A bracketed name keeps its brackets there, so [from] does
// not match FROM.
bool TokenCursor::Is(std::string_view text, size_t ahead) const {
  return EqualsIgnoreCase(Peek(ahead).text, text);
}

bool TokenCursor::Accept(std::string_view text) {
  if (!Is(text)) return false;
  ++position_;
  return true;
}

// Takes both or neither, so after a failure the caller can still try another reading of the first.
bool TokenCursor::Accept(std::string_view first, std::string_view second) {
  if (!Is(first) || !Is(second, 1)) return false;
  position_ += 2;
  return true;
}

void TokenCursor::Expect(std::string_view text) {
  if (!Accept(text)) Unexpected(text);
}

bool TokenCursor::IsName(size_t ahead) const {
  const Token& token = Peek(ahead);
  // Empty brackets are a token but not a name.
  return token.kind == Token::kWord || (token.kind == Token::kBracketedName && token.text != "[]");
}

std::string TokenCursor::Name() {
  if (!IsName()) Unexpected("a name");
  const Token& token = Next();
  if (token.kind == Token::kWord) return std::string(token.text);
  // Removes the outer brackets before undoing the doubling: [a]]b] gives a]b.
  return ReplaceAll(token.text.substr(1, token.text.size() - 2), "]]", "]");
}

std::string_view TokenCursor::Variable() {
  if (Peek().kind != Token::kVariable) Unexpected("a variable");
  return Next().text;
}

// At least one name is required; "()" is refused at its closing parenthesis.
std::vector<std::string> TokenCursor::NameList() {
  std::vector<std::string> names;
  Expect("(");
  do {
    names.push_back(Name());
  } while (Accept(","));
  Expect(")");
  return names;
}

bool TokenCursor::IsInteger(size_t ahead) const {
  // No token has an empty text, not even the end, so there is a first byte to compare.
  return Peek(ahead).text[0] == static_cast<char>(LiteralKind::kInteger);
}

// Gives the caller a value that the shape does not show, since 5 and 6 leave the same marker
// there. constants_ therefore records which literals were read this way.
int TokenCursor::Constant() {
  if (!IsInteger()) Unexpected("a whole number");
  constants_.push_back(Next().link);
  return ToInt(shape_.literals()[constants_.back()].text);
}

// The reason shows no literal: it may hold a secret.
void TokenCursor::Unexpected(std::string_view expected) const {
  constexpr size_t kTokensShown = 6;
  const auto shown = [](const Token& token) {
    return token.kind == Token::kLiteral ? "<literal>" : token.text;
  };
  std::string before;
  // The subtraction is unsigned and must not pass zero: position 2 starts at token 0, position 10
  // at token 4.
  for (size_t i = position_ - std::min(position_, kTokensShown); i < position_; ++i)
    Append(before, "{} ", shown(tokens_[i]));
  // The current token closes the excerpt, except at the end, which "found" has already named.
  Refuse(Format("expected {} but found {} in: {}{}", expected, shown(Peek()), before,
                AtEnd() ? "" : shown(Peek())));
}

}  // namespace vexa::embedded
