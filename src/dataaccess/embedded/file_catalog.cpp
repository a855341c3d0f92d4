/*
 * Answers the translator's questions about names by asking SQLite: which schema a database has,
 * which columns a table has, and which text a routine was stored with. The lookups of tables and
 * routines take a schema name that SQLite must already know, and for a neighbour SchemaOf makes it
 * known by attaching the file.
 */
#include "dataaccess/embedded/file_catalog.h"

#include "dataaccess/embedded/errors.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {

FileCatalog::FileCatalog(Database& database, std::vector<DatabaseFile> files)
    : database_(database), files_(std::move(files)) {}

std::string FileCatalog::SchemaOf(std::string_view database) {
  for (const DatabaseFile& file : files_) {
    if (!EqualsIgnoreCase(file.name, database)) continue;
    // The connection's own file is never attached a second time, even when a neighbour's entry
    // names the same path.
    if (file.path == files_[0].path) return std::string(kMainSchema);
    // The prefix keeps a database called "main" or "temp" apart from SQLite's own.
    std::string schema = "db_" + file.name;
    // SQLite gives no file name for a schema that is not attached, so each neighbour is attached
    // only once per connection.
    if (sqlite3_db_filename(database_.handle(), schema.c_str()) == nullptr)
      Statement(database_, "ATTACH ? AS ?", {FileUri(file.path, Access::kRead), schema}).NextRow();
    return schema;
  }
  Fail(Format("no embedded database is called {}", database));
}

Columns FileCatalog::ColumnsOf(const ObjectName& table) {
  // Running a query makes SQLite notice tables that another connection has created.
  Statement(database_, Format("SELECT 1 FROM {}.sqlite_master LIMIT 0", QuoteName(table.schema)))
      .NextRow();
  // Gives no rows for a table that does not exist, so the caller gets an empty list and no error.
  Statement info(database_, Format("PRAGMA {}.table_info({})", QuoteName(table.schema),
                                   QuoteName(table.name)));
  constexpr int kName = 1, kType = 2;
  Columns columns;
  while (info.NextRow())
    columns.push_back({std::string(info.Bytes(kName)), FromStoredTypeName(info.Bytes(kType))});
  // table_info does not tell which column is AUTOINCREMENT, the mark of an identity, so each
  // column is asked for separately.
  for (Column& column : columns) {
    int identity = 0;
    database_.Check(sqlite3_table_column_metadata(database_.handle(), table.schema.c_str(),
                                                  table.name.c_str(), column.name.c_str(), nullptr,
                                                  nullptr, nullptr, nullptr, &identity));
    column.identity = identity != 0;
  }
  return columns;
}

std::optional<std::string> FileCatalog::DefinitionOf(const ObjectName& routine) {
  const ObjectName table = {routine.schema, std::string(kRoutineTable)};
  // The table of routines is created with the first routine stored. Without this check, the query
  // below would fail in a file that has none.
  if (ColumnsOf(table).empty()) return std::nullopt;
  // The Name column is declared NOCASE, so the case of ASCII letters does not matter, and as
  // primary key it yields one row at most.
  Statement query(database_, Format("SELECT Definition FROM {} WHERE Name = ?", table.Quoted()),
                  {routine.name});
  if (!query.NextRow()) return std::nullopt;
  return std::string(query.Bytes(0));
}

}  // namespace vexa::embedded
