/*
 * Opens SQLite files as connections and runs T-SQL batches on them. A batch is scanned into the
 * connection's one shape, the cache finds or makes the program for that shape, and the program
 * then runs with the same shape. Reads run directly and are turned away when their plan writes,
 * while other batches run inside a transaction that holds the write lock. Failures while opening
 * reach the caller as VEXA_DB_UNAVAILABLE with the path.
 */
#include "dataaccess/embedded/engine.h"

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/file_catalog.h"
#include "dataaccess/embedded/functions.h"
#include "dataaccess/embedded/program_cache.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// Takes the write lock at once, so that a batch that reads first never has to give up half-way.
class Transaction {
 public:
  explicit Transaction(Database& database) : database_(database) {
    database_.Run("BEGIN IMMEDIATE");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    // Autocommit is off only while a transaction is open, so nothing is rolled back after a
    // commit, or after SQLite has rolled back by itself. The result is ignored because a
    // destructor must not throw.
    if (sqlite3_get_autocommit(database_.handle()) == 0)
      sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

  void Commit() { database_.Run("COMMIT"); }

 private:
  Database& database_;
};

class EmbeddedConnection : public Connection {
 public:
  EmbeddedConnection(const std::vector<DatabaseFile>& files, Access access)
      : database_(files[0].path, access), catalog_(database_, files) {
    // Reading the schema shows up a file that is damaged or no database.
    const bool has_tables = Statement(database_, "SELECT 1 FROM sqlite_master").NextRow();
    // SQLite takes an empty file for a valid database without tables. A writer may start from one.
    if (access == Access::kRead && !has_tables) Fail("it holds no tables");
    if (access == Access::kWrite) database_.UseWriteAheadLog();
    database_.Run(access == Access::kCreate ? "PRAGMA synchronous = OFF"
                                            : "PRAGMA synchronous = FULL");
    AddFunctions(database_);
  }

  RecordSet Query(std::string_view sql) override {
    Program& program = ProgramFor(sql);
    if (program.plan().writes) Fail("a query cannot write");
    return program.Run(database_, shape_);
  }

  RecordSet Execute(std::string_view batch) override {
    Program& program = ProgramFor(batch);
    Transaction transaction(database_);
    RecordSet rows = program.Run(database_, shape_);
    transaction.Commit();
    return rows;
  }

 private:
  Program& ProgramFor(std::string_view batch) {
    // Overwrites the shape of the previous batch, so the program must run before the next scan.
    shape_.Scan(batch);
    return programs_.ProgramFor(shape_, catalog_);
  }

  // Stands before catalog_, which keeps a reference to it.
  Database database_;
  FileCatalog catalog_;
  ProgramCache programs_;
  Shape shape_;
};

DatabaseFile FileOf(std::string_view text) {
  return {ConnectionEntry(text, "database").value_or(""),
          ConnectionEntry(text, "file").value_or("")};
}

std::unique_ptr<Connection> Open(const std::vector<DatabaseFile>& files, Access access) {
  const std::string& path = files[0].path;
  if (path.empty()) throw CVexaException(VEXA_DB_UNAVAILABLE, "no database file is named");
  try {
    return std::make_unique<EmbeddedConnection>(files, access);
  } catch (const CVexaException& error) {
    // Replaces the failure's own code, whatever it was, and keeps its reason.
    throw CVexaException(VEXA_DB_UNAVAILABLE, Format("cannot open {}: {}", path, error.what()));
  }
}

}  // namespace

std::unique_ptr<Connection> Connect(const ConnectionTarget& target) {
  // The connection's own file must come first: it is the one opened as the main database.
  std::vector<DatabaseFile> files = {FileOf(target.text)};
  for (const std::string& text : target.neighbours) {
    if (EqualsIgnoreCase(ConnectionEntry(text, "engine").value_or(""), "sqlite"))
      files.push_back(FileOf(text));
  }
  return Open(files, target.writable ? Access::kWrite : Access::kRead);
}

std::unique_ptr<Connection> OpenOrCreate(std::string_view path) {
  return Open({{.path = std::string(path)}}, Access::kCreate);
}

}  // namespace vexa::embedded
