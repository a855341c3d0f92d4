// What vexa-mkdb asks of the system: holds on folders, files that outlive a power loss, and a clean
// end when it is stopped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace vexa {

// Keeps other runs of vexa-mkdb out of a folder while it lives. It leaves no file behind: the
// system lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  // Throws when another run holds the folder, or when the folder cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Writes the folder's entries, as renames and removals left them, to the disk. Throws when the
  // system says that it could not. On Windows each rename is written through, and this does
  // nothing.
  void Sync() const;

 private:
  intptr_t handle_;
  std::filesystem::path folder_;
};

// While one lives, no other run of vexa-mkdb on this machine creates or removes folders. Runs
// wait for it, so that a run finds the folders that another made either all or none. It leaves
// nothing behind.
class FoldersLock {
 public:
  FoldersLock();
  ~FoldersLock();
  FoldersLock(const FoldersLock&) = delete;
  FoldersLock& operator=(const FoldersLock&) = delete;

 private:
  intptr_t handle_;
};

// Writes a file's bytes to the disk. Throws when the system says that it could not.
void SyncFile(const std::filesystem::path& file);

// Creates the file, which must not be there yet, with the text, and writes it to the disk.
void CreateSynced(const std::filesystem::path& file, std::string_view text);

// Appends the text to the file, and writes it to the disk.
void AppendSynced(const std::filesystem::path& file, std::string_view text);

// Gives the file the new name, in place of a file that has it; on Windows written through.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
            std::error_code& failed);

// Says on standard error what the run could not do, and goes on.
void Warn(std::string_view text);

// What Ctrl-C, SIGTERM and SIGHUP remove, before the process ends with the signal: the files in
// this order, the last only once the removal of the others is on the disk, as far as a FolderLock
// holds their folder, then, under a FoldersLock, the folders, innermost first. A file that is
// there and cannot be removed keeps those after it, and the folders. The first call sets up the
// handlers.
// Call it while stops are deferred.
void RemoveWhenStopped(const std::vector<std::filesystem::path>& files,
                       const std::vector<std::filesystem::path>& folders);

// While one lives, a stop waits, and when it goes, the process ends with the stop that came. Only
// one lives at a time.
class StopsDeferred {
 public:
  StopsDeferred();
  ~StopsDeferred();
  StopsDeferred(const StopsDeferred&) = delete;
  StopsDeferred& operator=(const StopsDeferred&) = delete;

  // Whether a stop came.
  bool Stopped() const;
};

// From here on, a stop that came or comes ends nothing: the run has done what it was for, and
// goes on to its end.
void IgnoreStops();

}  // namespace vexa
