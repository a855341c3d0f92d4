#pragma once

#include <stdexcept>
#include <string>

#include "VexaLibs/status.h"

namespace vexa {

// A failure with a status code of its own, which the export returns. The reason never holds a
// password or a key.
class CVexaException : public std::runtime_error {
 public:
  CVexaException(int code, const std::string& reason) : std::runtime_error(reason), code_(code) {}

  int getError() const noexcept { return code_; }

 private:
  int code_;
};

}  // namespace vexa
