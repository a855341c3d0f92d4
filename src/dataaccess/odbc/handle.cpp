#include "dataaccess/odbc/handle.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/format.h"

namespace vexa::odbc {
namespace {

struct Diagnostic {
  std::string state;
  std::string message;

  bool IsError() const { return !state.starts_with("00") && !state.starts_with("01"); }
  bool IsConnectionFailure() const { return state.starts_with("08") || state == "HYT01"; }
};

std::vector<Diagnostic> Diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::vector<Diagnostic> diagnostics;
  // A message is read whole, because a password that was cut off could not be found and hidden.
  std::vector<SQLCHAR> message(SHRT_MAX);
  for (SQLSMALLINT record = 1; record < SHRT_MAX; ++record) {
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native_code = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, state, &native_code, message.data(),
                                     SHRT_MAX - 1, &length)))
      break;
    diagnostics.push_back(
        {reinterpret_cast<char*>(state), reinterpret_cast<char*>(message.data())});
  }
  return diagnostics;
}

CVexaException Failure(const std::vector<Diagnostic>& diagnostics) {
  std::string reason;
  for (const Diagnostic& diagnostic : diagnostics)
    Append(reason, "{}{} ({})", reason.empty() ? "" : "; ", diagnostic.message, diagnostic.state);
  const bool lost = std::ranges::any_of(diagnostics, &Diagnostic::IsConnectionFailure);
  return {lost ? VEXA_DB_UNAVAILABLE : VEXA_DB_STATEMENT_FAILED,
          reason.empty() ? "the ODBC driver failed and gave no reason" : reason};
}

}  // namespace

Handle::Handle() : type_(SQL_HANDLE_ENV) {
  if (!SQL_SUCCEEDED(SQLAllocHandle(type_, SQL_NULL_HANDLE, &handle_)))
    throw CVexaException(VEXA_DB_UNAVAILABLE, "the ODBC driver manager does not start");
  // Should this fail, so will the allocation of a connection, with the reason.
  SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, AttributeValue(SQL_OV_ODBC3), 0);
}

Handle::Handle(SQLSMALLINT type, const Handle& parent) : type_(type) {
  parent.Check(SQLAllocHandle(type, parent.get(), &handle_));
}

Handle::~Handle() {
  if (type_ == SQL_HANDLE_DBC) SQLDisconnect(handle_);
  SQLFreeHandle(type_, handle_);
}

bool Handle::Check(SQLRETURN result) const {
  if (SQL_SUCCEEDED(result)) return true;
  if (result == SQL_NO_DATA) return false;
  throw Failure(Diagnostics(type_, handle_));
}

bool Handle::CheckBatch(SQLRETURN result) const {
  if (result == SQL_SUCCESS_WITH_INFO) {
    const std::vector<Diagnostic> diagnostics = Diagnostics(type_, handle_);
    if (std::ranges::any_of(diagnostics, &Diagnostic::IsError)) throw Failure(diagnostics);
  }
  return Check(result);
}

}  // namespace vexa::odbc
