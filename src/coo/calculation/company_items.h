// A company's own intervals and weightings for the groups of wear parts of one vehicle type.
#pragma once

#include <map>

#include "coo/calculation/service_data.h"

namespace vexa {

struct COOGlobalItemRow {
  int km_interval;
  int month_interval;
  bool deleted;
  float weighting;  // 1 for the costs as they are.
};

class CTbCOOGlobalItem {
 public:
  CTbCOOGlobalItem(int company_id, int make_id, int range_id, int type_id);

  // The group's row for the type, else for its range, else for its make, else for all; or null.
  const COOGlobalItemRow* Find(int item_group_id) const;

  // The weighting of every item of an interval group for which there are parts.
  ItemGroupFactorMap ReadItemFactors() const;

 private:
  // By group, then from the narrowest scope to the widest.
  std::map<std::pair<int, int>, COOGlobalItemRow> rows_;
  std::map<int, float> group_weightings_;
};

}  // namespace vexa
