// What comes on top of a work's own time, listed work by work.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/row_list.h"
#include "core/row_writer.h"
#include "labourtime/work_times.h"

namespace vexa {

struct LtExclusiveItem {
  int work_id = 0;                  // The work that was asked for.
  int excl_work_id = 0;             // The work that the row lists.
  const LtTmpItem* work = nullptr;  // The listed one.
  std::string text;
};

// Writes the rows of exclusion lists, which it may be given one after the other.
class ExclusionWriter {
 public:
  struct Form {
    LtColumns columns;
    // Keeps to this work, whatever the signs, and leaves its id out of the rows.
    std::optional<int> only_work = {};
    // Writes a pair of asked and listed work only the first time.
    bool pairs_once = false;
    // Keeps to the listed works that hold for this body: its own and those of body 0.
    std::optional<int> of_body = {};
  };

  explicit ExclusionWriter(const Form& form) : form_(form) {}

  void Format(const RowList<LtExclusiveItem>& list);

  bool empty() const { return rows_.empty(); }
  std::string Take() { return rows_.Take(); }

 private:
  const Form form_;
  std::set<std::pair<int, int>> written_;
  RowWriter rows_;
};

// Each work that excludes others, followed by those.
class CTbLtLtExclusive : public RowList<LtExclusiveItem> {
 public:
  [[nodiscard]] static CTbLtLtExclusive Fill(const LtLists& lists, const WorkChoice& choice,
                                             std::string_view suffix);
};

// The name of an excluded work. A part that is not essential is named with `part_kor_id`.
std::string ExcludedWorkText(const LtLists& lists, const LtTmpItem& work, bool essential_part,
                             int part_kor_id);

// The application texts 1 and 2: the mark of a composite time, and how a qualifier's name begins.
struct QualifierTexts {
  std::string_view suffix;
  std::string_view base;
};

// The variants that one work's exclusion qualifiers stand for, each once: those of exactly that
// body, or for body 0 all of them.
class CTbExclQualifierSelection : public RowList<LtExclusiveItem> {
 public:
  [[nodiscard]] static CTbExclQualifierSelection Build(const LtLists& lists, int body_id,
                                                       int work_id, bool maintenance,
                                                       const QualifierTexts& texts);
};

// The same for all works of a choice. A variant goes to the first work that has it.
class CTbLtLtExclusiveQualifier : public RowList<LtExclusiveItem> {
 public:
  [[nodiscard]] static CTbLtLtExclusiveQualifier Fill(const LtLists& lists,
                                                      const WorkChoice& choice,
                                                      const QualifierTexts& texts);
};

}  // namespace vexa
