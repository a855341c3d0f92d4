#pragma once

#include <array>
#include <string>
#include <vector>

namespace vexa {

// The arguments of a row list's fill. A list is read again only for another key.
struct TbRowKey {
  std::array<int, 5> numbers{};
  std::string text;
  int variant = 0;

  bool operator==(const TbRowKey&) const = default;
};

// Rows that only their list changes.
template <typename Item>
class RowList {
 public:
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const Item& operator[](size_t index) const { return rows_[index]; }

 protected:
  std::vector<Item> rows_;
};

}  // namespace vexa
