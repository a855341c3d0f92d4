#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dataaccess/embedded/program.h"
#include "dataaccess/embedded/translator.h"

namespace vexa::embedded {

// The programs of the shapes that a connection has run last, within a bound on their memory.
class ProgramCache {
 public:
  // Translates the batch unless its program is there. The program lives until the next call.
  Program& ProgramFor(const Shape& batch, Catalog& catalog);

 private:
  struct Entry {
    std::string shape;
    Program program;
  };
  using Entries = std::list<Entry>;

  void MakeRoom();
  void Remove(Entries::iterator entry);

  // The one used last comes first.
  Entries entries_;
  std::unordered_map<std::string_view, Entries::iterator> by_shape_;
};

}  // namespace vexa::embedded
