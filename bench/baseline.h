#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dataaccess/connection.h"
#include "platform/function_ref.h"

namespace vexa::bench {

// What SQLite alone needs for the statements of some calls. They are translated and prepared
// beforehand and their literals parsed, so that a run only binds, steps and reads the columns.
class Baseline {
 public:
  // Notes what the calls send to the databases in a folder, and leaves the library connected there.
  Baseline(const std::string& folder, FunctionRef<void()> calls);
  ~Baseline();

  void Run();

  size_t statements() const;

 private:
  struct File;
  struct Sent;
  class Recorder;

  void Add(const ConnectionTarget& target, std::string_view sql);

  std::map<std::string, std::unique_ptr<File>> files_;  // By connection text.
  std::vector<Sent> sent_;
};

}  // namespace vexa::bench
