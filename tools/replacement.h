// Replaces the database files of an output folder by their drafts, all or none, and settles what
// a run that was killed left.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "system.h"

namespace vexa {

// The draft of "dat.db", "dat.db.new", lies beside it until it replaces it.
std::filesystem::path DraftOf(const std::filesystem::path& file);

// The database files of an output folder, and the files that a run makes beside them: the drafts,
// the old files kept as "dat.db.kept" with their journals, a copy "dat.db.kept.new" where the file
// system has no links, and the record "vexa-mkdb.record". A name of these is the run's only while
// the record is there: the record is made before any of them, and goes only after all of them.
// The record says how far the run came, a line for each step, each written to the disk before
// the step begins:
//   building                 the drafts are made
//   replacing dat.db coo.db  the old files, of those named, are kept, and the drafts take their
//                            places
//   replaced                 all four drafts are in place: the kept files go
class Replacement {
 public:
  // Call it while the folder is held.
  Replacement(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files,
              const FolderLock& lock);

  // Settles what the record of an earlier run says that it left: it removes the drafts and puts
  // back the old files, or, once all four were in place, removes the old files. Throws when a
  // step fails, or the record cannot be read; the record then stays for the next run, which
  // settles again what is left.
  void SettleEarlier() const;

  // Throws for a file under one of the names of a run's own files, naming it: a run leaves such a
  // file alone, and the folder as it was.
  void CheckNamesFree() const;

  // Creates the record, which says that the drafts are being built.
  void Begin() const;

  // The drafts with their journals, then the record: what a stop removes while drafts are built.
  std::vector<std::filesystem::path> Made() const;

  // Replaces each file by its draft, which is on the disk, or none. After a failure, or a stop
  // that comes before all four are in place, the folder holds its old files again, with the
  // journals that lay beside them, and the drafts are gone; a failure then throws, and a stop
  // gives false. Once all four are in place, a stop ends nothing, and the old files go.
  bool ReplaceAll(const StopsDeferred& deferred);

  // After a failure, removes the drafts and then the record, unless something is left that the
  // next run has to settle. Gives whether the record is gone; warns about each file left.
  bool Abandon() const;

 private:
  std::filesystem::path folder_, record_;
  std::vector<std::filesystem::path> files_;
  const FolderLock& lock_;
  bool settled_ = true;  // False when a rollback left something for the next run.
};

}  // namespace vexa
