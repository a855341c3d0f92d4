// The seam between the library and its two back ends.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/record_set.h"

namespace vexa {

// One thread uses a connection at a time. Statements are T-SQL, and a failure is a CVexaException.
// The code VEXA_DB_UNAVAILABLE says that the connection is lost.
class Connection {
 public:
  virtual ~Connection() = default;

  // Runs a statement that only reads.
  virtual RecordSet Query(std::string_view sql) = 0;

  // Runs a batch wholly or not at all, durably, and gives the rows of its last SELECT.
  virtual RecordSet Execute(std::string_view batch) = 0;
};

struct ConnectionTarget {
  std::string text;
  bool writable = false;
  int timeout_seconds = 0;
  // The connection texts of the other sources, which statements reach as [database].dbo.table.
  std::vector<std::string> neighbours;
};

// Opens the embedded engine for a text with the entry engine=sqlite, and ODBC for any other. A
// text that opens with an engine entry naming another engine is refused with VEXA_DB_UNAVAILABLE.
std::unique_ptr<Connection> Connect(const ConnectionTarget& target);

// The value of the first key=value entry with that key, whatever its case. Entries end at ";", and
// a value in braces may hold one.
std::optional<std::string> ConnectionEntry(std::string_view text, std::string_view key);

// The message with asterisks wherever it shows a password of the connection text.
std::string HidePasswords(std::string message, std::string_view text);

}  // namespace vexa
