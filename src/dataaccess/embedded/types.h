// The server's types, which SQLite lacks: the translator works out the type of every expression and
// writes the conversions that the server would make.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/embedded/tokens.h"

namespace vexa::embedded {

// Where two types meet, the value of the earlier one is converted. A condition is no value.
enum class Type { kNull, kBinary, kText, kBit, kInteger, kReal, kDateTime, kCondition };

struct DeclaredType {
  Type type = Type::kNull;
  // The most characters of a text.
  std::optional<int> length;
  // The decimals to which a number is rounded.
  std::optional<int> scale;
  // nvarchar, which refuses a number too long for it where varchar shows "*".
  bool national = false;
  // The range of a whole number.
  int64_t least = INT64_MIN;
  int64_t most = INT64_MAX;
};

struct Column {
  // Empty for a result column that has no name.
  std::string name;
  DeclaredType declared;
  bool identity = false;
};

using Columns = std::vector<Column>;

// An expression in SQLite's dialect.
struct Expression {
  std::string sql;
  Type type = Type::kNull;
  // Set when it is nothing but a column, which brings its own affinity and collation.
  std::string column;
};

DeclaredType ParseType(TokenCursor& tokens);

// A column's type as it stands in the database file, and back.
std::string StoredTypeName(const DeclaredType& declared);
DeclaredType FromStoredTypeName(std::string_view name);

const Column* FindColumn(const Columns& columns, std::string_view name);

// What a text that does not convert gives: an error as under CAST, or null as under TRY_CAST.
enum class Conversion { kFails, kGivesNull };

Expression Convert(Expression value, Type type, Conversion conversion = Conversion::kFails);
// Also rounds, and cuts a text to its length.
Expression Cast(Expression value, const DeclaredType& declared,
                Conversion conversion = Conversion::kFails);
// The same for a column, which refuses a text that is too long.
Expression CastForStoring(Expression value, const Column& column);

// Converts the values to the highest of their types, and gives it.
Type Unify(std::span<Expression> values);
// The same for a comparison. Numbers stay as they are, so that indexes serve them, and the first
// value takes the collation.
void MakeComparable(std::span<Expression> values);

// The SQL of a value that is compared, grouped or sorted: a text ignores case.
std::string Collated(const Expression& value);

// The SQL of a result column. SQLite indexes a derived table only on columns with an affinity.
std::string WithAffinity(const Expression& value);

// Whether it calls a function that only this library's connections have.
bool NeedsOwnFunction(const Expression& value);

std::string QuoteName(std::string_view name);

// Appends an item to a list with commas.
void AddToList(std::string& list, std::string_view item);

}  // namespace vexa::embedded
