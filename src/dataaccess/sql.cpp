#include "dataaccess/sql.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// A varchar that is not varchar(max) holds this many bytes, and so does a sum of such texts.
constexpr size_t kLongestPlainText = 8000;

void AppendQuoted(std::string& sql, std::string_view text) {
  sql += '\'';
  sql += ReplaceAll(text, "'", "''");
  sql += '\'';
}

// Where a backslash stands right before a line break, or npos.
size_t FindContinuation(std::string_view text, size_t from) {
  for (size_t at = from; (at = text.find('\\', at)) != std::string_view::npos; ++at) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('\n') || rest.starts_with("\r\n")) return at;
  }
  return std::string_view::npos;
}

struct Term {
  std::string sql;
  size_t bytes;
};

size_t BytesOf(std::span<const Term> terms) {
  size_t bytes = 0;
  for (const Term& term : terms) bytes += term.bytes;
  return bytes;
}

// A sum nested as a balanced tree, so that no engine finds it nested too deeply however many terms
// it has. A sum that is longer than a plain varchar begins with a varchar(max), or it is cut.
void AppendSum(std::string& sql, std::span<const Term> terms, bool as_max) {
  if (terms.size() == 1) {
    sql += as_max ? Format("CAST({} AS varchar(max))", terms[0].sql) : terms[0].sql;
    return;
  }
  const std::span<const Term> left = terms.first(terms.size() / 2);
  const std::span<const Term> right = terms.subspan(left.size());
  sql += '(';
  AppendSum(sql, left, as_max || BytesOf(terms) > kLongestPlainText);
  sql += " + ";
  AppendSum(sql, right, BytesOf(right) > kLongestPlainText);
  sql += ')';
}

// Inside a literal the server takes a backslash right before a line break for a line continuation
// and drops both. Such a break is joined to the text as CHAR(13) and CHAR(10) behind a literal that
// ends with the backslash, which keeps every byte whether or not a server applies that rule.
void AppendText(std::string& sql, std::string_view text) {
  size_t backslash = FindContinuation(text, 0);
  if (backslash == std::string_view::npos) return AppendQuoted(sql, text);
  std::vector<Term> terms;
  const auto add_literal = [&](std::string_view piece) {
    std::string quoted;
    AppendQuoted(quoted, piece);
    terms.push_back({std::move(quoted), piece.size()});
  };
  size_t from = 0;
  for (; backslash != std::string_view::npos; backslash = FindContinuation(text, from)) {
    add_literal(text.substr(from, backslash + 1 - from));
    from = backslash + 1;
    if (text[from] == '\r') {
      terms.push_back({"CHAR(13)", 1});
      ++from;
    }
    terms.push_back({"CHAR(10)", 1});
    ++from;
  }
  if (from < text.size()) add_literal(text.substr(from));
  AppendSum(sql, terms, false);
}

}  // namespace

Sql& Sql::operator+=(const Sql& fragment) {
  if (!empty() && !fragment.empty()) text_ += ' ';
  text_ += fragment.text_;
  return *this;
}

Sql SqlDecimal(double value, int decimals) {
  if (!std::isfinite(value)) throw std::domain_error("a number is not finite");
  return Sql(Format("{:.{}f}", value, decimals));
}

Sql SqlName(std::string_view name) { return Sql(Format("[{}]", ReplaceAll(name, "]", "]]"))); }

Sql SqlList(std::span<const int> numbers) {
  std::string list;
  for (const int number : numbers) {
    if (!list.empty()) list += ", ";
    list += IntToString(number);
  }
  return Sql(std::move(list));
}

Sql IdList(std::span<const int> ids) {
  return ids.empty() ? "0"_sql : Fragment("{}, 0", SqlList(ids));
}

SqlArgument::SqlArgument(const char* text) {
  if (text == nullptr) throw std::invalid_argument("a text is null");
  value_ = std::string_view(text);
}

void SqlArgument::AppendTo(std::string& sql) const {
  // A negative number behind a minus sign would begin a comment.
  if (sql.ends_with('-')) sql += ' ';
  if (const int* number = std::get_if<int>(&value_)) {
    sql += IntToString(*number);
  } else if (const auto* text = std::get_if<std::string_view>(&value_)) {
    AppendText(sql, *text);
  } else {
    sql += std::get<const Sql*>(value_)->text();
  }
}

Sql FillSql(std::string_view pattern, std::span<const SqlArgument> arguments) {
  std::string sql;
  sql.reserve(pattern.size() + 16 * arguments.size());
  SqlPlaceholders placeholders;
  for (size_t open = 0; (open = pattern.find('{')) != std::string_view::npos;) {
    const size_t close = pattern.find('}', open);
    sql += pattern.substr(0, open);
    arguments[placeholders.IndexOf(pattern.substr(open + 1, close - open - 1))].AppendTo(sql);
    pattern.remove_prefix(close + 1);
  }
  sql += pattern;
  return Sql(std::move(sql));
}

}  // namespace vexa
