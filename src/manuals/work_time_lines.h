#pragma once

#include <map>
#include <optional>
#include <string>

#include "labourtime/lists.h"
#include "manuals/content_queries.h"

namespace vexa {

// The labour times that one page cites. It loads the works of a body when it first needs them.
class WorkTimeLines {
 public:
  explicit WorkTimeLines(const ManualScope& scope) : scope_(scope) {}

  // A line "body qualifier 1,50 h" for each work that the element stands for, with the times of the
  // works that it excludes. Empty when the type has no such work.
  std::string WriteWorkTimeLine(int content_id);

 private:
  const LtLists& ListsOf(int body_id, double time_factor);

  const ManualScope scope_;
  std::optional<std::string> country_;
  std::map<int, LtLists> lists_by_body_;
};

}  // namespace vexa
