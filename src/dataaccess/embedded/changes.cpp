/*
 * Translates INSERT, UPDATE and DELETE into steps of the script's plan. Each translator reads on
 * from the script's tokens just after the statement's keyword, so the calls must follow the order
 * of the T-SQL text. Values are cast to the columns they go into, and AddChange then appends the
 * finished statement and marks the plan as writing.
 */
#include "dataaccess/embedded/changes.h"

#include <algorithm>

#include "dataaccess/embedded/errors.h"
#include "platform/format.h"

namespace vexa::embedded {
namespace {

// The result refers into the columns passed in, which must outlive it.
const Column& RequireColumn(const Columns& columns, std::string_view name) {
  const Column* column = FindColumn(columns, name);
  if (column == nullptr) Fail(Format("there is no column {}", name));
  return *column;
}

void CheckWidth(size_t values, const Columns& targets) {
  if (values != targets.size()) Fail(Format("{} values for {} columns", values, targets.size()));
}

// Without a list, an INSERT fills all columns but the identity.
Columns InsertedColumns(TokenCursor& tokens, const Columns& all) {
  Columns inserted;
  // A parenthesis before SELECT opens a query and not a list of columns.
  if (tokens.Is("(") && !tokens.Is("SELECT", 1)) {
    for (const std::string& name : tokens.NameList()) {
      if (FindColumn(inserted, name) != nullptr) Fail(Format("{} is inserted twice", name));
      inserted.push_back(RequireColumn(all, name));
    }
  } else {
    inserted = all;
    std::erase_if(inserted, [](const Column& column) { return column.identity; });
  }
  return inserted;
}

// The values are translated without a scope, as no table's columns are at hand in VALUES.
std::string ValueRows(Script& script, const Columns& targets) {
  std::string rows;
  do {
    script.tokens.Expect("(");
    std::vector<Expression> values = QueryTranslator(script).ValueList();
    script.tokens.Expect(")");
    // Must come before the loop, which uses the index of a value for its column too.
    CheckWidth(values.size(), targets);
    std::string row;
    for (size_t i = 0; i < values.size(); ++i)
      AddToList(row, CastForStoring(std::move(values[i]), targets[i]).sql);
    AddToList(rows, Format("({})", row));
  } while (script.tokens.Accept(","));
  return "VALUES " + rows;
}

// Reads the table of an UPDATE or DELETE, and makes it the scope.
ObjectName ChangedTable(Script& script, Scope& scope) {
  ObjectName table = script.ParseObjectName();
  scope.Add(table.name, script.ColumnsOf(table));
  QueryTranslator(script).SkipTableHints();
  return table;
}

std::string Where(Script& script, Scope& scope) {
  // Without WHERE the statement applies to all rows of the table.
  if (!script.tokens.Accept("WHERE")) return "";
  return " WHERE " + QueryTranslator(script, &scope).Condition();
}

}  // namespace

void TranslateInsert(Script& script) {
  TokenCursor& tokens = script.tokens;
  tokens.Accept("INTO");
  const ObjectName table = script.ParseObjectName();
  QueryTranslator(script).SkipTableHints();
  const Columns& all = script.ColumnsOf(table);
  const Columns targets = InsertedColumns(tokens, all);

  std::string names;
  for (const Column& column : targets) AddToList(names, QuoteName(column.name));
  if (tokens.Is("WITH")) tokens.Unexpected("VALUES or SELECT");
  const std::string rows = tokens.Accept("VALUES") ? ValueRows(script, targets)
                                                   : CastRows(QueryTranslator(script).WholeQuery(),
                                                              targets, CastForStoring);
  // The whole table is searched for an identity, not just the targets, since a list left out of
  // the INSERT drops that column from them.
  AddChange(
      script, Format("INSERT INTO {} ({}) {}", table.Quoted(), names, rows),
      std::ranges::any_of(all, &Column::identity) ? Step::kInsertWithIdentity : Step::kChange);
}

void TranslateUpdate(Script& script) {
  Scope scope;
  const ObjectName table = ChangedTable(script, scope);
  script.tokens.Expect("SET");
  std::string assignments;
  do {
    // The scope resolves the target as it would any column, and RequireColumn then finds its
    // declaration for the cast.
    const Expression target = QueryTranslator(script, &scope).ColumnValue();
    const Column& column = RequireColumn(script.ColumnsOf(table), target.column);
    script.tokens.Expect("=");
    const Expression value = CastForStoring(QueryTranslator(script, &scope).Value(), column);
    AddToList(assignments, Format("{} = {}", QuoteName(column.name), value.sql));
  } while (script.tokens.Accept(","));
  // Where reads its tokens only now, after the loop has used up the assignments.
  AddChange(script,
            Format("UPDATE {} SET {}{}", table.Quoted(), assignments, Where(script, scope)));
}

void TranslateDelete(Script& script) {
  script.tokens.Accept("FROM");
  Scope scope;
  const ObjectName table = ChangedTable(script, scope);
  AddChange(script, Format("DELETE FROM {}{}", table.Quoted(), Where(script, scope)));
}

// Names the query's columns by position, so it works even if they have no names or share one. Two
// columns give "WITH given (c0, c1) AS (...) SELECT ... FROM given", with the casts around c0 and
// c1.
std::string CastRows(const Query& query, const Columns& targets,
                     Expression (*cast)(Expression, const Column&)) {
  CheckWidth(query.columns.size(), targets);
  std::string names, values;
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string name = Format("c{}", i);
    AddToList(names, name);
    AddToList(values, cast({name, query.columns[i].declared.type}, targets[i]).sql);
  }
  return Format("WITH given ({}) AS ({}) SELECT {} FROM given", names, query.sql, values);
}

void AddChange(Script& script, std::string_view sql, Step::Kind kind) {
  script.translation.plan.writes = true;
  script.translation.plan.steps.emplace_back(kind, sql);
}

}  // namespace vexa::embedded
