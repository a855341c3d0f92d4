// Works with their whole time: their own and that of the works they exclude.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/row_list.h"
#include "core/row_writer.h"
#include "labourtime/lists.h"

namespace vexa {

// The works of an item and kind of repair that hold for a body; with a qualifier, only its works.
struct WorkChoice {
  int body_id = 0;
  ItemKor item_kor;
  std::optional<int> qualifier_id = {};

  bool HasQualifierOf(const LtTmpItem& work) const {
    return !qualifier_id || *qualifier_id == work.qualifier_id;
  }
};

// Those of the choice that are not maintenance-only.
std::vector<const LtTmpItem*> RepairWorks(const LtLists& lists, const WorkChoice& choice);

// The fields that may end a result row.
struct LtColumns {
  bool position = false;
  bool item_and_kor = false;
  bool qualifier = false;

  void EndRow(RowWriter& rows, const LtTmpItem& work) const;
};

struct LtLtItem {
  int work_id = 0;  // Negative for a maintenance work.
  double time = 0;
  const LtTmpItem* work = nullptr;
  // Deciphered.
  std::string item_kor_text;
  std::string qual_text;
  std::string work_pos;
};

class CTbLtLt : public RowList<LtLtItem> {
 public:
  // The suffix marks a composite time.
  [[nodiscard]] static CTbLtLt Fill(const LtLists& lists, const WorkChoice& choice,
                                    std::string_view suffix);

  // Writes every row, or with a position only those that have exactly that one.
  void Format(RowWriter& rows, const LtColumns& columns, std::string_view position = {}) const;

 protected:
  void AddWork(const LtLists& lists, const LtTmpItem& work, int body_id, bool maintenance,
               std::string_view suffix);
};

}  // namespace vexa
