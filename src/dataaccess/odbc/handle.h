#pragma once

#ifdef _WIN32
#include <windows.h>  // The ODBC headers rest on it.
#endif
#include <sql.h>
#include <sqlext.h>

#include "dataaccess/exception.h"

namespace vexa::odbc {

// Owns an environment, a connection or a statement.
class Handle {
 public:
  // An environment.
  Handle();
  Handle(SQLSMALLINT type, const Handle& parent);
  ~Handle();
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  SQLHANDLE get() const { return handle_; }

  // Takes what a call on this handle returned. Throws the driver's reason for a failure, and
  // gives false for "no data".
  bool Check(SQLRETURN result) const;

  // The same for a call that runs statements: in the midst of a batch, a driver may report a
  // failed statement among the messages of a call that succeeded.
  bool CheckBatch(SQLRETURN result) const;

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// ODBC takes a numeric attribute in the place of a pointer.
inline SQLPOINTER AttributeValue(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(value); }

}  // namespace vexa::odbc
