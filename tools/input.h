// What the readers of schema and data files share.
#pragma once

#include <filesystem>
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

// A failure to write an output file, which no line of any input caused: a full disk, a limit on
// the size of files, a failing disk.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// On Windows a path gives its text in UTF-8, but takes plain chars for Latin-1.
inline std::filesystem::path PathOf(std::string_view utf8) {
  return std::u8string(utf8.begin(), utf8.end());
}

// Whether the path lies in the folder. Both are absolute and normal, or both relative.
bool Holds(const std::filesystem::path& folder, const std::filesystem::path& path);

// Throws unless the file's real path, links resolved, lies in the data folder. The failure names
// the file as written, and where it leads.
void CheckLiesInside(const std::filesystem::path& data_folder, const std::filesystem::path& file,
                     std::string_view name);

// Throws for anything but a regular file, before it is opened: a FIFO or a device would never end.
void CheckRegularFile(const std::filesystem::path& file, std::string_view name);

// The bytes of a regular file.
std::string ReadInput(const std::filesystem::path& file);

// A lone CR ends a line as LF and CR LF do, as it did in old exports. A UTF-8 byte order mark
// is no part of the first line.
std::vector<std::string_view> InputLines(std::string_view text);

// Throws for a file in UTF-16, which has a byte order mark or NULs between its letters.
void CheckNotUtf16(std::string_view text);

// Throws for a NUL and for bytes that are not UTF-8, naming the column, counted in bytes.
void CheckUtf8(std::string_view line);

}  // namespace vexa
