#include "row_inserter.h"

#include <sqlite3.h>

#include "dataaccess/sql.h"
#include "input.h"

namespace vexa {
namespace {

constexpr int kLockWaitMilliseconds = 30'000;

bool IsWriteFailure(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

// "UNIQUE constraint failed: T.A, T.B" gives A and B.
std::vector<std::string> KeyColumnsOf(std::string_view message) {
  std::vector<std::string> columns;
  const size_t names = message.find(": ");
  if (names == std::string_view::npos) return columns;
  for (const std::string_view name : Split(message.substr(names + 2), ", "))
    columns.emplace_back(name.substr(name.rfind('.') + 1));
  return columns;
}

}  // namespace

bool SaysWriteFailed(std::string_view message) {
  return message == sqlite3_errstr(SQLITE_FULL) || message == sqlite3_errstr(SQLITE_IOERR);
}

RowInserter::RowInserter(const std::filesystem::path& file) : file_(file.string()) {
  sqlite3* database = nullptr;
  const int result =
      sqlite3_open_v2(file.string().c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  database_.reset(database);
  if (result != SQLITE_OK) throw InputError("cannot open {}", file.string());
  sqlite3_busy_timeout(database, kLockWaitMilliseconds);
  // Nothing waits for the disk: what a power cut takes can be loaded again.
  Check(sqlite3_exec(database, "PRAGMA synchronous = OFF; BEGIN IMMEDIATE", nullptr, nullptr,
                     nullptr));
}

void RowInserter::SetTarget(const std::string& table, std::span<const std::string> columns) {
  std::string names, parameters;
  for (const std::string& column : columns) {
    Append(names, "{}{}", names.empty() ? "" : ", ", SqlName(column).text());
    parameters += parameters.empty() ? "?" : ", ?";
  }
  const std::string sql =
      Format("INSERT INTO {} ({}) VALUES ({})", SqlName(table).text(), names, parameters);
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
  insert_.reset(statement);
}

void RowInserter::Insert(std::span<const Value> row) {
  int parameter = 0;
  for (const Value& value : row) Check(Bind(++parameter, value));
  Check(sqlite3_step(insert_.get()));
  sqlite3_reset(insert_.get());
}

void RowInserter::Commit() {
  Check(sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr));
}

int RowInserter::Bind(int parameter, const Value& value) {
  sqlite3_stmt* insert = insert_.get();
  if (const auto* integer = std::get_if<int64_t>(&value))
    return sqlite3_bind_int64(insert, parameter, *integer);
  if (const auto* real = std::get_if<double>(&value))
    return sqlite3_bind_double(insert, parameter, *real);
  if (const auto* text = std::get_if<std::string>(&value))
    return sqlite3_bind_text64(insert, parameter, text->data(), text->size(), nullptr, SQLITE_UTF8);
  if (const auto* binary = std::get_if<Binary>(&value))
    return sqlite3_bind_blob64(insert, parameter, binary->bytes.data(), binary->bytes.size(),
                               nullptr);
  return sqlite3_bind_null(insert, parameter);
}

void RowInserter::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const int code = sqlite3_extended_errcode(database_.get());
  const std::string message = sqlite3_errmsg(database_.get());
  if (IsWriteFailure(code)) throw OutputError(Format("cannot write {}: {}", file_, message));
  if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
    throw RepeatedKey(message, KeyColumnsOf(message));
  throw std::runtime_error(message);
}

void RowInserter::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void RowInserter::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace vexa
