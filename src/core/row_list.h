#pragma once

#include <cstddef>
#include <vector>

namespace vexa {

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
