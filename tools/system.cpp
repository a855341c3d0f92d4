#include "system.h"

#include <cerrno>
#include <csignal>
#include <cwctype>
#include <string>
#include <system_error>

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

void RemoveNow(const NativeChar* path) {
  if (_wunlink(path) != 0) _wrmdir(path);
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

#else

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveNow(const NativeChar* path) {
  if (unlink(path) != 0) rmdir(path);
}

intptr_t Lock(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw InputError("cannot open the output folder {}: {}", folder.string(),
                     std::error_code(errno, std::generic_category()).message());
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  close(descriptor);
  return -1;
}

void Unlock(intptr_t handle) { close(static_cast<int>(handle)); }

#endif

volatile std::sig_atomic_t g_deferred = 0;
volatile std::sig_atomic_t g_stop = 0;

// What a stop removes. The handler reads only the null-terminated array of pointers.
std::vector<fs::path> g_paths;
std::vector<const NativeChar*> g_path_pointers = {nullptr};
// Volatile, so that it is written before the stops that wait meanwhile are let through.
const NativeChar* const* volatile g_removed = g_path_pointers.data();

void EndWith(int stop) {
  for (const NativeChar* const* path = g_removed; *path != nullptr; ++path) RemoveNow(*path);
  ::signal(stop, SIG_DFL);
  ::raise(stop);
}

extern "C" void OnStop(int stop) {
  if (g_deferred != 0) {
    g_stop = stop;
  } else {
    EndWith(stop);
  }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : handle_(Lock(folder)) {
  if (handle_ == -1) {
    throw InputError("the output folder {} is in use: another run of vexa-mkdb builds into it",
                     folder.string());
  }
}

FolderLock::~FolderLock() { Unlock(handle_); }

void RemoveWhenStopped(const std::vector<fs::path>& paths) {
  static const bool handled = [] {
    // A signal that the run was started to ignore, as nohup does for SIGHUP, stays ignored.
    for (const int stop : kStopSignals) {
      if (::signal(stop, OnStop) == SIG_IGN) ::signal(stop, SIG_IGN);
    }
    return true;
  }();
  (void)handled;
  g_paths = paths;
  g_path_pointers.clear();
  for (const fs::path& path : g_paths) g_path_pointers.push_back(path.c_str());
  g_path_pointers.push_back(nullptr);
  g_removed = g_path_pointers.data();
}

StopsDeferred::StopsDeferred() { g_deferred = 1; }

StopsDeferred::~StopsDeferred() {
  g_deferred = 0;
  if (g_stop != 0) EndWith(g_stop);
}

bool StopsDeferred::Stopped() const { return g_stop != 0; }

}  // namespace vexa
