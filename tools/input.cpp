#include "input.h"

#include <algorithm>
#include <new>
#include <optional>

namespace vexa {
namespace {

namespace fs = std::filesystem;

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

void CheckLiesInside(const fs::path& data_folder, const fs::path& file, std::string_view name) {
  if (data_folder.empty()) throw InputError("{} lies outside the data folder", name);
  const fs::path real = fs::weakly_canonical(file);
  if (Holds(fs::weakly_canonical(data_folder), real)) return;
  if (Holds(fs::absolute(data_folder).lexically_normal(), fs::absolute(file).lexically_normal()))
    throw InputError("{} leads to {}, outside the data folder", name, real.string());
  throw InputError("{} lies outside the data folder", name);
}

void CheckRegularFile(const fs::path& file, std::string_view name) {
  std::error_code error;
  const fs::file_type type = fs::status(file, error).type();
  if (type == fs::file_type::regular) return;
  if (error || type == fs::file_type::not_found) throw InputError("cannot read {}", name);
  throw InputError("{} is a {}: only regular files are read", name, KindOf(type));
}

std::string ReadInput(const fs::path& file) {
  CheckRegularFile(file, file.string());
  try {
    std::optional<std::string> bytes = ReadWholeFile(PathFromUtf8(file.string()));
    if (!bytes) throw InputError("cannot read {}", file.string());
    return std::move(*bytes);
  } catch (const std::bad_alloc&) {
    throw InputError("{} is too large to be read into memory", file.string());
  }
}

std::vector<std::string_view> InputLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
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
  const bool marked = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
  // A file begins with a letter of ASCII, which UTF-16 writes beside a NUL.
  const bool nul_beside_letter = text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
  if (marked || nul_beside_letter) throw InputError("the file is in UTF-16: save it as UTF-8");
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
    at += length;
  }
}

}  // namespace vexa
