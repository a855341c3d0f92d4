// Queries and expressions, which contain one another.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dataaccess/embedded/scope.h"
#include "dataaccess/embedded/script.h"

namespace vexa::embedded {

struct Query {
  std::string sql;
  Columns columns;
};

// Each function reads its construct from the script's tokens and gives the translation.
class QueryTranslator {
 public:
  // The scope is that of an UPDATE or DELETE.
  explicit QueryTranslator(Script& script, Scope* scope = nullptr)
      : script_(script), tokens_(script.tokens), scope_(scope) {}

  // A query that is a statement, or the source of an INSERT. In "SELECT @a = 1" the column is
  // called "@a".
  Query WholeQuery();
  // "RETURNS TABLE AS RETURN (...)", up to the end of a definition.
  Query FunctionBody();

  Expression Value();
  std::vector<Expression> ValueList();
  Expression ColumnValue();
  std::string Condition();
  void SkipTableHints();

 private:
  // One SELECT without its ORDER BY.
  struct Select {
    bool distinct = false;
    std::string limit;
    std::vector<Expression> values;
    std::vector<std::string> names;
    // From FROM to HAVING.
    std::string clauses;
    // Joined to the member before it by UNION ALL, not UNION.
    bool keeps_duplicates = false;
  };

  struct CommonTable {
    std::string name;
    // From its column list, if it has one.
    std::vector<std::string> column_names;
    // Known from its first member on, so that the others can refer to it.
    Columns columns;
  };

  enum class Place { kStatement, kNested, kCommonTable };

  // expressions.cpp, from the loosest binding to the tightest.
  Expression Disjunction();
  Expression Conjunction();
  Expression Negation();
  Expression Predicate();
  Expression Comparison(Expression left);
  Expression Membership(Expression left, std::string_view negation);
  Expression Sum();
  Expression Product();
  Expression Signed();
  Expression Primary();
  Expression LiteralValue();
  Expression VariableValue();
  Expression Parenthesized();
  Expression Case();

  // calls.cpp
  Expression Call();
  Expression CastCall(Conversion conversion);
  Expression ConvertCall();
  Expression NullHandlingCall(std::string_view name);
  Expression AggregateCall(std::string_view name, bool windowed);
  std::string Window();
  std::string CollatedList(bool with_directions);

  // selects.cpp
  bool StartsSubquery(size_t ahead = 0) const;
  Query Subquery(Place place = Place::kNested);
  Query QueryWithCommonTables(Place place);
  Query Union(Place place);
  Select Member(Scope& scope);
  Select PlainSelect();
  std::optional<size_t> FindFrom() const;
  void SelectItem(Select& select);
  std::string FilterAndGrouping();
  std::string OrderBy(const Select& first, bool is_union);
  std::string OrderTerm(const Select& first, bool is_union);
  void NameCommonTable(const Select& first);
  static std::string Render(const Select& select);
  static std::string RenderUnion(std::vector<Select>& members);

  // sources.cpp
  std::string From();
  std::string JoinedTables();
  std::optional<std::string_view> JoinOperator();
  std::string TableSource();
  Query FunctionCall(const ObjectName& function);
  std::string Alias();

  Script& script_;
  TokenCursor& tokens_;
  // Null where no column can stand.
  Scope* scope_;
  std::vector<CommonTable> common_tables_;
};

}  // namespace vexa::embedded
