#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "dataaccess/embedded/engine.h"
#include "dataaccess/exception.h"

namespace vexa::embedded {

// A folder for database files that goes away with the test.
class Folder {
 public:
  // The name holds what a URI must escape.
  Folder() : path_(testing::TempDir() + "vexa #?%41 XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("no folder");
  }
  ~Folder() { std::filesystem::remove_all(path_); }

  std::string Path(const std::string& name) const { return path_ + '/' + name + ".db"; }
  std::string Text(const std::string& name) const {
    return "engine=sqlite;file=" + Path(name) + ";database=" + name;
  }

 private:
  std::string path_;
};

// "1,a;2,~": the rows, with "~" for a null.
inline std::string Show(const RecordSet& rows) {
  std::string text;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < static_cast<int>(rows.column_names().size()); ++c) {
      text += c > 0 ? "," : r > 0 ? ";" : "";
      text += rows[r].IsNull(c) ? "~" : rows[r].Text(c);
    }
  }
  return text;
}

inline int CodeOf(const auto& operation) {
  try {
    operation();
    return VEXA_OK;
  } catch (const CVexaException& error) {
    return error.getError();
  }
}

}  // namespace vexa::embedded
