#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "dataaccess/connection.h"
#include "dataaccess/exception.h"
#include "dataaccess/record_set.h"
#include "dataaccess/sql.h"

namespace vexa {

enum class Source { kDat, kWiring, kImages, kPpdb, kCoo };

// Only the vehicle data is required. Without a text of their own, the images lie with it.
struct ConnectionTexts {
  std::string dat, wiring, images, ppdb, coo;
};

// The way to the databases. Any thread may run statements at any time, also during Open and Close:
// each leases a connection from its source's pool. Every failure is a CVexaException.
class CVexaData {
 public:
  using Connector = std::function<std::unique_ptr<Connection>(const ConnectionTarget&)>;

  // Closes, then connects to every source that has a text. A failure leaves all of them closed.
  void Open(const ConnectionTexts& texts, int timeout_seconds);
  void Close();

  RecordSet OpenSet(const Sql& query, Source source = Source::kDat);

  // The first column of the first row; the empty text or 0 when there is no row.
  std::string GetSingleValue(const Sql& query, Source source = Source::kDat);
  int GetIntValue(const Sql& query, Source source = Source::kDat);
  double GetDoubleValue(const Sql& query, Source source = Source::kDat);

  // Runs a batch wholly or not at all, and gives the rows of its last SELECT.
  RecordSet ExecuteQuery(const Sql& batch, Source source);

  // The bytes stored under an enciphered name.
  std::optional<std::string> GetImage(std::string_view name);
  std::optional<std::string> GetWiringSVG(std::string_view name);

  // Empty for a source without a text, and while closed.
  std::string GetConnectionString(Source source) const;

  // Makes the next Open connect through another function, such as one that watches statements.
  void SetConnector(Connector connector);

 private:
  class Pools;

  std::shared_ptr<Pools> CurrentPools() const;
  void ReplacePools(std::shared_ptr<Pools> pools);

  mutable std::mutex mutex_;
  Connector connector_ = Connect;
  std::shared_ptr<Pools> pools_;
};

}  // namespace vexa
