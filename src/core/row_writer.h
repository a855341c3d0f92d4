#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "dataaccess/record_set.h"

namespace vexa {

// A field with a fixed count of decimals, as "%.2f" writes it for 2. No result holds "nan" or
// "inf": such a value raises VEXA_BAD_ARGUMENT.
struct Fixed {
  double value;
  int decimals = 2;
};

// Writes result text: the field separator follows every field and the row separator every row. The
// separators are those of the moment at which the writer was made.
class RowWriter {
 public:
  RowWriter();

  // A whole row of ints, texts and Fixed numbers, or the rest of a row that Fields began.
  template <typename... Values>
  void Add(const Values&... values) {
    Fields(values...);
    text_ += row_separator_;
  }

  template <typename... Values>
  void Fields(const Values&... values) {
    ((Put(values), text_ += field_separator_), ...);
  }

  // A value that no field separator follows.
  void Put(std::string_view text) { text_ += text; }
  void Put(int number);
  void Put(Fixed number);
  void Put(const DateTime& time);
  void Put(std::floating_point auto) = delete;  // Fixed says how many decimals count.

  bool empty() const { return text_.empty(); }
  std::string Take() { return std::move(text_); }

 private:
  std::string field_separator_;
  std::string row_separator_;
  std::string text_;
};

using ColumnNames = std::initializer_list<std::string_view>;

// Writes the named columns of every row by their types. Texts are deciphered, except the names of
// the vehicle tree. Only rows whose column at `filter_index` in the list holds the filter text,
// without regard to case and blanks, are kept.
std::string FormatRecordset(const RecordSet& set, ColumnNames columns, int filter_index,
                            std::string_view filter);

inline std::string FormatRecordsetAll(const RecordSet& set, ColumnNames columns) {
  return FormatRecordset(set, columns, -1, "");
}

// The same for all columns, in their order.
std::string FormatRecordsetAll(const RecordSet& set);

}  // namespace vexa
