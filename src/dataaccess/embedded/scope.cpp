#include "dataaccess/embedded/scope.h"

#include <algorithm>
#include <utility>

#include "dataaccess/embedded/errors.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {

void Scope::Add(std::string name, Columns columns) {
  for (const Table& table : tables_) {
    if (EqualsIgnoreCase(table.name, name)) Fail(Format("two tables are called {}", name));
  }
  for (const Column& column : columns) {
    if (column.name.empty()) Fail(Format("a column of {} has no name", name));
    if (FindColumn(columns, column.name) != &column)
      Fail(Format("two columns of {} are called {}", name, column.name));
  }
  tables_.push_back({std::move(name), std::move(columns)});
}

Expression Scope::Resolve(std::string_view table, std::string_view column) {
  for (Scope* scope = this; scope != nullptr; scope = scope->outer_) {
    std::optional<Expression> found = scope->Find(table, column);
    if (!found) continue;
    if (scope->use_ == Use::kShown) scope->shown_columns_.push_back(found->sql);
    if (scope->use_ == Use::kGrouped) scope->grouped_columns_.push_back(found->sql);
    found->column = column;
    return std::move(*found);
  }
  Fail(Format("there is no column {}{}{}", table, table.empty() ? "" : ".", column));
}

std::vector<Expression> Scope::AllColumns(std::string_view table) const {
  std::vector<Expression> all;
  for (const Table& candidate : tables_) {
    if (!table.empty() && !EqualsIgnoreCase(candidate.name, table)) continue;
    for (const Column& column : candidate.columns) all.push_back(Reference(candidate, column));
  }
  if (all.empty()) Fail("* stands for no table");
  return all;
}

Scope::Use Scope::SetUse(Use use) { return std::exchange(use_, use); }

void Scope::CheckGrouping() const {
  if (!grouped_) return;
  for (const std::string& column : shown_columns_) {
    if (std::ranges::find(grouped_columns_, column) == grouped_columns_.end())
      Fail(Format("{} is neither grouped nor aggregated", column));
  }
}

Expression Scope::Reference(const Table& table, const Column& column) {
  return {QuoteName(table.name) + '.' + QuoteName(column.name), column.declared.type, column.name};
}

std::optional<Expression> Scope::Find(std::string_view table, std::string_view column) const {
  std::optional<Expression> found;
  for (const Table& candidate : std::span(tables_).subspan(first_visible_)) {
    if (!table.empty() && !EqualsIgnoreCase(candidate.name, table)) continue;
    const Column* match = FindColumn(candidate.columns, column);
    if (match == nullptr) {
      if (!table.empty()) Fail(Format("there is no column {}.{}", table, column));
      continue;
    }
    if (found) Fail(Format("the column name {} is ambiguous", column));
    found = Reference(candidate, *match);
  }
  return found;
}

}  // namespace vexa::embedded
