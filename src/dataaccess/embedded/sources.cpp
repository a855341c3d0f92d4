// The FROM clause.
#include <utility>

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/query_translator.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// The arguments of a function are written out wherever it uses them, so calls within calls grow.
constexpr size_t kMaxArgumentSize = 1 << 16;

}  // namespace

std::string QueryTranslator::From() {
  tokens_.Expect("FROM");
  std::string tables;
  do {
    AddToList(tables, JoinedTables());
  } while (tokens_.Accept(","));
  return " FROM " + tables;
}

std::string QueryTranslator::JoinedTables() {
  const Descent descent(script_.translation);
  const size_t first = scope_->size();
  std::string sql = TableSource();
  while (true) {
    // SQLite would take CROSS as an order to keep the tables in this sequence.
    if (tokens_.Accept("CROSS", "JOIN")) {
      sql += " JOIN " + TableSource();
      continue;
    }
    const std::optional<std::string_view> join = JoinOperator();
    if (!join) return sql;

    // In "a JOIN b JOIN c ON ... ON ...", the right side is a join itself.
    const size_t right_first = scope_->size();
    std::string right = JoinedTables();
    if (scope_->size() > right_first + 1) right = Format("({})", right);
    tokens_.Expect("ON");
    scope_->HideTablesBefore(first);
    Append(sql, " {} {} ON {}", *join, right, Condition());
    scope_->HideTablesBefore(0);
  }
}

std::optional<std::string_view> QueryTranslator::JoinOperator() {
  if (tokens_.Accept("JOIN") || tokens_.Accept("INNER", "JOIN")) return "JOIN";
  for (const std::string_view join : {"LEFT JOIN", "RIGHT JOIN", "FULL JOIN"}) {
    if (!tokens_.Accept(join.substr(0, join.find(' ')))) continue;
    tokens_.Accept("OUTER");
    tokens_.Expect("JOIN");
    return join;
  }
  return std::nullopt;
}

std::string QueryTranslator::TableSource() {
  Query source;
  std::string name;
  if (StartsSubquery()) {
    // A derived table does not see the tables beside it.
    Scope* scope = std::exchange(scope_, scope_->outer());
    source = Subquery();
    scope_ = scope;
    source.sql = Format("({})", source.sql);
  } else if (tokens_.Accept("(")) {
    const std::string joined = JoinedTables();
    tokens_.Expect(")");
    return Format("({})", joined);
  } else {
    const bool qualified = tokens_.Is(".", 1);
    const ObjectName object = script_.ParseObjectName();
    name = object.name;
    for (const CommonTable& table : common_tables_) {
      if (!qualified && EqualsIgnoreCase(table.name, name))
        source = {QuoteName(name), table.columns};
    }
    if (tokens_.Is("(")) source = FunctionCall(object);
    if (source.columns.empty()) source = {object.Quoted(), script_.ColumnsOf(object)};
  }

  if (std::string alias = Alias(); !alias.empty()) name = std::move(alias);
  if (name.empty()) Refuse("a derived table has no alias");
  SkipTableHints();
  Append(source.sql, " AS {}", QuoteName(name));
  scope_->Add(std::move(name), std::move(source.columns));
  return std::move(source.sql);
}

// The function's query becomes a derived table, which SQLite can merge into the statement.
Query QueryTranslator::FunctionCall(const ObjectName& function) {
  tokens_.Expect("(");
  std::vector<Expression> arguments;
  if (!tokens_.Is(")")) arguments = QueryTranslator(script_).ValueList();
  tokens_.Expect(")");
  for (const Expression& argument : arguments) {
    if (argument.sql.size() > kMaxArgumentSize) Refuse("an argument of a function is too complex");
  }

  Routine routine(script_.translation, "FUNCTION", function);
  routine.Pass(std::move(arguments));
  Query body = QueryTranslator(routine.script()).FunctionBody();
  body.sql = Format("({})", body.sql);
  return body;
}

// Empty when there is none.
std::string QueryTranslator::Alias() {
  return tokens_.Accept("AS") || tokens_.IsName() ? tokens_.Name() : "";
}

// A batch holds the write lock of the whole file, which does all that these ask for.
void QueryTranslator::SkipTableHints() {
  if (!tokens_.Accept("WITH", "(")) return;
  do {
    if (!tokens_.Accept("UPDLOCK") && !tokens_.Accept("HOLDLOCK"))
      tokens_.Unexpected("UPDLOCK or HOLDLOCK");
  } while (tokens_.Accept(","));
  tokens_.Expect(")");
}

}  // namespace vexa::embedded
