// The HTML tables in which the elements of a unit stand. Each layout takes the rows of
// WriteManualBlockQuery in their order: Place writes what must precede a row's element, and Close,
// after at least one row, what is left open.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "dataaccess/record_set.h"

namespace vexa {

// A table for each panel, and in it a cell for each field.
class PanelLayout {
 public:
  void Place(const Row& row, std::string& html);
  static void Close(std::string& html);

 private:
  std::optional<int> panel_;
  std::optional<int> field_;
};

class TableLayout {
 public:
  void Place(const Row& row, std::string& html);
  static void Close(std::string& html);

 private:
  std::optional<int> row_;
  std::optional<int> column_;
};

// Five columns: the three parts of the code, the description and the solution.
class ErrorCodeLayout {
 public:
  using Titles = std::array<std::string, 5>;
  static Titles LoadTitles(std::string_view language);

  explicit ErrorCodeLayout(const Titles& titles) : titles_(titles) {}

  void Place(const Row& row, std::string& html);
  static void Close(std::string& html);

 private:
  void WriteHead(std::string& html) const;

  const Titles& titles_;
  std::optional<int> row_;
  int order_ = 0;
};

// The entries of a component list follow one another.
struct ListLayout {
  static void Place(const Row&, std::string&) {}
  static void Close(std::string&) {}
};

}  // namespace vexa
