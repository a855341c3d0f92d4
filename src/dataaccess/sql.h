// Statements in the SQL Server dialect. Text and SQL are different types: SQL comes only from
// literals in the source, and a text can enter it only as a quoted literal.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vexa {

class SqlArgument;

class Sql {
 public:
  Sql() = default;

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }

  // Appends a fragment, with a blank between the two.
  Sql& operator+=(const Sql& fragment);
  friend Sql operator+(Sql left, const Sql& right) { return std::move(left += right); }

 private:
  explicit Sql(std::string text) : text_(std::move(text)) {}

  friend Sql operator""_sql(const char* text, size_t length);
  friend Sql FillSql(std::string_view pattern, std::span<const SqlArgument> arguments);
  friend Sql SqlDecimal(double value, int decimals);
  friend Sql SqlName(std::string_view name);
  friend Sql SqlList(std::span<const int> numbers);

  std::string text_;
};

// A fixed piece of SQL, such as a column: "lt.ItemMpID"_sql.
inline Sql operator""_sql(const char* text, size_t length) { return Sql({text, length}); }

// A number with a fixed count of decimals. Infinity and NaN are refused.
Sql SqlDecimal(double value, int decimals = 6);

// A name in brackets.
Sql SqlName(std::string_view name);

// "1, 2, 3".
Sql SqlList(std::span<const int> numbers);

// "1, 2, 3, 0": the closing 0 keeps an IN list from being empty.
Sql IdList(std::span<const int> ids);

// What fills a placeholder: an int or bool as a number, a text as a quoted literal, an Sql as it
// is.
class SqlArgument {
 public:
  SqlArgument(int number) : value_(number) {}
  SqlArgument(std::string_view text) : value_(text) {}
  SqlArgument(const std::string& text) : value_(std::string_view(text)) {}
  SqlArgument(const char* text);
  SqlArgument(const Sql& fragment) : value_(&fragment) {}
  SqlArgument(std::floating_point auto) = delete;  // SqlDecimal says how many decimals count.

  void AppendTo(std::string& sql) const;

 private:
  std::variant<int, std::string_view, const Sql*> value_;
};

// Numbers the placeholders of a pattern. Each {} takes the next argument; so does a {name} where it
// first appears, and the same argument wherever it appears again.
class SqlPlaceholders {
 public:
  constexpr size_t IndexOf(std::string_view name) {
    for (size_t i = 0; i < count_ && !name.empty(); ++i) {
      if (names_[i] == name) return i;
    }
    names_.at(count_) = name;
    return count_++;
  }
  constexpr size_t count() const { return count_; }

 private:
  std::array<std::string_view, 48> names_;
  size_t count_ = 0;
};

// A literal whose placeholders are counted at compile time.
template <size_t kArguments>
struct SqlPattern {
  consteval SqlPattern(const char* pattern) : text(pattern) {
    SqlPlaceholders placeholders;
    for (size_t at = 0; (at = text.find('{', at)) != std::string_view::npos; ++at)
      placeholders.IndexOf(text.substr(at + 1, text.find('}', at) - at - 1));
    if (placeholders.count() != kArguments) throw "placeholders and arguments differ in number";
  }

  std::string_view text;
};

Sql FillSql(std::string_view pattern, std::span<const SqlArgument> arguments);

// A part of a statement. The arguments stand in the order in which their placeholders first appear:
//   Fragment("a.TypeID = {type} AND a.Name = {} AND b.TypeID = {type}", type_id, name)
template <typename... Args>
Sql Fragment(SqlPattern<sizeof...(Args)> pattern, const Args&... args) {
  const std::array<SqlArgument, sizeof...(Args)> arguments = {SqlArgument(args)...};
  return FillSql(pattern.text, arguments);
}

// A whole statement. The name is for the reader.
template <typename... Args>
Sql MakeQuery(std::string_view /*name*/, SqlPattern<sizeof...(Args)> pattern, const Args&... args) {
  return Fragment(pattern, args...);
}

}  // namespace vexa
