/*
 * Makes one chosen allocation of a thread fail, whether it comes through operator new or SQLite.
 * Both draw on the same countdown, which each thread has for itself. A test arms it, makes its
 * call and then stops it, which also tells whether it ran out.
 */
#include "faults/allocations.h"

#include <sqlite3.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace vexa {
namespace {

thread_local int g_until_failure = -1;

// A count of 2 passes two allocations, fails the third and leaves -1, so nothing more fails until
// it is armed again.
bool FailsNow() { return g_until_failure >= 0 && g_until_failure-- == 0; }

sqlite3_mem_methods g_sqlite_memory;

// SQLite takes another allocator only before its first use.
[[maybe_unused]] const bool g_hooked = [] {
  sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_sqlite_memory);
  sqlite3_mem_methods failing = g_sqlite_memory;
  failing.xMalloc = [](int size) { return FailsNow() ? nullptr : g_sqlite_memory.xMalloc(size); };
  failing.xRealloc = [](void* memory, int size) {
    return FailsNow() ? nullptr : g_sqlite_memory.xRealloc(memory, size);
  };
  if (sqlite3_config(SQLITE_CONFIG_MALLOC, &failing) != SQLITE_OK) std::abort();
  return true;
}();

}  // namespace

void FailAllocationAfter(int count) { g_until_failure = count; }

bool StopFailingAllocations() { return std::exchange(g_until_failure, -1) < 0; }

}  // namespace vexa

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
  // malloc(0) may give null, which would look like a failure, so at least one byte is asked for.
  return vexa::FailsNow() ? nullptr : std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
  void* memory = operator new(size, std::nothrow);
  return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
