#include "dataaccess/odbc/odbc_connection.h"

#include <array>
#include <string>

#include "dataaccess/odbc/handle.h"
#include "dataaccess/odbc/statement.h"

namespace vexa::odbc {
namespace {

// How a batch is made one transaction.
struct TransactionStatements {
  std::string_view begin, commit, rollback;
};

constexpr TransactionStatements kStandardTransaction = {"BEGIN", "COMMIT", "ROLLBACK"};

// A batch's own BEGIN TRANSACTION and COMMIT only nest inside this transaction. The batch may leave
// it nested deeper, and the server may have rolled it back already; a COMMIT then fails.
constexpr TransactionStatements kSqlServerTransaction = {
    "BEGIN TRANSACTION", "WHILE @@TRANCOUNT > 1 COMMIT TRANSACTION; COMMIT TRANSACTION",
    "IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"};

// Without XACT_ABORT the server goes on behind a failed statement, and without a TEXTSIZE some
// drivers have it cut long values off.
constexpr std::string_view kSqlServerSettings = "SET XACT_ABORT ON; SET TEXTSIZE 2147483647";

class OdbcConnection final : public Connection {
 public:
  explicit OdbcConnection(const ConnectionTarget& target) : writable_(target.writable) {
    // Not every driver has a time-out.
    if (target.timeout_seconds >= 0) {
      SQLSetConnectAttr(connection_.get(), SQL_ATTR_LOGIN_TIMEOUT,
                        AttributeValue(target.timeout_seconds), SQL_IS_UINTEGER);
    }
    std::string text = target.text;
    if (!connection_.Check(SQLDriverConnect(connection_.get(), nullptr,
                                            reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS,
                                            nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
      throw CVexaException(VEXA_DB_UNAVAILABLE, "the connection text is not complete");
    if (IsSqlServer()) {
      transaction_ = kSqlServerTransaction;
      Run(kSqlServerSettings);
    }
  }

  // A driver refuses to disconnect in the midst of a transaction.
  ~OdbcConnection() override { SQLEndTran(SQL_HANDLE_DBC, connection_.get(), SQL_ROLLBACK); }

  RecordSet Query(std::string_view sql) override { return Run(sql); }

  RecordSet Execute(std::string_view batch) override {
    if (!writable_) throw CVexaException(VEXA_DB_STATEMENT_FAILED, "the database is read-only");
    Run(transaction_.begin);
    try {
      RecordSet rows = Run(batch);
      Run(transaction_.commit);
      return rows;
    } catch (const std::exception& failure) {
      RollBack(failure);
      throw;
    }
  }

 private:
  bool IsSqlServer() const {
    std::array<char, 64> name = {};
    connection_.Check(
        SQLGetInfo(connection_.get(), SQL_DBMS_NAME, name.data(), name.size(), nullptr));
    return std::string_view(name.data()).ends_with("SQL Server");
  }

  // Drivers report a broken link under many states, so the connection itself is asked too.
  bool IsDead() const {
    SQLULEN dead = SQL_CD_FALSE;
    SQLGetConnectAttr(connection_.get(), SQL_ATTR_CONNECTION_DEAD, &dead, SQL_IS_UINTEGER, nullptr);
    return dead == SQL_CD_TRUE;
  }

  RecordSet Run(std::string_view sql) const {
    try {
      return RunStatements(connection_, sql);
    } catch (const CVexaException& failure) {
      if (IsDead()) throw CVexaException(VEXA_DB_UNAVAILABLE, failure.what());
      throw;
    }
  }

  // A connection that cannot roll back counts as lost: closing it ends the transaction.
  void RollBack(const std::exception& cause) const {
    try {
      Run(transaction_.rollback);
    } catch (const CVexaException&) {
      throw CVexaException(VEXA_DB_UNAVAILABLE, cause.what());
    }
  }

  const Handle environment_;
  const Handle connection_{SQL_HANDLE_DBC, environment_};
  const bool writable_;
  TransactionStatements transaction_ = kStandardTransaction;
};

}  // namespace

std::unique_ptr<Connection> Connect(const ConnectionTarget& target) {
  try {
    return std::make_unique<OdbcConnection>(target);
  } catch (const CVexaException& failure) {
    throw CVexaException(VEXA_DB_UNAVAILABLE, failure.what());
  }
}

}  // namespace vexa::odbc
