/*
 * Refuses unsuitable folders with an InputError that names what is wrong: a schema folder without
 * its scripts, a data folder with unexpected entries, or an output folder that looks like an input
 * or holds something other than a file where a database must go. These checks read the disk and
 * change nothing on it. The check for unread data needs the finished set of files that were read,
 * so it can only follow the reading. All of them take the expected folder names from one list.
 */
#include "folders.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "input.h"
#include "loader.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// common/ and the folder of each database, in the order in which they are run.
std::vector<std::string> FolderNames() {
  std::vector<std::string> names = {kCommonFolder};
  for (const Source source : kDatabases) names.push_back(DatabaseName(source));
  return names;
}

// "common/, dat/ and coo/"
std::string Listed(const std::vector<std::string>& names, std::string_view last_separator) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // The first name is tested for before the last, so a single name gets no separator, and two
    // names get only the last one.
    const std::string_view separator = i == 0 ? "" : i + 1 == names.size() ? last_separator : ", ";
    Append(text, "{}{}/", separator, names[i]);
  }
  return text;
}

// In the order of their names, so that a failure names the same entry on every system.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  // A missing folder counts as an empty one, so that callers can report what it lacks instead of
  // failing in the iterator.
  if (!fs::is_directory(folder)) return entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    entries.push_back(entry.path());
  std::ranges::sort(entries);
  return entries;
}

bool HoldsFileOf(const fs::path& folder, std::string_view extension) {
  return std::ranges::any_of(EntriesOf(folder), [&](const fs::path& entry) {
    return entry.extension() == extension && fs::is_regular_file(entry);
  });
}

bool IsReadme(const fs::path& entry) {
  return EqualsIgnoreCase(entry.stem().string(), "README") && fs::is_regular_file(entry);
}

bool HoldsAny(const fs::path& folder, const std::set<fs::path>& files) {
  return std::ranges::any_of(files, [&](const fs::path& file) { return Holds(folder, file); });
}

// Expects canonical paths in the set, since each entry is made canonical before the lookup. A
// folder is searched only if a read file lies somewhere in it; otherwise the folder itself is the
// answer, even when it is empty. The entry is returned as found, so that the message shows the
// path in the form the user gave.
std::optional<fs::path> FirstUnread(const fs::path& folder, const std::set<fs::path>& read) {
  for (const fs::path& entry : EntriesOf(folder)) {
    const fs::path path = fs::weakly_canonical(entry);
    if (read.contains(path)) continue;
    if (!fs::is_directory(entry) || !HoldsAny(path, read)) return entry;
    if (std::optional<fs::path> unread = FirstUnread(entry, read)) return unread;
  }
  return std::nullopt;
}

}  // namespace

void CheckSchemaFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw InputError("{} is no folder", folder.string());
  std::vector<std::string> missing;
  for (const std::string& name : FolderNames()) {
    if (!HoldsFileOf(folder / name, ".sql")) missing.push_back(name);
  }
  if (!missing.empty()) {
    throw InputError("{} is not a schema folder: it has no .sql files in {}", folder.string(),
                     Listed(missing, " or "));
  }
}

void CheckDataFolder(const fs::path& folder, const fs::path& output) {
  if (!fs::is_directory(folder)) throw InputError("{} is no folder", folder.string());
  // Both paths are resolved first, so that links and ".." cannot hide the nesting. The weak form
  // also accepts an output folder that does not exist yet.
  if (Holds(fs::weakly_canonical(folder), fs::weakly_canonical(output))) {
    throw InputError("the output folder {} lies in the data folder {}", output.string(),
                     folder.string());
  }
  const std::vector<std::string> names = FolderNames();
  for (const fs::path& entry : EntriesOf(folder)) {
    // A folder must bear one of the names exactly, while a README may have any case and extension.
    // A database's folder may be absent here, unlike in a schema folder.
    const bool expected = fs::is_directory(entry)
                              ? std::ranges::count(names, entry.filename().string()) != 0
                              : IsReadme(entry);
    if (!expected) {
      throw InputError("{} is not read: a data folder holds {}, and a README", entry.string(),
                       Listed(names, " and "));
    }
    if (fs::is_directory(entry)) CheckLiesInside(folder, entry, entry.string());
  }
}

void CheckOutputFolder(const fs::path& folder) {
  // With an error code, a path that cannot be examined gives false instead of an exception.
  std::error_code unknown;
  if (!fs::is_directory(folder, unknown)) return;  // Creating it tells what is wrong.
  std::vector<std::string> folders;
  std::optional<fs::path> data_file;
  for (const fs::path& entry : EntriesOf(folder)) {
    if (fs::is_directory(entry) &&
        std::ranges::count(FolderNames(), entry.filename().string()) != 0)
      folders.push_back(entry.filename().string());
    const bool data = entry.extension() == ".txt" || entry.extension() == ".sql";
    if (data && !data_file) data_file = entry.filename();
  }
  if (!folders.empty() || data_file) {
    throw InputError(
        "the output folder {} holds {}, as a data or schema folder does: the output folder, where "
        "the databases go, is the second folder given",
        folder.string(), folders.empty() ? data_file->string() : Listed(folders, " and "));
  }
  for (const Source source : kDatabases) {
    const fs::path file = folder / (DatabaseName(source) + ".db");
    // Looks at the entry itself and not at what a link points to, so that even a link to a plain
    // file is refused. An absent file is fine, as there is nothing to replace.
    const fs::file_type type = fs::symlink_status(file).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular) continue;
    const char* kind = type == fs::file_type::directory ? "a folder"
                       : type == fs::file_type::symlink ? "a link"
                                                        : "no plain file";
    throw InputError("cannot replace {}: it is {}, and a database is replaced only as a file",
                     file.string(), kind);
  }
}

void CheckAllRead(const fs::path& folder, const std::set<fs::path>& read) {
  for (const std::string& name : FolderNames()) {
    if (const std::optional<fs::path> unread = FirstUnread(folder / name, read)) {
      throw InputError(
          "{} is not read: common/ and the folders of the databases hold .txt files and the files "
          "that those name with <",
          unread->string());
    }
  }
}

}  // namespace vexa
