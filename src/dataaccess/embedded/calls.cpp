// Calls of the server's built-in functions.
#include <algorithm>

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/query_translator.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// The style of CONVERT for day.month.year.
constexpr int kGermanDateStyle = 104;

// A function whose translation is a fixed pattern.
struct PlainFunction {
  // Names are in lower case, as Call lowers the name before the search.
  std::string_view name;
  size_t arguments;
  std::string_view pattern;
  // kNull stands for the type of the first argument.
  Type type;
};

// The numbers in the pattern of charindex swap its arguments, because instr takes the searched
// text first. The rtrim in len is there because LEN does not count trailing blanks.
constexpr PlainFunction kPlainFunctions[] = {
    {"abs", 1, "abs({})", Type::kNull},
    {"char", 1, "char({})", Type::kText},
    {"charindex", 2, "instr(lower({1}), lower({0}))", Type::kInteger},
    {"getdate", 0, "datetime('now', 'localtime')", Type::kDateTime},
    {"isnumeric", 1, "tsql_isnumeric({})", Type::kInteger},
    {"len", 1, "length(rtrim({}))", Type::kInteger},
    {"lower", 1, "tsql_lower({})", Type::kText},
    {"ltrim", 1, "ltrim({})", Type::kText},
    {"replace", 3, "tsql_replace({}, {}, {})", Type::kText},
    {"rtrim", 1, "rtrim({})", Type::kText},
    {"substring", 3, "substr({}, {}, {})", Type::kText},
    // Only a CATCH block asks for these, and none ever runs.
    {"error_message", 0, "NULL", Type::kText},
    {"error_severity", 0, "NULL", Type::kInteger},
    {"error_state", 0, "NULL", Type::kInteger},
};

Expression PlainCall(std::string_view name, std::vector<Expression> arguments) {
  const auto* function = std::ranges::find(kPlainFunctions, name, &PlainFunction::name);
  if (function == std::end(kPlainFunctions)) Refuse(Format("the function {} is unknown", name));
  if (arguments.size() != function->arguments)
    Refuse(Format("{} takes {} arguments", name, function->arguments));
  // The formatting below names three arguments whatever the pattern uses, so the list is filled up
  // with empty ones. This must follow the check of the count, which it would otherwise defeat.
  arguments.resize(3);
  Expression call = {.type = function->type == Type::kNull ? arguments[0].type : function->type};
  VAppend(call.sql, function->pattern,
          fmt::make_format_args(arguments[0].sql, arguments[1].sql, arguments[2].sql));
  return call;
}

}  // namespace

Expression QueryTranslator::Call() {
  // Looked up before the arguments are read, because AggregateCall must know whether it is
  // windowed before it translates them.
  const bool windowed = tokens_.Is("OVER", tokens_.Behind(1));
  if (tokens_.Peek().kind > Token::kWord) tokens_.Unexpected("a value");
  const std::string name = ToLower(tokens_.Next().text);
  tokens_.Expect("(");

  Expression call;
  bool takes_window = false;
  if (name == "cast" || name == "try_cast") {
    call = CastCall(name == "cast" ? Conversion::kFails : Conversion::kGivesNull);
  } else if (name == "convert") {
    call = ConvertCall();
  } else if (name == "isnull" || name == "coalesce" || name == "nullif") {
    call = NullHandlingCall(name);
  } else if (name == "count" || name == "min" || name == "max" || name == "sum") {
    call = AggregateCall(name, windowed);
    // Only aggregates and row_number read a window. An aggregate does so only if OVER follows,
    // while row_number always does, and Window fails without it.
    takes_window = windowed;
  } else if (name == "row_number") {
    call = {"row_number()", Type::kInteger};
    takes_window = true;
  } else if (name == "scope_identity") {
    call = {Placeholder({Parameter::kIdentity}), Type::kInteger};
  } else {
    // An empty pair of parentheses is caught here, so ValueList runs only where a value should
    // follow. As in the other branches, the closing parenthesis is left for the Expect below.
    call = PlainCall(name, tokens_.Is(")") ? std::vector<Expression>() : ValueList());
  }
  tokens_.Expect(")");
  if (takes_window) call.sql += Window();
  return call;
}

Expression QueryTranslator::CastCall(Conversion conversion) {
  Expression value = Value();
  tokens_.Expect("AS");
  value = Cast(std::move(value), ParseType(tokens_), conversion);
  // The parentheses keep the conversion a single operand within a larger expression.
  return {Format("({})", value.sql), value.type};
}

Expression QueryTranslator::ConvertCall() {
  // CONVERT names the type before the value, the reverse of CAST.
  const DeclaredType declared = ParseType(tokens_);
  tokens_.Expect(",");
  Expression value = Value();
  if (tokens_.Accept(",")) {
    if (tokens_.Constant() != kGermanDateStyle) Refuse("CONVERT knows only the style 104");
    // The style matters only from a date to text: 7 March 2009 becomes "07.03.2009". The result is
    // already text when Cast applies the declared type. For other pairs of types the style is read
    // but changes nothing.
    if (value.type == Type::kDateTime && declared.type == Type::kText)
      value = {Format("strftime('%d.%m.%Y', {})", value.sql), Type::kText};
  }
  value = Cast(std::move(value), declared);
  return {Format("({})", value.sql), value.type};
}

// ISNULL and NULLIF have the type of their first argument, COALESCE the highest of all.
Expression QueryTranslator::NullHandlingCall(std::string_view name) {
  std::vector<Expression> arguments = ValueList();
  if (arguments.size() < 2 || (arguments.size() > 2 && name != "coalesce"))
    Refuse(Format("{} takes 2 arguments", name));
  // Kept before MakeComparable, which may change the arguments' types for the comparison. NULLIF
  // converts its result back to this type.
  Type type = arguments[0].type;
  if (name == "nullif") {
    MakeComparable(arguments);
    return Convert({Format("nullif({}, {})", arguments[0].sql, arguments[1].sql),
                    type == Type::kNull ? type : arguments[0].type},
                   type);
  }
  // ISNULL normally forces its second argument into the type of the first. If the first is a bare
  // NULL it has no type to give, so one is found from all arguments, as for COALESCE.
  if (name == "coalesce" || type == Type::kNull) type = Unify(arguments);
  std::string list;
  for (Expression& argument : arguments) AddToList(list, Convert(std::move(argument), type).sql);
  return {Format("coalesce({})", list), type};
}

Expression QueryTranslator::AggregateCall(std::string_view name, bool windowed) {
  if (scope_ == nullptr) Refuse(Format("{} stands outside a query", name));
  // A windowed aggregate keeps the rows of its query apart, so it does not make the query a
  // grouped one.
  if (!windowed) scope_->NoteGrouping();
  if (name == "count" && tokens_.Accept("*")) return {"count(*)", Type::kInteger};

  const std::string_view distinct = tokens_.Accept("DISTINCT") ? "DISTINCT " : "";
  // Columns within the argument are free of the rules for the columns around it. The former use is
  // put back afterwards, so that the rest of the expression is checked as before.
  const Scope::Use use = scope_->SetUse(Scope::Use::kFree);
  const Expression argument = Value();
  scope_->SetUse(use);
  // The collation decides which texts count as equal for DISTINCT and which is the least or
  // greatest.
  return {Format("{}({}{})", name, distinct, Collated(argument)),
          name == "count" ? Type::kInteger : argument.type};
}

// Both parts are optional, but PARTITION BY must come before ORDER BY.
std::string QueryTranslator::Window() {
  tokens_.Expect("OVER");
  tokens_.Expect("(");
  std::string sql = " OVER (";
  if (tokens_.Accept("PARTITION", "BY")) sql += "PARTITION BY " + CollatedList(false);
  if (tokens_.Accept("ORDER", "BY")) sql += " ORDER BY " + CollatedList(true);
  tokens_.Expect(")");
  return sql + ')';
}

std::string QueryTranslator::CollatedList(bool with_directions) {
  std::string list;
  do {
    AddToList(list, Collated(Value()));
    // ASC is read and dropped, being the default order; only DESC is written out.
    if (with_directions && !tokens_.Accept("ASC") && tokens_.Accept("DESC")) list += " DESC";
  } while (tokens_.Accept(","));
  return list;
}

}  // namespace vexa::embedded
