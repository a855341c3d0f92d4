#pragma once

#include <fmt/core.h>

#include <string>

namespace vexa {

void VAppend(std::string& out, fmt::string_view format, fmt::format_args args);

// Appends in the notation of {fmt}, checked at compile time and free of the host's locale.
template <typename... Args>
void Append(std::string& out, fmt::format_string<const Args&...> format, const Args&... args) {
  VAppend(out, format, fmt::make_format_args(args...));
}

template <typename... Args>
std::string Format(fmt::format_string<const Args&...> format, const Args&... args) {
  std::string out;
  VAppend(out, format, fmt::make_format_args(args...));
  return out;
}

}  // namespace vexa
