#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "input.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vexa {

// Adds rows to an existing database file in one transaction. Values are bound and not written as
// SQL, so that millions of rows load in seconds.
class RowInserter {
 public:
  struct Binary {
    std::string bytes;
    bool operator==(const Binary&) const = default;
  };
  using Value = std::variant<std::nullptr_t, int64_t, double, std::string, Binary>;

  // A row whose key an earlier row has. Gives the key's columns.
  class RepeatedKey : public std::runtime_error {
   public:
    RepeatedKey(const std::string& reason, std::vector<std::string> key_columns)
        : std::runtime_error(reason), columns(std::move(key_columns)) {}
    std::vector<std::string> columns;
  };

  // A failure to write the file is an OutputError.
  explicit RowInserter(const std::filesystem::path& file);

  // Says where the rows that follow go.
  void SetTarget(const std::string& table, std::span<const std::string> columns);
  void Insert(std::span<const Value> row);

  // Without this, no row stays.
  void Commit();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  int Bind(int parameter, const Value& value);
  void Check(int result) const;

  std::string file_;
  std::unique_ptr<sqlite3, Closer> database_;
  std::unique_ptr<sqlite3_stmt, Closer> insert_;
};

// Whether the message of SQLite says that a file could not take what was written to it.
bool SaysWriteFailed(std::string_view message);

}  // namespace vexa
