#include "dataaccess/embedded/program_cache.h"

namespace vexa::embedded {
namespace {

// Room for about a hundred statements of a dozen joins each.
constexpr size_t kMaxMemory = 3 << 20;

}  // namespace

Program& ProgramCache::ProgramFor(const Shape& batch, Catalog& catalog) {
  // A definition's literals are part of its program, and the other programs may no longer hold.
  if (!entries_.empty() && entries_.front().program.plan().changes_schema) {
    by_shape_.clear();
    entries_.clear();
  }
  if (const auto found = by_shape_.find(batch.text()); found != by_shape_.end()) {
    if (found->second->program.plan().Fits(batch)) {
      entries_.splice(entries_.begin(), entries_, found->second);
      return entries_.front().program;
    }
    Remove(found->second);
  }
  MakeRoom();
  Entries added;
  added.push_back({batch.text(), Program(Translate(batch, catalog))});
  by_shape_.emplace(added.front().shape, added.begin());
  entries_.splice(entries_.begin(), added);
  return entries_.front().program;
}

void ProgramCache::MakeRoom() {
  size_t memory = 0;
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const size_t needed = sizeof(Entry) + entry->shape.size() + entry->program.memory();
    if (memory + needed > kMaxMemory) {
      Remove(entry++);
    } else {
      memory += needed;
      ++entry;
    }
  }
}

void ProgramCache::Remove(Entries::iterator entry) {
  by_shape_.erase(entry->shape);
  entries_.erase(entry);
}

}  // namespace vexa::embedded
