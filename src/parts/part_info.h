// The fill amounts and the priced parts of works or of part items, as result rows.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "parts/part_scope.h"

namespace vexa {

// What the host's mode asks to be shown.
struct PartInfoMode {
  explicit PartInfoMode(int mode);

  bool numbers;
  bool prices;
  bool spare_parts;
  bool part_rows;
  // A fill amount such as "2 - 3" is shown as it is, not as 0.
  bool ranges;
};

struct PartItemOrigin {
  int work_id = 0;
  int parent_item_id = 0;
};
using PartItemOriginMap = std::map<int, PartItemOrigin>;

struct PartInfoRequest {
  void AddItemsOfWorks(std::span<const int> work_ids);
  // Both ids are 0 for an item that the host listed itself.
  PartItemOrigin OriginOf(int item_id) const;

  PartScope scope;
  PartInfoMode mode;
  // Service positions count as works, their parts are shown, and every part has a kind.
  bool service_positions = false;
  std::vector<int> item_ids = {};
  PartItemOriginMap origins = {};
};

struct AmountsAndParts {
  std::string amounts;
  std::string parts;
};

// Fill amounts and parts in rows of their own.
AmountsAndParts GetInPartInfoOEImpl(const PartInfoRequest& request);

// Rows that join the set, the part and its amount.
std::string GetInPartInfoByWorkIdsImpl(const PartInfoRequest& request);

}  // namespace vexa
