#pragma once

#include <memory>
#include <mutex>

#include "core/state.h"

namespace vexa {

// A cache of one entry that all threads share. A connect voids it, and a load that fails leaves it
// as it was. Loading happens outside the lock, so callers with different keys do not queue.
template <typename Key, typename Value>
class LastValue {
 public:
  template <typename Load>
  std::shared_ptr<const Value> Get(const Key& key, const Load& load) {
    const unsigned epoch = g_ConnectionEpoch;
    std::shared_ptr<const Entry> entry = Held();
    if (!entry || entry->epoch != epoch || entry->key != key) {
      entry = std::make_shared<const Entry>(epoch, key, load());
      Hold(entry);
    }
    return {entry, &entry->value};
  }

 private:
  struct Entry {
    Entry(unsigned e, Key k, Value v) : epoch(e), key(std::move(k)), value(std::move(v)) {}

    unsigned epoch;
    Key key;
    Value value;
  };

  std::shared_ptr<const Entry> Held() {
    const std::lock_guard lock(mutex_);
    return entry_;
  }

  // The former entry is released after the lock.
  void Hold(std::shared_ptr<const Entry> entry) {
    const std::lock_guard lock(mutex_);
    entry_.swap(entry);
  }

  std::mutex mutex_;
  std::shared_ptr<const Entry> entry_;
};

}  // namespace vexa
