#pragma once

#include <vector>

#include "dataaccess/embedded/plan.h"
#include "dataaccess/embedded/sqlite.h"
#include "dataaccess/record_set.h"

namespace vexa::embedded {

struct BatchState;

// A plan with its statements, each prepared when it is first reached.
class Program {
 public:
  explicit Program(Plan plan);

  const Plan& plan() const { return plan_; }

  // Runs it with the literals of a batch, and gives the rows of the last SELECT.
  RecordSet Run(Database& database, const Shape& batch);

  // About how many bytes it holds.
  size_t memory() const { return memory_; }

 private:
  // Runs the step at `next` and gives the one that follows it.
  size_t RunStep(Database& database, size_t next, BatchState& state, RecordSet& rows);
  Statement& Prepared(Database& database, size_t step);

  Plan plan_;
  std::vector<Statement> statements_;
  size_t memory_ = 0;
};

}  // namespace vexa::embedded
