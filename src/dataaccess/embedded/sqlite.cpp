#include "dataaccess/embedded/sqlite.h"

#include <chrono>
#include <new>
#include <thread>

#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/shape.h"
#include "platform/files.h"
#include "platform/format.h"

namespace vexa::embedded {
namespace {

#ifdef VEXA_PRIVATE_SQLITE
// These settings hold for all users of a SQLite, so a shared one must go without them.
[[maybe_unused]] const bool g_configured = []() noexcept {
  // The statistics put every allocation of every thread behind one lock.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  // Otherwise each temporary table, however small, begins by allocating twenty pages.
  sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
  return true;
}();
#endif

// The pause does not grow, so that a writer who has waited long is not outrun by new ones.
constexpr std::chrono::milliseconds kPause(1);
constexpr int kMaxPauses = std::chrono::minutes(2) / kPause;

int WaitForLock(void* /*context*/, int pauses) noexcept {
  if (pauses >= kMaxPauses) return 0;
  std::this_thread::sleep_for(kPause);
  return 1;
}

void CheckCode(sqlite3* database, int code) {
  if (code == SQLITE_NOMEM) throw std::bad_alloc();
  if (code != SQLITE_OK) Fail(sqlite3_errmsg(database));
}

}  // namespace

std::string FileUri(std::string_view path, Access access) {
  std::string uri = "file:";
  for (const char c : PathToUtf8(NativePath(path))) {
    if (IsWordCharacter(c) || c == '.') {
      uri += c;
    } else {
      Append(uri, "%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return uri + (access == Access::kRead    ? "?mode=ro"
                : access == Access::kWrite ? "?mode=rw"
                                           : "?mode=rwc");
}

Database::Database(std::string_view path, Access access) {
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
                         SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(FileUri(path, access).c_str(), &opened, kFlags, nullptr);
  handle_.reset(opened);
  Check(code);
  Check(sqlite3_busy_handler(opened, WaitForLock, nullptr));
  // A prepared statement is not planned again for other bound values.
  Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr));
  // An unknown name in double quotes is an error, not a text.
  Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr));
  Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
}

void Database::Check(int code) const { CheckCode(handle(), code); }

void Database::Run(const char* sql) {
  Check(sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr));
}

// When two connections change the mode at once, SQLite turns one away without asking it to wait.
void Database::UseWriteAheadLog() {
  const auto deadline = std::chrono::steady_clock::now() + kMaxPauses * kPause;
  int code = SQLITE_OK;
  do {
    code = sqlite3_exec(handle(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  } while (code == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline &&
           WaitForLock(nullptr, 0) != 0);
  Check(code);
}

Statement::Statement(const Database& database, std::string_view sql,
                     std::initializer_list<std::string_view> texts) {
  sqlite3_stmt* prepared = nullptr;
  database.Check(sqlite3_prepare_v3(database.handle(), sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
  handle_.reset(prepared);
  int number = 0;
  for (const std::string_view text : texts) {
    Check(sqlite3_bind_text64(prepared, ++number, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
  }
}

void Statement::Check(int code) const {
  if (code != SQLITE_OK) CheckCode(sqlite3_db_handle(handle()), code);
}

bool Statement::NextRow() {
  const int code = sqlite3_step(handle());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

std::string_view Statement::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle(), column));
  if (bytes != nullptr) return {bytes, static_cast<size_t>(sqlite3_column_bytes(handle(), column))};
  if (sqlite3_errcode(sqlite3_db_handle(handle())) == SQLITE_NOMEM) throw std::bad_alloc();
  return "";
}

void Statement::Reset() noexcept {
  sqlite3_reset(handle());
  sqlite3_clear_bindings(handle());
}

}  // namespace vexa::embedded
