#pragma once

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

}  // namespace vexa::embedded
