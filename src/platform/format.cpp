// The body of {fmt} is compiled here and nowhere else.
#define FMT_HEADER_ONLY

#include "platform/format.h"

#include <fmt/format.h>

namespace vexa {

void VAppend(std::string& out, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer buffer;
  fmt::vformat_to(fmt::appender(buffer), format, args);
  out.append(buffer.data(), buffer.size());
}

}  // namespace vexa
