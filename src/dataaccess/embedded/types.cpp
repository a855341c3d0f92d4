#include "dataaccess/embedded/types.h"

#include <algorithm>

#include "dataaccess/embedded/errors.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

struct NamedType {
  std::string_view name;
  DeclaredType declared;
};

// With the length or scale that holds when none is written.
constexpr NamedType kServerTypes[] = {
    {"int", {.type = Type::kInteger, .least = INT32_MIN, .most = INT32_MAX}},
    {"integer", {.type = Type::kInteger, .least = INT32_MIN, .most = INT32_MAX}},
    {"bigint", {Type::kInteger}},
    {"smallint", {.type = Type::kInteger, .least = INT16_MIN, .most = INT16_MAX}},
    {"tinyint", {.type = Type::kInteger, .least = 0, .most = UINT8_MAX}},
    {"bit", {Type::kBit}},
    {"float", {Type::kReal}},
    {"real", {Type::kReal}},
    {"decimal", {.type = Type::kReal, .scale = 0}},
    {"money", {.type = Type::kReal, .scale = 4}},
    {"varchar", {.type = Type::kText, .length = 30}},
    {"nvarchar", {.type = Type::kText, .length = 30, .national = true}},
    {"varbinary", {Type::kBinary}},
    {"datetime", {Type::kDateTime}},
};

constexpr NamedType kStoredTypes[] = {
    {"INTEGER", {Type::kInteger}}, {"BIT", {Type::kBit}},     {"REAL", {Type::kReal}},
    {"TEXT", {Type::kText}},       {"BLOB", {Type::kBinary}}, {"DATETIME", {Type::kDateTime}},
};

bool IsNumber(Type type) { return type >= Type::kBit && type <= Type::kReal; }

std::string_view StoredName(Type type) {
  return std::ranges::find(kStoredTypes, type, [](const NamedType& t) { return t.declared.type; })
      ->name;
}

std::string SqliteCast(const Expression& value, Type type) {
  return Format("CAST({} AS {})", value.sql, StoredName(type));
}

std::string ConversionSql(const Expression& value, Type type, Conversion conversion) {
  if (value.type == Type::kText) {
    const std::string_view tolerant = conversion == Conversion::kGivesNull ? "try_" : "";
    if (type == Type::kBit) return Format("tsql_{}bit({})", tolerant, value.sql);
    if (type == Type::kInteger) return Format("tsql_{}int({})", tolerant, value.sql);
    if (type == Type::kReal) return Format("tsql_{}float({})", tolerant, value.sql);
    if (type == Type::kDateTime) return Format("tsql_{}datetime({})", tolerant, value.sql);
  } else if (type != Type::kText && !(IsNumber(value.type) && IsNumber(type))) {
    Fail(Format("{} cannot be converted to {}", StoredName(value.type), StoredName(type)));
  }
  return type == Type::kBit ? Format("({} <> 0)", value.sql) : SqliteCast(value, type);
}

Type HighestType(std::span<const Expression> values) {
  return std::ranges::max_element(values, {}, &Expression::type)->type;
}

}  // namespace

DeclaredType ParseType(TokenCursor& tokens) {
  const auto* named = std::ranges::find_if(
      kServerTypes, [&](const NamedType& type) { return tokens.Is(type.name); });
  if (named == std::end(kServerTypes)) tokens.Unexpected("a type");
  tokens.Next();

  DeclaredType declared = named->declared;
  if (named->name == "decimal" && tokens.Accept("(")) {
    tokens.Constant();
    if (tokens.Accept(",")) declared.scale = tokens.Constant();
    tokens.Expect(")");
  } else if (declared.type <= Type::kText && tokens.Accept("(")) {
    declared.length.reset();
    if (!tokens.Accept("max")) declared.length = tokens.Constant();
    tokens.Expect(")");
  }
  return declared;
}

std::string StoredTypeName(const DeclaredType& declared) {
  std::string name(StoredName(declared.type));
  if (declared.scale) Append(name, "({})", *declared.scale);
  return name;
}

DeclaredType FromStoredTypeName(std::string_view name) {
  const std::vector<std::string_view> parts = Split(name, "(");
  for (const NamedType& stored : kStoredTypes) {
    if (!EqualsIgnoreCase(parts[0], stored.name)) continue;
    DeclaredType declared = stored.declared;
    if (declared.type == Type::kReal && parts.size() > 1) declared.scale = ToInt(parts[1]);
    return declared;
  }
  Fail(Format("a column has the type \"{}\", which the schema never gives", name));
}

const Column* FindColumn(const Columns& columns, std::string_view name) {
  for (const Column& column : columns) {
    if (EqualsIgnoreCase(column.name, name)) return &column;
  }
  return nullptr;
}

Expression Convert(Expression value, Type type, Conversion conversion) {
  const bool fits = value.type == type || value.type == Type::kNull ||
                    (value.type == Type::kBit && type == Type::kInteger);
  if (!fits) return {ConversionSql(value, type, conversion), type};
  value.type = type;
  return value;
}

// A text is cut to its length, but a number keeps its digits: a whole number that is too long
// shows as "*" in a varchar, and any other fails. A whole number outside the range of its type
// fails too, or gives null.
Expression Cast(Expression value, const DeclaredType& declared, Conversion conversion) {
  const bool number = IsNumber(value.type);
  const bool shows_star = !declared.national && value.type != Type::kReal;
  value = Convert(std::move(value), declared.type, conversion);
  if (declared.least != INT64_MIN || declared.most != INT64_MAX) {
    return {Format("tsql_in_range({}, {}, {}, {})", value.sql, declared.least, declared.most,
                   int{conversion == Conversion::kFails}),
            value.type};
  }
  if (declared.scale) return {Format("round({}, {})", value.sql, *declared.scale), value.type};
  if (!declared.length) return value;
  if (number && declared.type == Type::kText)
    return {Format("tsql_number_text({}, {}, {})", value.sql, *declared.length, int{shows_star}),
            value.type};
  return {Format("substr({}, 1, {})", value.sql, *declared.length), value.type};
}

Expression CastForStoring(Expression value, const Column& column) {
  return Cast(std::move(value), {.type = column.declared.type, .scale = column.declared.scale});
}

Type Unify(std::span<Expression> values) {
  const Type type = HighestType(values);
  for (Expression& value : values) value = Convert(std::move(value), type);
  return type;
}

void MakeComparable(std::span<Expression> values) {
  const Type type = HighestType(values);
  for (Expression& value : values) {
    if (!IsNumber(value.type) || !IsNumber(type)) value = Convert(std::move(value), type);
  }
  values[0].sql = Collated(values[0]);
}

std::string Collated(const Expression& value) {
  return value.type == Type::kText && value.column.empty() ? value.sql + " COLLATE NOCASE"
                                                           : value.sql;
}

std::string WithAffinity(const Expression& value) {
  if (!value.column.empty() || value.type == Type::kNull || value.type == Type::kDateTime)
    return value.sql;
  const Type type = value.type == Type::kBit ? Type::kInteger : value.type;
  return Collated({SqliteCast(value, type), type});
}

bool NeedsOwnFunction(const Expression& value) {
  return value.sql.find("tsql_") != std::string::npos;
}

std::string QuoteName(std::string_view name) { return '"' + ReplaceAll(name, "\"", "\"\"") + '"'; }

void AddToList(std::string& list, std::string_view item) {
  if (!list.empty()) list += ", ";
  list += item;
}

}  // namespace vexa::embedded
