// The lines of a data file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/embedded/sqlite.h"

namespace vexa {

struct Field {
  std::string text;
  bool quoted = false;  // NULL, 0x… and <file then have no meaning of their own.
};

// [Table Column=value] Column | Column
struct BlockHead {
  std::string table;
  std::vector<std::string> columns;  // The constant ones come first.
  std::vector<Field> constants;
};

// The values that an integer column holds, as the server's type of it holds them.
struct IntegerRange {
  std::string_view type;  // "tinyint", "int", ...
  int64_t lowest, highest;
};

BlockHead ParseBlockHead(std::string_view line);
std::vector<Field> ParseRow(std::string_view line);

// These give a field's value, and throw for one that is not of that kind.
int64_t ParseInteger(std::string_view text, const IntegerRange& range);
int64_t ParseBit(std::string_view text);
double ParseReal(std::string_view text);
std::string ParseDateTime(std::string_view text);
// Rounds a number to a column's decimals with SQLite's round(), which is what the engine does when
// a statement stores it in a decimal or money column. The precision is not checked, as the engine
// does not check it.
class Rounding {
 public:
  Rounding();
  double operator()(double number, int decimals);

 private:
  embedded::Database database_;
  embedded::Statement round_;
};

// The digits that follow 0x or 0X.
std::string ParseHex(std::string_view digits);

}  // namespace vexa
