#include "dataaccess/sql.h"

#include <cmath>
#include <stdexcept>

#include "platform/format.h"
#include "platform/text.h"

namespace vexa {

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
    sql += '\'';
    sql += ReplaceAll(*text, "'", "''");
    sql += '\'';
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
