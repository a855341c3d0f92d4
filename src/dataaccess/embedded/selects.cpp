// SELECT, UNION, ORDER BY and WITH.
#include <algorithm>
#include <utility>

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/query_translator.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// SQLite takes 500 members in a union. Lists of ids can have more, and go in groups.
constexpr size_t kMembersInGroup = 250;

// Whether two values differ in nothing but bound literals.
bool LookAlike(const Expression& a, const Expression& b) {
  return Step(Step::kSelect, a.sql).sql == Step(Step::kSelect, b.sql).sql;
}

bool EndsOrderTerm(const TokenCursor& tokens, size_t ahead) {
  return tokens.Peek(ahead).kind != Token::kSymbol || tokens.Is(",", ahead) ||
         tokens.Is(")", ahead) || tokens.Is(";", ahead);
}

}  // namespace

Query QueryTranslator::WholeQuery() { return QueryWithCommonTables(Place::kStatement); }

Query QueryTranslator::FunctionBody() {
  tokens_.Expect("RETURNS");
  tokens_.Expect("TABLE");
  tokens_.Accept("AS");
  tokens_.Expect("RETURN");
  const bool enclosed = tokens_.Is("(") && !tokens_.Is("UNION", tokens_.Behind(0));
  if (enclosed) tokens_.Next();
  Query body = QueryWithCommonTables(Place::kNested);
  if (enclosed) tokens_.Expect(")");
  tokens_.Accept(";");
  if (!tokens_.AtEnd()) tokens_.Unexpected("the end of the function");
  return body;
}

// Tells "((SELECT ...) UNION ...)" from "((SELECT ...) + 1)".
bool QueryTranslator::StartsSubquery(size_t ahead) const {
  if (!tokens_.Is("(", ahead)) return false;
  while (tokens_.Is("(", ++ahead)) {
    const size_t behind = tokens_.Behind(ahead);
    if (!tokens_.Is(")", behind) && !tokens_.Is("UNION", behind)) return false;
  }
  return tokens_.Is("SELECT", ahead);
}

Query QueryTranslator::Subquery(Place place) {
  tokens_.Expect("(");
  Query query = Union(place);
  tokens_.Expect(")");
  return query;
}

Query QueryTranslator::QueryWithCommonTables(Place place) {
  if (!tokens_.Accept("WITH")) return Union(place);
  std::string tables;
  do {
    common_tables_.push_back({tokens_.Name()});
    if (tokens_.Is("(")) common_tables_.back().column_names = tokens_.NameList();
    tokens_.Expect("AS");
    const Query query = Subquery(Place::kCommonTable);

    CommonTable& table = common_tables_.back();
    std::string names;
    for (size_t i = 0; i < table.columns.size(); ++i) {
      table.columns[i].declared = query.columns[i].declared;
      AddToList(names, QuoteName(table.columns[i].name));
    }
    AddToList(tables, Format("{} ({}) AS ({})", QuoteName(table.name), names, query.sql));
  } while (tokens_.Accept(","));

  Query query = Union(place);
  query.sql = Format("WITH RECURSIVE {} {}", tables, query.sql);
  common_tables_.clear();
  return query;
}

void QueryTranslator::NameCommonTable(const Select& first) {
  CommonTable& table = common_tables_.back();
  const std::vector<std::string>& names =
      table.column_names.empty() ? first.names : table.column_names;
  if (names.size() != first.values.size())
    Fail(Format("{} has another number of columns than its query", table.name));
  for (size_t i = 0; i < names.size(); ++i)
    table.columns.push_back({names[i], {first.values[i].type}});
}

Query QueryTranslator::Union(Place place) {
  const Descent descent(script_.translation);
  Scope first_scope(scope_);
  std::vector<Select> members = {Member(first_scope)};
  if (place == Place::kCommonTable) NameCommonTable(members[0]);
  while (tokens_.Accept("UNION")) {
    const bool keeps_duplicates = tokens_.Accept("ALL");
    Scope scope(scope_);
    members.push_back(Member(scope));
    members.back().keeps_duplicates = keeps_duplicates;
    scope.CheckGrouping();
  }

  const Select& first = members[0];
  const bool is_union = members.size() > 1;
  std::string order;
  if (tokens_.Accept("ORDER", "BY")) {
    if (place != Place::kStatement && (is_union || first.limit.empty()))
      Refuse("a subquery has ORDER BY without TOP");
    scope_ = &first_scope;
    order = OrderBy(first, is_union);
    scope_ = first_scope.outer();
  }
  first_scope.CheckGrouping();

  Query query = {is_union ? RenderUnion(members) + order : Render(first) + order + first.limit};
  for (size_t i = 0; i < first.values.size(); ++i)
    query.columns.push_back({first.names[i], {first.values[i].type}});
  return query;
}

QueryTranslator::Select QueryTranslator::Member(Scope& scope) {
  if (!tokens_.Is("(")) {
    scope_ = &scope;
    Select select = PlainSelect();
    scope_ = scope.outer();
    return select;
  }
  // Parentheses around one SELECT mean nothing, and an ORDER BY behind them still sees its tables.
  const size_t close = tokens_.Behind(0) - 1;
  bool plain = true;
  for (size_t i = 1; i < close; i = tokens_.Is("(", i) ? tokens_.Behind(i) : i + 1)
    plain = plain && !tokens_.Is("UNION", i) && !tokens_.Is("TOP", i);
  if (plain) {
    const Descent descent(script_.translation);
    tokens_.Next();
    Select select = Member(scope);
    tokens_.Expect(")");
    return select;
  }

  const Query query = Subquery();
  constexpr std::string_view kMember = "member";
  scope.Add(std::string(kMember), query.columns);
  Select select = {.values = scope.AllColumns(kMember),
                   .clauses = Format(" FROM ({}) AS {}", query.sql, kMember)};
  for (const Column& column : query.columns) select.names.push_back(column.name);
  return select;
}

QueryTranslator::Select QueryTranslator::PlainSelect() {
  Select select;
  tokens_.Expect("SELECT");
  select.distinct = tokens_.Accept("DISTINCT");
  if (tokens_.Accept("TOP")) {
    if (!tokens_.IsInteger() && !tokens_.Is("(")) tokens_.Unexpected("a number of rows");
    select.limit = " LIMIT " + Primary().sql;
  }

  // The select list needs the tables, so FROM is read first.
  const size_t list = tokens_.position();
  const std::optional<size_t> from = FindFrom();
  size_t behind_from = 0;
  if (from) {
    tokens_.Seek(*from);
    select.clauses = From();
    behind_from = tokens_.position();
    tokens_.Seek(list);
  }
  scope_->SetUse(Scope::Use::kShown);
  do {
    SelectItem(select);
  } while (tokens_.Accept(","));
  if (from) {
    tokens_.Expect("FROM");
    tokens_.Seek(behind_from);
  }
  select.clauses += FilterAndGrouping();
  return select;
}

std::optional<size_t> QueryTranslator::FindFrom() const {
  for (size_t i = 0;; i = tokens_.Is("(", i) ? tokens_.Behind(i) : i + 1) {
    if (tokens_.Is("FROM", i)) return tokens_.position() + i;
    if (tokens_.Peek(i).kind == Token::kEnd || tokens_.Is(")", i) || tokens_.Is("SELECT", i) ||
        tokens_.Is("DELETE", i))
      return std::nullopt;
  }
}

void QueryTranslator::SelectItem(Select& select) {
  if (tokens_.Is("*") || (tokens_.Is(".", 1) && tokens_.Is("*", 2))) {
    const std::string table = tokens_.Is("*") ? "" : tokens_.Name();
    tokens_.Accept(".");
    tokens_.Next();
    for (Expression& column : scope_->AllColumns(table)) {
      select.names.push_back(column.column);
      select.values.push_back(std::move(column));
    }
    return;
  }
  std::string name;
  if (tokens_.Is("=", 1)) {
    name = tokens_.IsName() ? tokens_.Name() : script_.ParseVariable().name;
    tokens_.Next();
  }
  Expression value = Value();
  if (name.empty()) name = Alias();
  select.names.push_back(name.empty() ? value.column : name);
  select.values.push_back(std::move(value));
}

std::string QueryTranslator::FilterAndGrouping() {
  std::string sql;
  scope_->SetUse(Scope::Use::kFree);
  if (tokens_.Accept("WHERE")) sql += " WHERE " + Condition();
  if (tokens_.Accept("GROUP", "BY")) {
    if (tokens_.IsInteger()) tokens_.Unexpected("a column");
    scope_->NoteGrouping();
    scope_->SetUse(Scope::Use::kGrouped);
    sql += " GROUP BY " + CollatedList(false);
  }
  scope_->SetUse(Scope::Use::kShown);
  if (tokens_.Accept("HAVING")) sql += " HAVING " + Condition();
  return sql;
}

std::string QueryTranslator::OrderBy(const Select& first, bool is_union) {
  std::string terms;
  do {
    AddToList(terms, OrderTerm(first, is_union));
    if (!tokens_.Accept("ASC") && tokens_.Accept("DESC")) terms += " DESC";
  } while (tokens_.Accept(","));
  return " ORDER BY " + terms;
}

// A term that is in the select list becomes its position there, which a union needs.
std::string QueryTranslator::OrderTerm(const Select& first, bool is_union) {
  if (tokens_.IsInteger() && EndsOrderTerm(tokens_, 1)) return IntToString(tokens_.Constant());

  if (tokens_.IsName() && EndsOrderTerm(tokens_, 1)) {
    const size_t start = tokens_.position();
    const std::string name = tokens_.Name();
    std::optional<size_t> found;
    for (size_t i = 0; i < first.names.size(); ++i) {
      if (!EqualsIgnoreCase(first.names[i], name)) continue;
      if (found) Fail(Format("the column name {} is ambiguous", name));
      found = i;
    }
    if (found) return std::to_string(*found + 1);
    tokens_.Seek(start);
  }

  const Expression term = Value();
  if (!is_union && !first.distinct) return Collated(term);
  const auto shown = std::ranges::find_if(
      first.values, [&](const Expression& value) { return LookAlike(value, term); });
  if (shown == first.values.end())
    Fail(Format("with DISTINCT or UNION, the sort term {} must be in the select list",
                Step(Step::kSelect, term.sql).sql));
  return is_union ? std::to_string(shown - first.values.begin() + 1) : Collated(term);
}

std::string QueryTranslator::Render(const Select& select) {
  std::string list;
  for (size_t i = 0; i < select.values.size(); ++i) {
    AddToList(list, WithAffinity(select.values[i]));
    if (!select.names[i].empty()) list += " AS " + QuoteName(select.names[i]);
  }
  return Format("SELECT {}{}{}", select.distinct ? "DISTINCT " : "", list, select.clauses);
}

// Also converts each column to its highest type among the members.
std::string QueryTranslator::RenderUnion(std::vector<Select>& members) {
  std::vector<Type> types(members[0].values.size());
  for (const Select& member : members) {
    if (member.values.size() != types.size()) Fail("the members of a union differ in width");
    for (size_t i = 0; i < types.size(); ++i) types[i] = std::max(types[i], member.values[i].type);
  }
  const bool in_groups = members.size() > kMembersInGroup &&
                         std::all_of(members.begin() + 1, members.end(), [&](const Select& member) {
                           return member.keeps_duplicates == members[1].keeps_duplicates;
                         });

  std::string sql;
  for (size_t m = 0; m < members.size(); ++m) {
    Select& member = members[m];
    for (size_t i = 0; i < types.size(); ++i)
      member.values[i] = Convert(std::move(member.values[i]), types[i]);
    const bool opens_group = in_groups && m % kMembersInGroup == 0;
    if (m > 0)
      Append(sql, "{} UNION {}", opens_group ? ")" : "", member.keeps_duplicates ? "ALL " : "");
    if (opens_group) sql += "SELECT * FROM (";
    sql += member.limit.empty() ? Render(member)
                                : Format("SELECT * FROM ({}{})", Render(member), member.limit);
  }
  return in_groups ? sql + ')' : sql;
}

}  // namespace vexa::embedded
