// The two dialects bind their operators alike, so parentheses stay where they are. None is added
// without need: SQLite's parser has a small stack.
#include <array>
#include <utility>

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/query_translator.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

constexpr std::string_view kComparisons[] = {"=", "<>", "!=", "<", "<=", ">", ">="};

// Conditions and values are read by the same functions, because a parenthesis may open either. The
// type kCondition tells them apart, and this check and AsCondition refuse the wrong one once it is
// known which is wanted.
Expression AsValue(Expression expression) {
  if (expression.type == Type::kCondition) Refuse("a condition stands where a value is expected");
  return expression;
}

std::string AsCondition(Expression expression) {
  if (expression.type != Type::kCondition) Refuse("a value stands where a condition is expected");
  return std::move(expression.sql);
}

// Joins without parentheses. In "a = 1 OR b = 2 AND c = 3" the AND has been read as one operand of
// the OR, and SQLite groups the joined text in the same way.
Expression Logical(Expression left, std::string_view operation, Expression right) {
  std::string sql = AsCondition(std::move(left));
  Append(sql, " {} {}", operation, AsCondition(std::move(right)));
  return {std::move(sql), Type::kCondition};
}

Expression Arithmetic(Expression left, std::string_view operation, Expression right) {
  std::array operands = {AsValue(std::move(left)), AsValue(std::move(right))};
  const Type type = Unify(operands);
  // SQLite's "+" would turn texts into numbers, so joining them needs its own operator.
  if (type == Type::kText && operation == "+") {
    operation = "||";
  } else if (type != Type::kInteger && type != Type::kReal && type != Type::kNull) {
    Refuse(Format("{} is applied to what is no number", operation));
  }
  std::string sql = std::move(operands[0].sql);
  // SQLite gives null for a division by zero, where the server fails. The function raises that
  // error and otherwise hands the divisor through: "a / b" becomes "a / tsql_divisor(b)".
  if (operation == "/" || operation == "%") {
    Append(sql, " {} tsql_divisor({})", operation, operands[1].sql);
  } else {
    Append(sql, " {} {}", operation, operands[1].sql);
  }
  return {std::move(sql), type};
}

Type TypeOf(LiteralKind kind) {
  if (kind == LiteralKind::kInteger) return Type::kInteger;
  if (kind == LiteralKind::kReal) return Type::kReal;
  return kind == LiteralKind::kText ? Type::kText : Type::kBinary;
}

// A text is decoded first and then quoted anew for SQLite. The digits of a binary literal go
// between the quotes of x'' as they are.
std::string WrittenOut(const Literal& literal) {
  if (literal.kind == LiteralKind::kText) return QuoteText(TextValue(literal.text));
  if (literal.kind == LiteralKind::kBinary) return Format("x'{}'", literal.text);
  return std::string(literal.text);
}

}  // namespace

// Starts at Sum, below the comparisons, so a value ends before "=", AND or a comma. Sum can still
// return a condition, from parentheses, and that is refused.
Expression QueryTranslator::Value() { return AsValue(Sum()); }

std::vector<Expression> QueryTranslator::ValueList() {
  std::vector<Expression> values;
  do {
    values.push_back(Value());
  } while (tokens_.Accept(","));
  return values;
}

std::string QueryTranslator::Condition() { return AsCondition(Disjunction()); }

// The top of the descent: OR, AND, NOT, predicate, sum, product, sign, primary. Each level reads
// its operands from the next tighter one, and a parenthesis in Primary leads back here.
Expression QueryTranslator::Disjunction() {
  Expression left = Conjunction();
  while (tokens_.Accept("OR")) left = Logical(std::move(left), "OR", Conjunction());
  return left;
}

Expression QueryTranslator::Conjunction() {
  Expression left = Negation();
  while (tokens_.Accept("AND")) left = Logical(std::move(left), "AND", Negation());
  return left;
}

Expression QueryTranslator::Negation() {
  if (!tokens_.Accept("NOT")) return Predicate();
  const Descent descent(script_.translation);
  // NOT binds more loosely than a comparison in SQLite too, so "NOT a = 1" negates the whole
  // comparison without parentheses.
  return {"NOT " + AsCondition(Negation()), Type::kCondition};
}

Expression QueryTranslator::Predicate() {
  if (tokens_.Accept("EXISTS")) return {Format("EXISTS ({})", Subquery().sql), Type::kCondition};
  Expression left = Sum();
  // A condition in parentheses, as "(a = 1 OR b = 2)", arrives through Sum and is already
  // complete.
  if (left.type == Type::kCondition) return left;

  if (tokens_.Accept("IS")) {
    left.sql += tokens_.Accept("NOT") ? " IS NOT NULL" : " IS NULL";
    tokens_.Expect("NULL");
    return {std::move(left.sql), Type::kCondition};
  }
  // This NOT stands behind the left value, as in "a NOT IN (1, 2)"; one in front has been taken by
  // Negation. For LIKE it moves before the call: "a NOT LIKE p" becomes "NOT tsql_like(a, p)".
  const std::string_view negation = tokens_.Accept("NOT") ? "NOT " : "";
  if (tokens_.Accept("IN")) return Membership(std::move(left), negation);
  if (tokens_.Accept("LIKE"))
    return {Format("{}tsql_like({}, {})", negation, left.sql, Value().sql), Type::kCondition};
  if (tokens_.Accept("BETWEEN")) {
    std::vector operands = {std::move(left), Value()};
    // The AND between the bounds is taken here. Value stops before it, so in "a BETWEEN 1 AND 5
    // AND b = 2" only the second AND is left for Conjunction.
    tokens_.Expect("AND");
    operands.push_back(Value());
    MakeComparable(operands);
    return {Format("{} {}BETWEEN {} AND {}", operands[0].sql, negation, operands[1].sql,
                   operands[2].sql),
            Type::kCondition};
  }
  if (!negation.empty()) tokens_.Unexpected("IN, LIKE or BETWEEN");
  return Comparison(std::move(left));
}

// Gives the value back when no comparison follows: it may stand in parentheses.
Expression QueryTranslator::Comparison(Expression left) {
  // Reads at most one comparison. In "a = b = c" the second "=" stays unread, since a condition
  // cannot be compared again.
  for (const std::string_view operation : kComparisons) {
    if (!tokens_.Accept(operation)) continue;
    std::array operands = {std::move(left), Value()};
    MakeComparable(operands);
    return {Format("{} {} {}", operands[0].sql, operation, operands[1].sql), Type::kCondition};
  }
  return left;
}

Expression QueryTranslator::Membership(Expression left, std::string_view negation) {
  std::string members;
  if (StartsSubquery()) {
    members = Subquery().sql;
    // Only the left value is adjusted; the subquery's rows are compared as they come.
    left.sql = Collated(left);
  } else {
    tokens_.Expect("(");
    std::vector<Expression> operands = ValueList();
    tokens_.Expect(")");
    // The left value joins the list so that it is made comparable together with all members, and
    // is taken out again below. ValueList gives at least one member, so the list in the SQL is
    // never empty.
    operands.insert(operands.begin(), std::move(left));
    MakeComparable(operands);
    for (const Expression& member : std::span(operands).subspan(1)) AddToList(members, member.sql);
    left = std::move(operands[0]);
  }
  return {Format("{} {}IN ({})", left.sql, negation, members), Type::kCondition};
}

// Works from left to right: "10 - 3 - 2" is read as 10 - 3 and then minus 2, which is also how
// SQLite groups the flat text.
Expression QueryTranslator::Sum() {
  Expression left = Product();
  while (tokens_.Is("+") || tokens_.Is("-")) {
    const std::string_view operation = tokens_.Next().text;
    left = Arithmetic(std::move(left), operation, Product());
  }
  return left;
}

Expression QueryTranslator::Product() {
  Expression left = Signed();
  while (tokens_.Is("*") || tokens_.Is("/") || tokens_.Is("%")) {
    const std::string_view operation = tokens_.Next().text;
    left = Arithmetic(std::move(left), operation, Signed());
  }
  return left;
}

Expression QueryTranslator::Signed() {
  // Stands before the test for "-" because nested values, whether in parentheses, CASE or a chain
  // of signs, come back through this function.
  const Descent descent(script_.translation);
  if (!tokens_.Accept("-")) return Primary();
  const Expression operand = Signed();
  // A bare NULL is refused here as well, though Arithmetic accepts it.
  if (operand.type != Type::kInteger && operand.type != Type::kReal)
    Refuse("- is applied to what is no number");
  // The space matters: "- -5" would otherwise come out as "--5", which starts a comment in SQL and
  // would swallow the rest of the line.
  return {"- " + operand.sql, operand.type};
}

Expression QueryTranslator::Primary() {
  if (tokens_.Peek().kind == Token::kLiteral) return LiteralValue();
  if (tokens_.Peek().kind == Token::kVariable) return VariableValue();
  if (tokens_.Accept("NULL")) return {"NULL"};
  // Must come before the look at the next token, or "CASE (a) WHEN" would pass for a call of a
  // function named CASE.
  if (tokens_.Accept("CASE")) return Case();
  // Must also come before that look: in "((1 + 2) * 3)" the second token is a parenthesis too.
  if (tokens_.Is("(")) return Parenthesized();
  if (tokens_.Is("(", 1)) return Call();
  if (!tokens_.IsName()) tokens_.Unexpected("a value");
  return ColumnValue();
}

Expression QueryTranslator::LiteralValue() {
  const size_t index = tokens_.Next().link;
  const Literal& literal = tokens_.shape().literals()[index];
  // A bound literal is known by its index alone, so the program can run again for a batch of the
  // same shape with other values. CREATE TABLE turns binding off, since SQLite allows no
  // parameters in a table's definition.
  return {script_.binds_literals ? Placeholder({Parameter::kLiteral, index}) : WrittenOut(literal),
          TypeOf(literal.kind)};
}

Expression QueryTranslator::VariableValue() {
  // A batch always runs inside the transaction that the connection opens for it.
  if (tokens_.Accept("@@TRANCOUNT")) return {"1", Type::kInteger};
  if (tokens_.Accept("@@ROWCOUNT")) return {"changes()", Type::kInteger};
  return script_.ParseVariable().value;
}

// Of "[database].dbo.table.column", the last two names count.
Expression QueryTranslator::ColumnValue() {
  // For "db.dbo.t.c" the pair (table, column) goes from ("", db) through (db, dbo) and (dbo, t) to
  // (t, c). A lone name leaves the table empty.
  std::string table;
  std::string column = tokens_.Name();
  while (tokens_.Accept(".")) table = std::exchange(column, tokens_.Name());
  if (scope_ == nullptr) Refuse(Format("the column {} stands where none can", column));
  return scope_->Resolve(table, column);
}

Expression QueryTranslator::Parenthesized() {
  if (StartsSubquery()) {
    const Query query = Subquery();
    // The single column also supplies the type of the value.
    if (query.columns.size() != 1) Fail("a subquery that is a value has several columns");
    return {Format("({})", query.sql), query.columns[0].declared.type};
  }
  tokens_.Expect("(");
  Expression inner = Disjunction();
  tokens_.Expect(")");
  // The type stays as it was, so a condition in parentheses is still a condition, and the caller
  // decides whether it may stand there.
  inner.sql = Format("({})", inner.sql);
  return inner;
}

Expression QueryTranslator::Case() {
  // The subject of "CASE subject WHEN value", and then its values.
  std::vector<Expression> compared;
  if (!tokens_.Is("WHEN")) compared.push_back(Value());
  std::vector<std::string> tests;
  std::vector<Expression> results;
  do {
    tokens_.Expect("WHEN");
    // In the form without a subject the list stays empty to the end, so every WHEN is read as a
    // condition.
    if (compared.empty()) {
      tests.push_back(Condition());
    } else {
      compared.push_back(Value());
    }
    tokens_.Expect("THEN");
    results.push_back(Value());
  } while (tokens_.Is("WHEN"));
  // A missing ELSE becomes an explicit NULL. There is thus one more result than there are tests,
  // and the last one is the ELSE.
  results.push_back(tokens_.Accept("ELSE") ? Value() : Expression{"NULL"});
  tokens_.Expect("END");

  std::string sql = "CASE";
  if (!compared.empty()) {
    // "CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' END" has collected x, 1 and 2 here. They are made
    // comparable together; x then follows CASE, and 1 and 2 become the tests.
    MakeComparable(compared);
    Append(sql, " {}", compared[0].sql);
    for (const Expression& value : std::span(compared).subspan(1)) tests.push_back(value.sql);
  }
  const Type type = Unify(results);
  for (size_t i = 0; i < tests.size(); ++i)
    Append(sql, " WHEN {} THEN {}", tests[i], results[i].sql);
  Append(sql, " ELSE {} END", results.back().sql);
  return {std::move(sql), type};
}

}  // namespace vexa::embedded
