// What vexa-mkdb asks of the system: a hold on its output folder, and a clean end when it is
// stopped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vexa {

// Keeps other runs of vexa-mkdb out of a folder while it lives. It leaves no file behind: the
// system lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  // Throws when another run holds the folder.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  intptr_t handle_;
};

// What Ctrl-C, SIGTERM and SIGHUP remove, in this order, before the process ends with the signal:
// files, and folders once they are empty. The first call sets up the handlers. Call it while
// stops are deferred.
void RemoveWhenStopped(const std::vector<std::filesystem::path>& paths);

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

}  // namespace vexa
