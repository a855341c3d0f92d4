// Builds database files from the schema and from readable rows, as db/README.md describes.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/vexa_data.h"
#include "schema.h"

namespace vexa {

// The data key of databases that are built without one of their own.
inline constexpr std::string_view kSampleDataKey = "sample-data-key";

// The sources that have a schema of their own. The images' table is part of the vehicle data's.
inline constexpr Source kDatabases[] = {Source::kDat, Source::kWiring, Source::kPpdb, Source::kCoo};

// The folder of the tables that the vehicle data and the wiring share. Its files run first in both.
inline constexpr char kCommonFolder[] = "common";

// "dat", "wiring", "ppdb" or "coo".
std::string DatabaseName(Source source);

// The source's files in a schema or data folder, in the order in which they are run. A hidden
// file, whose name begins with a dot, is none of them.
std::vector<std::filesystem::path> FilesOf(Source source, const std::filesystem::path& folder,
                                           std::string_view extension);

// The endings of the journals that SQLite keeps beside a database file, and applies to whatever
// file then bears the database's name.
inline constexpr std::string_view kJournalEndings[] = {"-journal", "-wal", "-shm"};

// The database file and its journals.
std::vector<std::filesystem::path> WithJournals(const std::filesystem::path& file);

// Removes a database file with the journals that would otherwise be applied to its successor. A
// failure is an OutputError that names the file.
void RemoveDatabase(const std::filesystem::path& file);

// Every failure is a std::runtime_error that says where it arose.
class Loader {
 public:
  Loader(const std::filesystem::path& schema_folder, std::string data_key);

  // Replaces the file with a database without rows, but for the data key in the vehicle data.
  void Create(Source source, const std::filesystem::path& file) const;

  // Adds all of the rows or none. The files that they name with < lie in the folder, and are read
  // only when they are regular files inside the data folder; gives those files. A failure to write
  // the file is an OutputError, which names no line. The data files are those loaded into the
  // database so far, in their order, these rows' own last: a row that repeats a key names the
  // first row with the key among them, which is looked for only then.
  std::vector<std::filesystem::path> Load(
      Source source, const std::filesystem::path& file, std::string_view rows,
      const std::filesystem::path& folder = {}, const std::filesystem::path& data_folder = {},
      std::span<const std::filesystem::path> data_files = {}) const;

 private:
  const Schema::Tables& TablesOf(Source source, const std::filesystem::path& file) const;

  std::map<std::string, Schema> schemas_;  // By database name.
  std::string data_key_;
  // The tables of each file as the engine created them, and the rounding of decimals, which the
  // rows of every file share.
  mutable std::map<std::filesystem::path, Schema::Tables> tables_;
  mutable Rounding rounding_;
};

}  // namespace vexa
