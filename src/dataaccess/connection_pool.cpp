#include "dataaccess/connection_pool.h"

#include <algorithm>

#include "dataaccess/exception.h"

namespace vexa {

ConnectionPool::ConnectionPool(Factory connect) : connect_(std::move(connect)) { idle_ = Lease(); }

// After any failure but a refused statement the connection's state is unknown, and it closes with
// its lease.
RecordSet ConnectionPool::Run(RecordSet (Connection::*operation)(std::string_view),
                              std::string_view sql) {
  Slots lease = Lease();
  try {
    RecordSet rows = std::invoke(operation, lease.front().connection, sql);
    Return(lease);
    return rows;
  } catch (const CVexaException& failure) {
    // What broke one connection, such as a restart of the server, has broken the idle ones too.
    if (failure.getError() == VEXA_DB_UNAVAILABLE) {
      CloseIdle();
    } else {
      Return(lease);
    }
    throw;
  }
}

// A thread prefers the connection it had, which has its statements prepared and its pages cached.
ConnectionPool::Slots ConnectionPool::Lease() {
  const std::thread::id user = std::this_thread::get_id();
  Slots lease;
  if (const std::lock_guard lock(mutex_); !idle_.empty()) {
    const auto own = std::ranges::find(idle_, user, &Slot::last_user);
    lease.splice(lease.end(), idle_, own != idle_.end() ? own : idle_.begin());
  }
  if (lease.empty()) lease.push_back({connect_()});
  lease.front().last_user = user;
  return lease;
}

void ConnectionPool::Return(Slots& lease) {
  const std::lock_guard lock(mutex_);
  idle_.splice(idle_.end(), lease);
}

void ConnectionPool::CloseIdle() {
  Slots closing;  // Outlives the lock, as closing may take long.
  const std::lock_guard lock(mutex_);
  closing.swap(idle_);
}

}  // namespace vexa
