// Replaces the database files of an output folder by their drafts, all or none.
#pragma once

#include <filesystem>
#include <vector>

namespace vexa {

// The draft of "dat.db", "dat.db.new", lies beside it until it replaces it.
std::filesystem::path DraftOf(const std::filesystem::path& file);

// Settles what a run that was killed while it replaced the files left: it removes the drafts and
// puts back the old files that the run kept, or removes those once the run had replaced all.
void ClearLeftovers(const std::vector<std::filesystem::path>& files);

// Replaces each file by its draft, or none. After a failure, or a stop that comes meanwhile, the
// folder holds its old files again, with the journals that lay beside them; a stop then ends the
// process. Each old file is kept as "dat.db.kept" until all are replaced, and its journals beside
// it, so that none of them is applied to the new file.
void ReplaceAll(const std::vector<std::filesystem::path>& files);

}  // namespace vexa
