// What the readers of schema and data files share.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {

template <typename... Args>
std::runtime_error InputError(fmt::format_string<const Args&...> format, const Args&... args) {
  return std::runtime_error(Format(format, args...));
}

// On Windows a path gives its text in UTF-8, but takes plain chars for Latin-1.
inline std::filesystem::path PathOf(std::string_view utf8) {
  return std::u8string(utf8.begin(), utf8.end());
}

inline std::string ReadInput(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadWholeFile(PathFromUtf8(file.string()));
  if (!bytes) throw InputError("cannot read {}", file.string());
  return std::move(*bytes);
}

inline std::vector<std::string_view> InputLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return Split(text, "\n");
}

}  // namespace vexa
