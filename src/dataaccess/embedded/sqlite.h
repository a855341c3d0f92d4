// Owners of SQLite's handles. They turn its error codes into exceptions.
#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::embedded {

enum class Access { kRead, kWrite, kCreate };

// How SQLite is told to open a host's path.
std::string FileUri(std::string_view path, Access access);

// Waits for the locks of other connections instead of failing.
class Database {
 public:
  Database(std::string_view path, Access access);

  sqlite3* handle() const { return handle_.get(); }

  // Throws for anything but SQLITE_OK.
  void Check(int code) const;
  void Run(const char* sql);

  // Lets readers and the writer pass one another. The file keeps this mode.
  void UseWriteAheadLog();

 private:
  struct Closer {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
  };

  std::unique_ptr<sqlite3, Closer> handle_;
};

class Statement {
 public:
  Statement() = default;
  // The texts are bound to its first parameters.
  Statement(const Database& database, std::string_view sql,
            std::initializer_list<std::string_view> texts = {});

  sqlite3_stmt* handle() const { return handle_.get(); }

  void Check(int code) const;

  // Runs on to the next row; false at the end.
  bool NextRow();
  // The value of a text or binary column in the current row.
  std::string_view Bytes(int column) const;

  // Gives up its locks and its bound values.
  void Reset() noexcept;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }
  };

  std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

}  // namespace vexa::embedded
