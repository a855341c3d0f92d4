#include "system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cwctype>
#include <mutex>
#include <string>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "input.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

using NativeChar = fs::path::value_type;

#ifdef _WIN32

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

std::string LastError() { return std::system_category().message(static_cast<int>(GetLastError())); }

// Removed, or not there.
bool RemoveNow(const NativeChar* path) {
  return _wunlink(path) == 0 || errno == ENOENT || _wrmdir(path) == 0;
}

// A named mutex, whose name stands for the folder: Windows cannot lock a folder as a file.
intptr_t Lock(const fs::path& folder) {
  uint64_t hash = 14695981039346656037ULL;  // FNV-1a of the path, in any case
  for (const wchar_t c : fs::weakly_canonical(fs::absolute(folder)).wstring())
    hash = (hash ^ static_cast<uint64_t>(towlower(c))) * 1099511628211ULL;
  const std::wstring name = L"vexa-mkdb " + std::to_wstring(hash);
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) return -1;
  const DWORD result = WaitForSingleObject(mutex, 0);
  if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return reinterpret_cast<intptr_t>(mutex);
  CloseHandle(mutex);
  return -1;
}

void Unlock(intptr_t handle) {
  const auto mutex = reinterpret_cast<HANDLE>(handle);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

void SyncLocked(intptr_t, const fs::path&) {}

// -1 when there is no such mutex, and the step goes unguarded.
intptr_t LockFolders() {
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, L"vexa-mkdb folders");
  if (mutex == nullptr) return -1;
  WaitForSingleObject(mutex, INFINITE);
  return reinterpret_cast<intptr_t>(mutex);
}

void UnlockFolders(intptr_t handle) {
  if (handle != -1) Unlock(handle);
}

// A handle that writes the file, or INVALID_HANDLE_VALUE.
HANDLE OpenToWrite(const fs::path& file, DWORD access, DWORD disposition) {
  return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Writes the text at the file's end. A text that is not all on the disk is taken out again, so
// that a line of the record that failed says nothing.
void WriteSynced(const fs::path& file, std::string_view text, DWORD disposition) {
  const HANDLE handle = OpenToWrite(file, GENERIC_WRITE, disposition);
  if (handle == INVALID_HANDLE_VALUE)
    throw InputError("cannot write {}: {}", file.string(), LastError());
  LARGE_INTEGER start{};
  DWORD written = 0;
  const bool done =
      SetFilePointerEx(handle, LARGE_INTEGER{}, &start, FILE_END) &&
      WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
      written == text.size() && FlushFileBuffers(handle);
  const std::string failure = done ? "" : LastError();
  if (!done && SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) SetEndOfFile(handle);
  CloseHandle(handle);
  if (!done) throw InputError("cannot write {}: {}", file.string(), failure);
}

#else

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::string LastError() { return std::error_code(errno, std::generic_category()).message(); }

// Removed, or not there.
bool RemoveNow(const NativeChar* path) {
  return unlink(path) == 0 || errno == ENOENT || rmdir(path) == 0;
}

intptr_t Lock(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    throw InputError("cannot open the output folder {}: {}", folder.string(), LastError());
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  close(descriptor);
  return -1;
}

void Unlock(intptr_t handle) { close(static_cast<int>(handle)); }

void SyncLocked(intptr_t handle, const fs::path& folder) {
  if (fsync(static_cast<int>(handle)) != 0)
    throw InputError("cannot write the entries of {} to the disk: {}", folder.string(),
                     LastError());
}

// A hold on the root folder, which every run can open; -1 where it cannot, and the step goes
// unguarded. Safe in a signal handler.
intptr_t LockFolders() {
  const int descriptor = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return -1;
  while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
  }
  return descriptor;
}

void UnlockFolders(intptr_t handle) {
  if (handle != -1) close(static_cast<int>(handle));
}

// Writes the text at the file's end. A text that is not all on the disk is taken out again, so
// that a line of the record that failed says nothing.
void WriteSynced(const fs::path& file, std::string_view text, int flags) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
  if (descriptor < 0) throw InputError("cannot write {}: {}", file.string(), LastError());
  const off_t start = lseek(descriptor, 0, SEEK_END);
  bool done = start >= 0;
  for (size_t written = 0; done && written < text.size();) {
    const ssize_t step = write(descriptor, text.data() + written, text.size() - written);
    done = step > 0 || (step < 0 && errno == EINTR);
    if (step > 0) written += static_cast<size_t>(step);
  }
  done = done && fsync(descriptor) == 0;
  const std::string failure = done ? "" : LastError();
  if (!done && start >= 0 && ftruncate(descriptor, start) != 0) {
    // Where even this fails, what was written stays, and a whole line counts as written.
  }
  close(descriptor);
  if (!done) throw InputError("cannot write {}: {}", file.string(), failure);
}

#endif

#ifdef _WIN32
std::mutex g_turns;
#endif

// Windows runs a stop's handler on a thread of its own, beside the run: there the handler's look at
// the deferral, and the deferral's beginning and end, take turns. Elsewhere the handler interrupts
// the run's own thread, which could not wait for itself.
class Turn {
 public:
#ifdef _WIN32
  Turn() { g_turns.lock(); }
  ~Turn() { g_turns.unlock(); }
#else
  Turn() {}   // NOLINT(modernize-use-equals-default): a user-provided one lets it be const
  ~Turn() {}  // NOLINT(modernize-use-equals-default)
#endif
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
};

volatile std::sig_atomic_t g_deferred = 0;
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_ignored = 0;
volatile std::sig_atomic_t g_ending = 0;

// What a stop removes. The handler reads only the null-terminated arrays of pointers.
struct Removed {
  std::vector<fs::path> paths;
  std::vector<const NativeChar*> pointers = {nullptr};
  // Volatile, so that it is written before the stops that wait meanwhile are let through.
  const NativeChar* const* volatile first = pointers.data();

  void Set(const std::vector<fs::path>& given) {
    paths = given;
    pointers.clear();
    for (const fs::path& path : paths) pointers.push_back(path.c_str());
    pointers.push_back(nullptr);
    first = pointers.data();
  }
};
Removed g_files;
Removed g_folders;

// The held output folder, whose entries a stop writes to the disk before it removes the last of
// its files; -1 while none is held.
volatile std::sig_atomic_t g_held_folder = -1;

// Whether the removals so far are on the disk, or the system writes each at once.
bool RemovalsSynced() {
#ifdef _WIN32
  return true;
#else
  return g_held_folder == -1 || fsync(g_held_folder) == 0;
#endif
}

// Gives whether each path is gone, stopping at the first that is not.
bool RemoveAll(const NativeChar* const* path) {
  for (; *path != nullptr; ++path) {
    if (!RemoveNow(*path)) return false;
  }
  return true;
}

// The same for the files, the last of which, the record, goes only once the removal of the others
// is on the disk: a power loss then cannot bring back drafts that no record claims.
bool RemoveFiles(const NativeChar* const* path) {
  for (; *path != nullptr; ++path) {
    if (path[1] == nullptr && !RemovalsSynced()) return false;
    if (!RemoveNow(*path)) return false;
  }
  return true;
}

// A stop that comes meanwhile adds nothing: the hold on the folders, which this one may have, would
// keep it waiting for ever.
void EndWith(int stop) {
  g_ending = 1;
  if (RemoveFiles(g_files.first) && *g_folders.first != nullptr) {
    LockFolders();  // The process ends before it would let go.
    RemoveAll(g_folders.first);
  }
  ::signal(stop, SIG_DFL);
  ::raise(stop);
}

extern "C" void OnStop(int stop) {
  const Turn turn;
  if (g_ignored != 0 || g_ending != 0) return;
  if (g_deferred != 0) {
    g_stop = stop;
  } else {
    EndWith(stop);
  }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : handle_(Lock(folder)), folder_(folder) {
  if (handle_ == -1) {
    throw InputError("the output folder {} is in use: another run of vexa-mkdb builds into it",
                     folder.string());
  }
#ifndef _WIN32
  g_held_folder = static_cast<std::sig_atomic_t>(handle_);
#endif
}

FolderLock::~FolderLock() {
  g_held_folder = -1;
  Unlock(handle_);
}

void FolderLock::Sync() const { SyncLocked(handle_, folder_); }

FoldersLock::FoldersLock() : handle_(LockFolders()) {}

FoldersLock::~FoldersLock() { UnlockFolders(handle_); }

void SyncFile(const fs::path& file) {
#ifdef _WIN32
  const HANDLE handle = OpenToWrite(file, GENERIC_WRITE, OPEN_EXISTING);
  const bool done = handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
  const std::string failure = done ? "" : LastError();
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
#else
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const bool done = descriptor >= 0 && fsync(descriptor) == 0;
  const std::string failure = done ? "" : LastError();
  if (descriptor >= 0) close(descriptor);
#endif
  if (!done) throw InputError("cannot write {} to the disk: {}", file.string(), failure);
}

void CreateSynced(const fs::path& file, std::string_view text) {
#ifdef _WIN32
  WriteSynced(file, text, CREATE_NEW);
#else
  WriteSynced(file, text, O_CREAT | O_EXCL);
#endif
}

void AppendSynced(const fs::path& file, std::string_view text) {
#ifdef _WIN32
  WriteSynced(file, text, OPEN_EXISTING);
#else
  WriteSynced(file, text, O_APPEND);
#endif
}

void Rename(const fs::path& from, const fs::path& to, std::error_code& failed) {
#ifdef _WIN32
  const bool done =
      MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  failed = done ? std::error_code()
                : std::error_code(static_cast<int>(GetLastError()), std::system_category());
#else
  failed = ::rename(from.c_str(), to.c_str()) == 0
               ? std::error_code()
               : std::error_code(errno, std::generic_category());
#endif
}

void Warn(std::string_view text) {
  std::fprintf(stderr, "vexa-mkdb: warning: %.*s\n", static_cast<int>(text.size()), text.data());
}

void RemoveWhenStopped(const std::vector<fs::path>& files, const std::vector<fs::path>& folders) {
  static const bool handled = [] {
    // A signal that the run was started to ignore, as nohup does for SIGHUP, stays ignored.
    for (const int stop : kStopSignals) {
      if (::signal(stop, OnStop) == SIG_IGN) ::signal(stop, SIG_IGN);
    }
    return true;
  }();
  (void)handled;
  g_files.Set(files);
  g_folders.Set(folders);
}

StopsDeferred::StopsDeferred() {
  const Turn turn;
  g_deferred = 1;
}

StopsDeferred::~StopsDeferred() {
  const Turn turn;
  g_deferred = 0;
  if (g_stop != 0 && g_ignored == 0) EndWith(g_stop);
}

bool StopsDeferred::Stopped() const { return g_stop != 0; }

void IgnoreStops() { g_ignored = 1; }

}  // namespace vexa
