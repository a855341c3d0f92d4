#include "input.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexa {
namespace {

namespace fs = std::filesystem;

// A file opened to be read. Opening waits for no writer, as a FIFO's would, and what the file
// tells of itself holds for the open file, whatever its path leads to meanwhile. Each failure is
// a std::system_error with the system's cause.
class OpenFile {
 public:
  explicit OpenFile(const fs::path& file);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  fs::file_type Type() const;

  // Where the file lies, links resolved, as the system names it now.
  fs::path RealPath() const;

  std::string Bytes() const;

 private:
  intptr_t handle_;
};

constexpr size_t kChunkSize = 1 << 16;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // Of UTF-8.

#ifdef _WIN32

std::system_error LastError() {
  return std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

OpenFile::OpenFile(const fs::path& file)
    : handle_(reinterpret_cast<intptr_t>(
          CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr))) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) throw LastError();
}

OpenFile::~OpenFile() { CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

fs::file_type OpenFile::Type() const {
  const HANDLE handle = reinterpret_cast<HANDLE>(handle_);
  const DWORD type = GetFileType(handle);
  if (type == FILE_TYPE_PIPE) return fs::file_type::fifo;
  if (type == FILE_TYPE_CHAR) return fs::file_type::character;
  if (type != FILE_TYPE_DISK) return fs::file_type::unknown;
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information)) throw LastError();
  return information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? fs::file_type::directory
                                                                 : fs::file_type::regular;
}

// "\\?\C:\a" as "C:\a", and "\\?\UNC\host\share" as "\\host\share".
fs::path OpenFile::RealPath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(reinterpret_cast<HANDLE>(handle_), path.data(),
                                  static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (length == 0) throw LastError();
    const bool whole = length < path.size();
    path.resize(length);
    if (whole) break;
  }
  if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + path.substr(8);
  return path.starts_with(L"\\\\?\\") ? path.substr(4) : path;
}

std::string OpenFile::Bytes() const {
  std::string bytes;
  char chunk[kChunkSize];
  DWORD count = 0;
  do {
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), chunk, sizeof chunk, &count, nullptr))
      throw LastError();
    bytes.append(chunk, count);
  } while (count != 0);
  return bytes;
}

#else

std::system_error LastError() { return std::system_error(errno, std::generic_category()); }

OpenFile::OpenFile(const fs::path& file)
    : handle_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
  if (handle_ < 0) throw LastError();
}

OpenFile::~OpenFile() { close(static_cast<int>(handle_)); }

fs::file_type OpenFile::Type() const {
  struct stat status;
  if (fstat(static_cast<int>(handle_), &status) != 0) throw LastError();
  const mode_t mode = status.st_mode;
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  return S_ISSOCK(mode) ? fs::file_type::socket : fs::file_type::unknown;
}

// The system names each open file of the process under /proc/self/fd.
fs::path OpenFile::RealPath() const {
  return fs::read_symlink(Format("/proc/self/fd/{}", handle_));
}

std::string OpenFile::Bytes() const {
  std::string bytes;
  char chunk[kChunkSize];
  for (;;) {
    const ssize_t count = read(static_cast<int>(handle_), chunk, sizeof chunk);
    if (count == 0) return bytes;
    if (count > 0) {
      bytes.append(chunk, static_cast<size_t>(count));
    } else if (errno != EINTR) {
      throw LastError();
    }
  }
}

#endif

std::string_view KindOf(fs::file_type type) {
  if (type == fs::file_type::directory) return "folder";
  if (type == fs::file_type::fifo) return "FIFO";
  if (type == fs::file_type::character || type == fs::file_type::block) return "device";
  return type == fs::file_type::socket ? "socket" : "special file";
}

// "a/b/" as "a/b", so that its last step is a name.
fs::path WithoutTrailingSeparator(const fs::path& folder) {
  return folder.has_filename() ? folder : folder.parent_path();
}

// The length of the UTF-8 sequence with which the text begins; 0 when it begins with none. An
// overlong form, a surrogate and a code point beyond U+10FFFF are none.
size_t SequenceLength(std::string_view text) {
  const auto byte = [&](size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
  };
  const auto continues = [&](size_t at, unsigned lowest = 0x80, unsigned highest = 0xBF) {
    return byte(at) >= lowest && byte(at) <= highest;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const bool second = continues(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF);
    return second && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const bool second = continues(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
    return second && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

bool Holds(const fs::path& folder, const fs::path& path) {
  const fs::path whole = WithoutTrailingSeparator(folder);
  return std::mismatch(whole.begin(), whole.end(), path.begin(), path.end()).first == whole.end();
}

namespace {

// Throws unless the file's real path lies in the data folder's. The failure names where a name
// that lies inside leads.
void CheckRealPath(const fs::path& real_folder, const fs::path& data_folder, const fs::path& file,
                   const fs::path& real, std::string_view name) {
  if (Holds(real_folder, real)) return;
  if (Holds(fs::absolute(data_folder).lexically_normal(), fs::absolute(file).lexically_normal()))
    throw InputError("{} leads to {}, outside the data folder", name, real.string());
  throw InputError("{} lies outside the data folder", name);
}

void CheckRegular(fs::file_type type, std::string_view name) {
  if (type != fs::file_type::regular)
    throw InputError("{} is a {}: only regular files are read", name, KindOf(type));
}

// The bytes of the file, read only when it is regular and, given a data folder, when it lies there
// as it is open. The folder is looked at first, so that the file is the one file that the run
// holds open beside its database. A socket cannot be opened at all, and its path tells its kind.
std::string ReadChecked(const fs::path& file, std::string_view name,
                        const fs::path* data_folder = nullptr) {
  try {
    const fs::path real_folder = data_folder ? OpenFile(*data_folder).RealPath() : fs::path();
    const OpenFile open(file);
    if (data_folder) CheckRealPath(real_folder, *data_folder, file, open.RealPath(), name);
    CheckRegular(open.Type(), name);
    return open.Bytes();
  } catch (const std::system_error& failure) {
    std::error_code unknown;
    const fs::file_status status = fs::status(file, unknown);
    if (fs::exists(status)) CheckRegular(status.type(), name);
    throw InputError("cannot read {}: {}", name, failure.code().message());
  } catch (const std::bad_alloc&) {
    throw InputError("{} is too large to be read into memory", name);
  }
}

}  // namespace

void CheckLiesInside(const fs::path& data_folder, const fs::path& file, std::string_view name) {
  if (data_folder.empty()) throw InputError("{} lies outside the data folder", name);
  CheckRealPath(fs::weakly_canonical(data_folder), data_folder, file, fs::weakly_canonical(file),
                name);
}

std::string ReadInput(const fs::path& file) { return ReadChecked(file, file.string()); }

std::string ReadInput(const fs::path& data_folder, const fs::path& file, std::string_view name) {
  CheckLiesInside(data_folder, file, name);
  return ReadChecked(file, name, &data_folder);
}

std::vector<std::string_view> InputLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  size_t begin = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\r') continue;
    lines.push_back(text.substr(begin, at - begin));
    if (text.substr(at, 2) == "\r\n") ++at;
    begin = at + 1;
  }
  lines.push_back(text.substr(begin));
  return lines;
}

void CheckNotUtf16(std::string_view text) {
  // The marks of UTF-32 begin as that of UTF-16 does, and go on with two NULs.
  const bool marked = text.starts_with("\xFE\xFF") ||
                      (text.starts_with("\xFF\xFE") && !text.substr(2).starts_with({"\0\0", 2}));
  // A file in UTF-8 has a NUL at an even or an odd position as soon as it has one.
  const auto nul_at_every_second = [&](size_t first) {
    if (text.empty() || text.size() % 2 != 0) return false;
    for (size_t at = 0; at < text.size(); ++at) {
      if ((text[at] == '\0') != (at % 2 == first)) return false;
    }
    return true;
  };
  if (marked || nul_at_every_second(0) || nul_at_every_second(1))
    throw InputError("the file is in UTF-16: save it as UTF-8");
}

void CheckUtf8(std::string_view line) {
  for (size_t at = 0; at < line.size();) {
    if (line[at] == '\0')
      throw InputError("column {} holds a NUL byte, which no text holds", at + 1);
    if (static_cast<unsigned char>(line[at]) < 0x80) {
      ++at;
      continue;
    }
    const size_t length = SequenceLength(line.substr(at));
    if (length == 0)
      throw InputError("column {} holds bytes that are not UTF-8: save the file as UTF-8", at + 1);
    // Where two files were joined, the second one's mark would be part of a key or a text.
    if (line.substr(at, length) == kByteOrderMark) {
      throw InputError(
          "column {} holds a byte order mark, U+FEFF, which only the first bytes of a file may be",
          at + 1);
    }
    at += length;
  }
}

}  // namespace vexa
