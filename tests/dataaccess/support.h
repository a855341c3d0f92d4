/*
 * Gives the tests a folder on disk that removes itself, a matcher for CVexaException, and a
 * one-line form of a record set for comparison with a literal.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dataaccess/exception.h"
#include "dataaccess/record_set.h"

namespace vexa {

// A folder that lasts as long as a test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = testing::TempDir() + "vexa-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = name;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  std::string operator/(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

// A plain string given as the reason must equal the whole message; left out, it admits any
// message.
inline auto FailsWith(int code, const testing::Matcher<std::string>& reason = testing::_) {
  return testing::Throws<CVexaException>(
      testing::AllOf(testing::Property(&CVexaException::getError, code),
                     testing::Property(&CVexaException::what, reason)));
}

// "1|a;2|NULL;"
inline std::string Dump(const RecordSet& rows) {
  std::string text;
  const int columns = static_cast<int>(rows.column_names().size());
  for (const Row& row : rows) {
    // A null and the text NULL come out alike, so a test that must tell them apart needs another
    // query.
    for (int i = 0; i < columns; ++i)
      text += (row.IsNull(i) ? "NULL" : row.Text(i)) + (i + 1 < columns ? '|' : ';');
  }
  return text;
}

}  // namespace vexa
