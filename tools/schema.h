#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/record_set.h"
#include "row_format.h"

namespace vexa {

// What the schema files of one database say: the batches to run, and how each column is stored.
class Schema {
 public:
  struct Batch {
    std::string place;  // "file:line"
    std::string sql;
  };

  enum class Encipherment { kNone, kText, kCode };

  struct Column {
    std::string name;
    ValueType type;
    Encipherment encipherment;
    bool bit;            // An integer that is 0 or 1.
    IntegerRange range;  // Of an integer.
  };

  explicit Schema(const std::vector<std::filesystem::path>& files);

  const std::vector<Batch>& batches() const { return batches_; }

  // Throws for a name that the schema lacks. Case does not matter.
  const Column& Find(std::string_view table, std::string_view column) const;

 private:
  void ReadBatches(const std::string& file, const std::vector<std::string_view>& lines);
  void ReadTables(const std::vector<std::string_view>& lines);

  std::vector<Batch> batches_;
  std::map<std::string, std::vector<Column>> tables_;  // By name in lower case.
};

}  // namespace vexa
