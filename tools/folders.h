// What a schema folder and a data folder hold, as db/README.md describes.
#pragma once

#include <filesystem>
#include <set>

namespace vexa {

// Throws unless common/ and the folder of each database hold .sql files.
void CheckSchemaFolder(const std::filesystem::path& folder);

// Throws for an entry of the data folder that is neither the folder of a database, nor common/,
// nor a README, and for an output folder within the data folder, where the next run would find it.
void CheckDataFolder(const std::filesystem::path& folder, const std::filesystem::path& output);

// Throws for an output folder that holds what a data or schema folder holds (their folders, .txt
// and .sql files), which is a folder given in the wrong place, and for a database file in it that
// is not a file, which a run would not replace.
void CheckOutputFolder(const std::filesystem::path& folder);

// Throws for the first entry within the folders of the data folder that is not among the files
// read, nor a folder that holds one. The files read are given as std::filesystem::weakly_canonical
// gives them.
void CheckAllRead(const std::filesystem::path& folder, const std::set<std::filesystem::path>& read);

}  // namespace vexa
