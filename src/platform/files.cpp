/*
 * Reads and replaces whole files, makes folders and judges path names, with the same interface on
 * Windows and POSIX systems. Each platform block supplies the same small set of constants and
 * helpers, and the code after it is shared. Paths may use either slash; the functions that touch
 * the file system pass them through NativePath first. A write fills a draft beside the target and
 * then moves it over, so a failed write leaves the old content in place.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/code_pages.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Both count on every system, so a name with a backslash is split into steps on POSIX too.
constexpr std::string_view kSeparators = "/\\";

enum class Entry { kNone, kFile, kFolder, kOther };

#ifdef _WIN32

constexpr char kNativeSeparator = '\\';
// Without O_BINARY the runtime would translate line ends. O_NOINHERIT, like O_CLOEXEC below, keeps
// the descriptor from programs that are started meanwhile.
constexpr int kOpenFlags = O_BINARY | O_NOINHERIT;
constexpr bool kHasDeviceNames = true;

std::string RecodePath(CodePage from, CodePage to, std::string_view path) {
  return Recode(from, to, path);
}

// kNone also stands for an entry whose attributes can't be read. kOther does not occur here.
Entry EntryAt(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Entry::kNone;
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? Entry::kFolder : Entry::kFile;
}

void AddFolder(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }

// Windows refuses while another thread reads or replaces the file, which takes but a moment.
bool MoveOver(const std::string& from, const std::string& to) {
  constexpr DWORD kLongestPauseMs = 256;
  // Tries up to ten times with pauses of 1, 2, 4 and so on to 256 ms, 511 ms in all. Another error
  // than these three ends it at once.
  for (DWORD pause_ms = 1;; pause_ms *= 2) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    const bool busy = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                      error == ERROR_ALREADY_EXISTS;
    if (!busy || pause_ms > kLongestPauseMs) return false;
    Sleep(pause_ms);
  }
}

#else

constexpr char kNativeSeparator = '/';
constexpr int kOpenFlags = O_CLOEXEC;
constexpr bool kHasDeviceNames = false;

// POSIX paths are plain bytes without a code page, so they stay as they are.
std::string RecodePath(CodePage, CodePage, std::string_view path) { return std::string(path); }

Entry EntryAt(const std::string& path) {
  struct stat status;
  // stat follows symbolic links, so a link to a file counts as a file and a dangling one as
  // nothing.
  if (stat(path.c_str(), &status) != 0) return Entry::kNone;
  if (S_ISREG(status.st_mode)) return Entry::kFile;
  return S_ISDIR(status.st_mode) ? Entry::kFolder : Entry::kOther;
}

void AddFolder(const std::string& path) { mkdir(path.c_str(), 0777); }

bool MoveOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

#endif

// Owns the descriptor. A copy would close it a second time, perhaps after the system had given the
// number to another file.
class File {
 public:
  File(const std::string& path, int flags)
      : descriptor_(open(path.c_str(), flags | kOpenFlags, 0666)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  // Close() sets the descriptor to -1, so a file that was closed before is left alone here.
  ~File() { Close(); }

  bool IsOpen() const { return descriptor_ >= 0; }

  // Some file systems report a failed write only here.
  bool Close() { return IsOpen() && close(std::exchange(descriptor_, -1)) == 0; }

  // An empty file gives an empty string, while an error discards what was read. A read that a
  // signal interrupted is repeated.
  std::optional<std::string> ReadAll() {
    std::string bytes;
    char chunk[8192];
    while (const auto count = read(descriptor_, chunk, sizeof chunk)) {
      if (count > 0) bytes.append(chunk, count);
      if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
  }

  // write may take less than it was given, so the rest is offered again. A count of 0 is a
  // failure, as the loop might otherwise not end.
  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const auto count = write(descriptor_, bytes.data(), bytes.size());
      if (count > 0) {
        bytes.remove_prefix(count);
      } else if (count == 0 || errno != EINTR) {
        return false;
      }
    }
    return true;
  }

 private:
  int descriptor_;
};

// It lies beside the target, since a file is moved in one step only within its file system.
std::string DraftPath(std::string_view target) {
  static std::atomic<unsigned> drafts;
  // The process id separates processes and the counter separates threads. For "data/a.txt",
  // process 4711 and the first draft this gives "data/~vexa-4711-1.tmp".
  return Format("{}~vexa-{}-{}.tmp", FolderOf(target), getpid(), ++drafts);
}

// Windows drops the blanks at the end of a name.
bool NamesParent(std::string_view step) { return TrimRight(step) == ".."; }

bool LeavesFolder(std::string_view step) { return NamesParent(step) || NamesDevice(step); }

}  // namespace

std::string NativePath(std::string_view path) {
  std::string native(path);
  for (char& c : native) {
    if (c == '/' || c == '\\') c = kNativeSeparator;
  }
  return native;
}

std::string PathToUtf8(std::string_view path) {
  return RecodePath(CodePage::kAnsi, CodePage::kUtf8, path);
}

std::string PathFromUtf8(std::string_view path) {
  return RecodePath(CodePage::kUtf8, CodePage::kAnsi, path);
}

// Keeps the last separator: "a/b.txt" gives "a/". Without a separator, npos + 1 wraps to 0 and the
// result is empty.
std::string_view FolderOf(std::string_view path) {
  return path.substr(0, path.find_last_of(kSeparators) + 1);
}

// Takes a single step in UTF-8. "NUL .txt" is cut to "NUL ", then trimmed and lowered to "nul",
// and matches; "com10" does not.
bool IsDeviceNameOnWindows(std::string_view step) {
  static constexpr std::string_view kDevices[] = {
      "con",  "nul",  "aux",  "prn",  "com1", "com2", "com3",   "com4",
      "com5", "com6", "com7", "com8", "com9", "lpt1", "lpt2",   "lpt3",
      "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9", "conin$", "conout$"};
  // Windows counts the superscripts "¹", "²" and "³" as digits of a port.
  static constexpr std::string_view kPortDigits[] = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
  // Windows drops what follows the first dot or colon, and the blanks before it.
  const std::string base = ToLower(TrimRight(step.substr(0, step.find_first_of(".:"))));
  if (std::ranges::find(kDevices, base) != std::end(kDevices)) return true;
  const std::string_view port(base);
  // The prefix test comes first, so substr(3) stays within the text. The whole rest must be one of
  // the digits.
  return (port.starts_with("com") || port.starts_with("lpt")) &&
         std::ranges::find(kPortDigits, port.substr(3)) != std::end(kPortDigits);
}

bool NamesDevice(std::string_view path) {
  if (!kHasDeviceNames) return false;
  // The superscript digits are compared in UTF-8, so the path must be recoded before it is split.
  const std::string name = PathToUtf8(path);
  return std::ranges::any_of(Tokens(name, kSeparators), IsDeviceNameOnWindows);
}

// Judges the text alone, without asking the file system. "a/../b" is refused although it leads
// back inside.
bool StaysInsideFolder(std::string_view name) {
  // The length is given because the text would otherwise end before its "\0". A terminator inside
  // a name would cut it short at c_str().
  constexpr std::string_view kDriveMarkOrTerminator(":\0", 2);
  return name.find_first_of(kSeparators) != 0 &&
         name.find_first_of(kDriveMarkOrTerminator) == std::string_view::npos &&
         std::ranges::none_of(Tokens(name, kSeparators), LeavesFolder);
}

bool FileExists(std::string_view path) { return EntryAt(NativePath(path)) == Entry::kFile; }

std::optional<std::string> ReadWholeFile(std::string_view path) {
  File file(NativePath(path), O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool WriteWholeFile(std::string_view path, std::string_view bytes) {
  const std::string target = NativePath(path);
  if (NamesDevice(path)) return false;
  // The move would put a file in the place of a device.
  if (const Entry entry = EntryAt(target); entry != Entry::kNone && entry != Entry::kFile)
    return false;

  // Nothing allocates while the draft exists, so no exception can leave it behind.
  for (;;) {
    const std::string draft = DraftPath(target);
    // O_EXCL refuses a name that is in use, perhaps by a draft left from an earlier process with
    // the same id. The next round then takes the next number.
    File file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = file.WriteAll(bytes);
    // Close() stands first so that it runs even after a failed write: Windows neither moves nor
    // removes the file while it is open here. If any of the three fails, the draft is removed.
    if (file.Close() && written && MoveOver(draft, target)) return true;
    std::remove(draft.c_str());
    return false;
  }
}

bool MakeFolder(std::string_view path) {
  const std::string folder = NativePath(path);
  AddFolder(folder);
  // Asking afterwards makes an existing folder a success. Only the last step of the path is
  // created, so its parent must exist.
  return EntryAt(folder) == Entry::kFolder;
}

}  // namespace vexa
