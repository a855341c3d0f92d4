#include "dataaccess/odbc/statement.h"

#include <array>
#include <string>
#include <vector>

#include "platform/format.h"

namespace vexa::odbc {
namespace {

constexpr SQLLEN kChunkSize = 8192;
constexpr SQLSMALLINT kMaxNameSize = 1024;

ValueType ValueTypeOf(SQLSMALLINT sql_type, SQLSMALLINT decimals) {
  switch (sql_type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
      return ValueType::kInteger;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return ValueType::kReal;
    case SQL_NUMERIC:
    case SQL_DECIMAL:  // SCOPE_IDENTITY() is one without decimals.
      return decimals == 0 ? ValueType::kInteger : ValueType::kReal;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
      return ValueType::kBinary;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
      return ValueType::kDateTime;
    default:
      return ValueType::kText;
  }
}

// Reads the result at which a statement stands.
class ResultReader {
 public:
  explicit ResultReader(const Handle& statement) : statement_(statement) {}

  RecordSet Read(SQLUSMALLINT column_count) {
    std::vector<std::string> names;
    std::vector<ValueType> types;
    for (SQLUSMALLINT column = 1; column <= column_count; ++column) {
      std::array<SQLCHAR, kMaxNameSize> name = {};
      SQLSMALLINT name_length = 0, sql_type = 0, decimals = 0, nullable = 0;
      SQLULEN size = 0;
      statement_.Check(SQLDescribeCol(statement_.get(), column, name.data(), kMaxNameSize,
                                      &name_length, &sql_type, &size, &decimals, &nullable));
      names.emplace_back(reinterpret_cast<char*>(name.data()));
      types.push_back(ValueTypeOf(sql_type, decimals));
    }
    RecordSet rows(std::move(names));
    while (statement_.CheckBatch(SQLFetch(statement_.get()))) {
      // A server sends a row as a stream, so its columns can be had in ascending order only.
      for (SQLUSMALLINT column = 1; column <= column_count; ++column) {
        if (!AddValue(column, types[column - 1], rows)) rows.AddNull();
      }
    }
    return rows;
  }

 private:
  // These give false for a null.
  bool AddValue(SQLUSMALLINT column, ValueType type, RecordSet& rows) {
    if (type == ValueType::kInteger) {
      SQLBIGINT number = 0;
      if (!GetFixed(column, SQL_C_SBIGINT, number)) return false;
      rows.AddInteger(number);
    } else if (type == ValueType::kReal) {
      SQLDOUBLE number = 0;
      if (!GetFixed(column, SQL_C_DOUBLE, number)) return false;
      rows.AddReal(number);
    } else if (type == ValueType::kDateTime) {
      SQL_TIMESTAMP_STRUCT time = {};
      if (!GetFixed(column, SQL_C_TYPE_TIMESTAMP, time)) return false;
      rows.AddBytes(type, Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month,
                                 time.day, time.hour, time.minute, time.second));
    } else {
      if (!GetBytes(column, type == ValueType::kText ? SQL_C_CHAR : SQL_C_BINARY)) return false;
      rows.AddBytes(type, bytes_);
    }
    return true;
  }

  template <typename Value>
  bool GetFixed(SQLUSMALLINT column, SQLSMALLINT c_type, Value& value) {
    SQLLEN length = SQL_NULL_DATA;
    statement_.Check(SQLGetData(statement_.get(), column, c_type, &value, sizeof value, &length));
    return length != SQL_NULL_DATA;
  }

  // Reads a value of any length into bytes_. Each chunk of a text ends in a terminator.
  bool GetBytes(SQLUSMALLINT column, SQLSMALLINT c_type) {
    const SQLLEN room = c_type == SQL_C_CHAR ? kChunkSize - 1 : kChunkSize;
    std::array<char, kChunkSize> chunk;
    bytes_.clear();
    SQLLEN left = 0;
    while (statement_.Check(
        SQLGetData(statement_.get(), column, c_type, chunk.data(), kChunkSize, &left))) {
      if (left == SQL_NULL_DATA) return false;
      if (left != SQL_NO_TOTAL && left <= room) {
        bytes_.append(chunk.data(), left);
        break;
      }
      // A driver that converts a text may end the chunk early, before a character that won't fit.
      const std::string_view full(chunk.data(), room);
      bytes_ += c_type == SQL_C_CHAR ? full.substr(0, full.find('\0')) : full;
    }
    return true;
  }

  const Handle& statement_;
  std::string bytes_;
};

}  // namespace

RecordSet RunStatements(const Handle& connection, std::string_view sql) {
  // Freeing the statement discards what is left of its results after a failure.
  const Handle statement(SQL_HANDLE_STMT, connection);
  // Braces are no escape sequences for the driver to rewrite. Not every driver has this switch.
  SQLSetStmtAttr(statement.get(), SQL_ATTR_NOSCAN, AttributeValue(SQL_NOSCAN_ON), 0);
  // "No data" here only means that the first statement changed no row.
  statement.CheckBatch(SQLExecDirect(statement.get(),
                                     reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                                     static_cast<SQLINTEGER>(sql.size())));
  RecordSet rows;
  do {
    SQLSMALLINT column_count = 0;  // A row count is a result without columns.
    statement.Check(SQLNumResultCols(statement.get(), &column_count));
    if (column_count > 0) rows = ResultReader(statement).Read(column_count);
  } while (statement.CheckBatch(SQLMoreResults(statement.get())));
  return rows;
}

}  // namespace vexa::odbc
