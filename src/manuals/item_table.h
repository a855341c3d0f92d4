#pragma once

#include <string>
#include <vector>

#include "dataaccess/record_set.h"

namespace vexa {

struct TmItemRow {
  int item_id;
  int qualifier_id;
  std::string item_text;
  std::string qualifier_text;
  int manual_id;
  int manufacturer_id;  // 0 for none.
};

// The manuals of a vehicle's items, in the order of the item ids.
class CTbTmItem {
 public:
  // Both sets have the columns of GetTmMdItemsQuery. The type manuals keep their order, and an
  // auto-type manual goes before the first row of its item with a greater qualifier. It is left out
  // when its item, qualifier and manufacturer have a row already.
  CTbTmItem(const RecordSet& type_manuals, const RecordSet& auto_type_manuals);

  const std::vector<TmItemRow>& rows() const { return rows_; }

 private:
  void Merge(TmItemRow manual);

  std::vector<TmItemRow> rows_;
};

}  // namespace vexa
