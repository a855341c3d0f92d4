// Tables, indexes and routines. What goes into the file uses nothing that the sqlite3 tool lacks.
#include <algorithm>
#include <utility>

#include "dataaccess/embedded/changes.h"
#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/functions.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

void AddDefinition(Script& script, std::string_view sql) {
  script.translation.plan.changes_schema = true;
  AddChange(script, sql);
}

void SkipClustering(TokenCursor& tokens) {
  if (!tokens.Accept("CLUSTERED")) tokens.Accept("NONCLUSTERED");
}

// Reads "(a, b DESC)" and gives the list without its parentheses.
std::string KeyColumns(TokenCursor& tokens) {
  std::string list;
  tokens.Expect("(");
  do {
    AddToList(list, QuoteName(tokens.Name()));
    if (!tokens.Accept("ASC") && tokens.Accept("DESC")) list += " DESC";
  } while (tokens.Accept(","));
  tokens.Expect(")");
  return list;
}

// The server takes any default whose value converts to the column's type. One that needs a function
// of this library's own is worked out now and kept as the constant, so that the sqlite3 tool can
// still insert rows: those functions depend on their arguments alone. A default that then changes
// with time, as one made from GETDATE() through such a function does, cannot be kept so.
std::string ConstantDefault(const Expression& value, std::string_view column) {
  Database scratch("", Access::kCreate);
  AddFunctions(scratch);
  try {
    Statement(scratch, Format("SELECT {}", value.sql)).NextRow();
  } catch (const CVexaException& failure) {
    Fail(Format("the default of {}: {}", column, failure.what()));
  }
  try {
    // A generated column refuses a value that changes with time.
    scratch.Run(Format("CREATE TABLE d (k, v AS ({}))", value.sql).c_str());
    scratch.Run("INSERT INTO d (k) VALUES (0)");
    Statement quoted(scratch, "SELECT quote(v) FROM d");
    quoted.NextRow();
    return std::string(quoted.Bytes(0));
  } catch (const CVexaException&) {
  }
  Refuse(Format("the default of {} changes with time and needs a function of this library's own",
                column));
}

class TableDefinition {
 public:
  explicit TableDefinition(Script& script) : script_(script), tokens_(script.tokens) {
    tokens_.Expect("(");
    do {
      if (tokens_.IsName()) {
        ParseColumn();
      } else if (!ParseKey("")) {
        tokens_.Unexpected("a column or a key");
      }
    } while (tokens_.Accept(","));
    tokens_.Expect(")");
  }

  const Columns& columns() const { return columns_; }

  // A table lies in the order of its primary key, as on the server. SQLite does that by itself for
  // one whole number, and searches slowly in such a table when its rows are long.
  std::string Sql() const {
    std::string items = items_;
    const bool has_identity = std::ranges::any_of(columns_, &Column::identity);
    if (!primary_key_.empty() && !(has_identity && IsKeyedByRowId()))
      Append(items, ",\n  {} ({})", has_identity ? "UNIQUE" : "PRIMARY KEY", primary_key_);
    const bool clustered =
        !primary_key_.empty() && !has_identity && !IsKeyedByRowId() && !has_long_column_;
    return Format("({}{}\n){}", items, unique_keys_, clustered ? " WITHOUT ROWID" : "");
  }

 private:
  void ParseColumn() {
    Column column = {tokens_.Name(), ParseType(tokens_)};
    const DeclaredType& declared = column.declared;
    const std::string name = QuoteName(column.name);
    Append(items_, "{}\n  {} {}", items_.empty() ? "" : ",", name, StoredTypeName(declared));
    while (ParseColumnOption(column)) {
    }
    if (declared.type == Type::kText) items_ += " COLLATE NOCASE";
    if (declared.length) Append(items_, " CHECK (length({}) <= {})", name, *declared.length);
    if (declared.type <= Type::kText && !declared.length) has_long_column_ = true;
    columns_.push_back(std::move(column));
  }

  bool ParseColumnOption(Column& column) {
    if (tokens_.Accept("NOT", "NULL")) {
      items_ += " NOT NULL";
    } else if (tokens_.Accept("IDENTITY")) {
      ParseIdentityRange();
      column.identity = true;
      // AUTOINCREMENT never gives the id of a deleted row again.
      items_ += " PRIMARY KEY AUTOINCREMENT";
    } else if (!tokens_.Accept("NULL") && !ParseKey(column.name)) {
      if (!tokens_.Accept("DEFAULT")) return false;
      const Expression value = CastForStoring(QueryTranslator(script_).Value(), column);
      Append(items_, " DEFAULT ({})",
             NeedsOwnFunction(value) ? ConstantDefault(value, column.name) : value.sql);
    }
    return true;
  }

  void ParseIdentityRange() {
    if (!tokens_.Accept("(")) return;
    if (tokens_.Constant() != 1 || !tokens_.Accept(",") || tokens_.Constant() != 1)
      Refuse("an identity counts from 1 in steps of 1");
    tokens_.Expect(")");
  }

  // Of one column, or, without one, of the table.
  bool ParseKey(std::string_view column) {
    if (tokens_.Accept("CONSTRAINT")) tokens_.Name();
    const bool primary = tokens_.Accept("PRIMARY", "KEY");
    if (!primary && !tokens_.Accept("UNIQUE")) return false;
    SkipClustering(tokens_);
    const std::string key = column.empty() ? KeyColumns(tokens_) : QuoteName(column);
    if (!primary) {
      Append(unique_keys_, ",\n  UNIQUE ({})", key);
    } else if (!std::exchange(primary_key_, key).empty()) {
      Fail("a table has two primary keys");
    }
    return true;
  }

  // Whether the primary key is the identity or, without one, a single whole number.
  bool IsKeyedByRowId() const {
    const bool has_identity = std::ranges::any_of(columns_, &Column::identity);
    return std::ranges::any_of(columns_, [&](const Column& column) {
      return column.declared.type == Type::kInteger && column.identity == has_identity &&
             EqualsIgnoreCase(primary_key_, QuoteName(column.name));
    });
  }

  Script& script_;
  TokenCursor& tokens_;
  Columns columns_;
  std::string items_, primary_key_, unique_keys_;
  bool has_long_column_ = false;
};

}  // namespace

void TranslateCreateTable(Script& script) {
  const ObjectName table = script.ParseObjectName();
  const bool binds_literals = std::exchange(script.binds_literals, false);
  const TableDefinition definition(script);
  script.binds_literals = binds_literals;
  script.translation.tables[ToLower(table.Quoted())] = definition.columns();
  AddDefinition(script, Format("CREATE TABLE {} {}", table.Quoted(), definition.Sql()));
}

void TranslateCreateIndex(Script& script) {
  TokenCursor& tokens = script.tokens;
  const bool unique = tokens.Accept("UNIQUE");
  SkipClustering(tokens);
  tokens.Expect("INDEX");
  const std::string name = tokens.Name();
  tokens.Expect("ON");
  const ObjectName table = script.ParseObjectName();
  std::string key = KeyColumns(tokens);
  if (tokens.Accept("INCLUDE")) {
    // As further key columns they cover the same queries, but they would weaken a unique key.
    const std::string included = KeyColumns(tokens);
    if (!unique) AddToList(key, included);
  }
  // The server asks for distinct index names within a table, SQLite within a file.
  const ObjectName index = {table.schema, Format("{}.{}", table.name, name)};
  AddDefinition(script, Format("CREATE {}INDEX {} ON {} ({})", unique ? "UNIQUE " : "",
                               index.Quoted(), QuoteName(table.name), key));
}

void TranslateDropTable(Script& script) {
  AddDefinition(script, "DROP TABLE " + script.ParseObjectName().Quoted());
}

void StoreRoutine(Script& script, std::string_view name) {
  AddDefinition(script, Format("CREATE TABLE IF NOT EXISTS {} (Name TEXT COLLATE NOCASE PRIMARY "
                               "KEY, Definition TEXT NOT NULL)",
                               kRoutineTable));
  AddDefinition(script, Format("INSERT INTO main.{} VALUES ({}, {})", kRoutineTable,
                               QuoteText(name), QuoteText(script.tokens.shape().batch())));
}

}  // namespace vexa::embedded
