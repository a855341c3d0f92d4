#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// A bit is the integer 0 or 1.
enum class ValueType : uint8_t { kNull, kInteger, kReal, kText, kBinary, kDateTime };

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Row;

// The rows of a statement, read to their end, so that no connection stays busy while they are used.
class RecordSet {
 public:
  class Iterator;

  RecordSet() = default;
  explicit RecordSet(std::vector<std::string> column_names);

  size_t size() const { return columns_.empty() ? 0 : cells_.size() / columns_.size(); }
  bool empty() const { return cells_.empty(); }
  Iterator begin() const;
  Iterator end() const;

  // A row lives as long as its set.
  Row operator[](size_t index) const&;
  Row operator[](size_t index) const&& = delete;

  const std::vector<std::string>& column_names() const { return columns_; }

  // The first column of that name, whatever its case. There must be one.
  int ColumnIndex(std::string_view name) const;

  // A back end adds the values row by row, from left to right.
  void AddNull() { cells_.push_back({ValueType::kNull, 0, {0}}); }
  void AddInteger(int64_t value) { cells_.push_back({ValueType::kInteger, 0, {value}}); }
  void AddReal(double value) { cells_.push_back({ValueType::kReal, 0, {.real = value}}); }
  // A text, binary data, or a date and time in the form "2009-03-07 14:05:09".
  void AddBytes(ValueType type, std::string_view bytes);

 private:
  friend class Row;

  struct Cell {
    ValueType type;
    uint32_t length;
    union {
      int64_t integer;
      double real;
      size_t offset;
    };
  };

  std::vector<std::string> columns_;
  std::vector<Cell> cells_;
  std::string bytes_;
};

// Columns count from 0. Every value can be read in every form: a null is 0 or the empty text, a
// text gives the number with which it begins, and Int cuts a fraction off.
class Row {
 public:
  ValueType Type(int column) const { return At(column).type; }
  bool IsNull(int column) const { return Type(column) == ValueType::kNull; }

  int Int(int column) const;
  bool Bool(int column) const { return Int(column) != 0; }
  double Double(int column) const;
  float Float(int column) const { return static_cast<float>(Double(column)); }
  std::string Text(int column) const;
  DateTime Date(int column) const;

  // The bytes of a text or binary value without a copy; empty for a number.
  std::string_view View(int column) const;

 private:
  friend class RecordSet;

  Row(const RecordSet& set, size_t index) : set_(&set), first_(index * set.columns_.size()) {}
  const RecordSet::Cell& At(int column) const;

  const RecordSet* set_;
  size_t first_;
};

inline Row RecordSet::operator[](size_t index) const& { return {*this, index}; }

class RecordSet::Iterator {
 public:
  Iterator(const RecordSet& set, size_t index) : set_(&set), index_(index) {}

  Row operator*() const { return (*set_)[index_]; }
  void operator++() { ++index_; }
  bool operator==(const Iterator&) const = default;

 private:
  const RecordSet* set_;
  size_t index_;
};

inline RecordSet::Iterator RecordSet::begin() const { return {*this, 0}; }
inline RecordSet::Iterator RecordSet::end() const { return {*this, size()}; }

}  // namespace vexa
