#pragma once

#include <cstddef>
#include <string>

#include "dataaccess/exception.h"

namespace vexa::embedded {

// For a text that is no T-SQL, or lies outside the part of it that the translator knows.
[[noreturn]] inline void Refuse(const std::string& reason) {
  throw CVexaException(VEXA_DB_DIALECT, reason);
}

// For a well-formed statement that cannot be run.
[[noreturn]] inline void Fail(const std::string& reason) {
  throw CVexaException(VEXA_DB_STATEMENT_FAILED, reason);
}

// A failure of one statement of a batch, with its code and reason. The statement's first token
// stands at `statement` in the text of the batch's shape.
class StatementError : public CVexaException {
 public:
  StatementError(const CVexaException& failure, size_t statement_start)
      : CVexaException(failure), statement(statement_start) {}

  size_t statement;
};

}  // namespace vexa::embedded
