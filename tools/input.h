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

// The bytes of a regular file. The file is opened once, without waiting for a writer as a FIFO
// would, and what is checked is the open file itself, which is then read: a link or a FIFO that
// takes the file's place meanwhile is never read. A file that cannot be opened names the system's
// cause.
std::string ReadInput(const std::filesystem::path& file);

// The same for a file that is read only when it lies inside the data folder; a failure names it
// as given. A path that leads outside is not even opened, and the open file's own real path must
// lie inside as well. A hard link is a file of its own and lies where its name lies.
std::string ReadInput(const std::filesystem::path& data_folder, const std::filesystem::path& file,
                      std::string_view name);

// A lone CR ends a line as LF and CR LF do, as it did in old exports. A UTF-8 byte order mark
// is no part of the first line.
std::vector<std::string_view> InputLines(std::string_view text);

// Throws for a file in UTF-16: one that begins with its byte order mark, or, without one, holds
// the NULs that ASCII written as UTF-16 holds, at every second byte and at no other. A file in
// UTF-32, or one with a NUL elsewhere, is left to CheckUtf8, which names the line.
void CheckNotUtf16(std::string_view text);

// Throws for a NUL, for bytes that are not UTF-8, and for a byte order mark, which only the
// file's first bytes may be, naming the column, counted in bytes.
void CheckUtf8(std::string_view line);

}  // namespace vexa
