#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "dataaccess/connection.h"

namespace vexa {

// The connections to one database, for any number of threads. A statement never waits for another
// one's connection: the pool grows to as many as run at once.
class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;

  // Makes the first connection at once.
  explicit ConnectionPool(Factory connect);

  RecordSet Query(std::string_view sql) { return Run(&Connection::Query, sql); }
  RecordSet Execute(std::string_view batch) { return Run(&Connection::Execute, batch); }

 private:
  struct Slot {
    std::unique_ptr<Connection> connection;
    std::thread::id last_user;
  };
  // Slots move between lists without an allocation, so nothing can fail once a batch has run.
  using Slots = std::list<Slot>;

  RecordSet Run(RecordSet (Connection::*operation)(std::string_view), std::string_view sql);
  Slots Lease();
  void Return(Slots& lease);
  void CloseIdle();

  const Factory connect_;
  std::mutex mutex_;
  Slots idle_;  // The one that has been idle longest comes first.
};

}  // namespace vexa
