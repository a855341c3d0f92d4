// Files, by the paths that a host gives. Either "/" or "\" separates folders on every system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// The path as this system's file calls take it.
std::string NativePath(std::string_view path);

// A host's paths are in the ANSI code page on Windows, where SQLite and others want them in UTF-8.
// Elsewhere a path's bytes stay as they are.
std::string PathToUtf8(std::string_view path);
std::string PathFromUtf8(std::string_view path);

// The path up to and including its last separator; empty when it has none.
std::string_view FolderOf(std::string_view path);

// Whether the name, appended to a folder, stays inside that folder. On Windows a name that
// reaches a device does not.
bool StaysInsideFolder(std::string_view name);

// Whether a step of a path, such as "con" or "Lpt1.txt", names a device. Windows has such a
// device in every folder; elsewhere these are ordinary names, and no path names a device. The
// step is in UTF-8.
bool NamesDevice(std::string_view path);
bool IsDeviceNameOnWindows(std::string_view step);

bool FileExists(std::string_view path);

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(std::string_view path);

// Creates or replaces the file, wholly or not at all: after a failure the path holds what it held.
[[nodiscard]] bool WriteWholeFile(std::string_view path, std::string_view bytes);

// Creates one folder inside an existing one. True when the folder is there afterwards.
[[nodiscard]] bool MakeFolder(std::string_view path);

}  // namespace vexa
