#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/embedded/types.h"
#include "dataaccess/record_set.h"
#include "row_format.h"

namespace vexa {

// What the schema files of one database say: the batches to run, and how each column is stored.
// The tables, their columns, types and decimals are those that the engine created in the database
// file; the lines of the schema add how a column is stored and the range of an integer.
class Schema {
 public:
  struct Batch {
    std::string file;
    size_t line;  // Of the batch's first line.
    std::string sql;

    // "file:line" of the batch's line, counted from 1.
    std::string Place(size_t line_in_batch = 1) const;
  };

  enum class Encipherment { kNone, kText, kCode };

  struct Column {
    std::string name;
    ValueType type;
    Encipherment encipherment;
    bool bit;                  // An integer that is 0 or 1.
    IntegerRange range;        // Of an integer.
    std::optional<int> scale;  // The decimals to which the engine rounds a number.
  };

  // By table name in lower case.
  using Tables = std::map<std::string, std::vector<Column>>;

  // Throws, naming the file and line, for a storage comment that is misspelt or on no column's
  // line.
  explicit Schema(const std::vector<std::filesystem::path>& files);

  const std::vector<Batch>& batches() const { return batches_; }

  // The tables of the database file as the engine created them. Throws for a table whose CREATE
  // TABLE the schema's lines do not show, naming the first line that names it, and for a column
  // whose line the schema does not show, naming the table's line.
  Tables TablesIn(const std::filesystem::path& file) const;

 private:
  // A column's own line in the schema.
  struct ColumnLine {
    std::string name, place, type_name;
    Encipherment encipherment;
  };
  struct TableLines {
    std::string place;  // Of CREATE TABLE.
    std::vector<ColumnLine> columns;
  };

  void ReadBatches(const std::string& file, const std::vector<std::string_view>& lines);
  void ReadTables(const std::string& file, const std::vector<std::string_view>& lines);
  std::string PlaceNaming(std::string_view table) const;
  std::vector<Column> TableAsCreated(const std::string& table,
                                     const embedded::Columns& created) const;

  std::vector<Batch> batches_;
  std::map<std::string, TableLines> tables_;  // By name in lower case.
};

}  // namespace vexa
