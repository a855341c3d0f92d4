// The works of one vehicle, held in memory.
#pragma once

#include <compare>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/row_list.h"
#include "labourtime/fill_queries.h"

namespace vexa {

// What a work is about: an item and a kind of repair.
struct ItemKor {
  int item_id = 0;
  int kor_id = 0;

  auto operator<=>(const ItemKor&) const = default;
};

// The first two columns of a statement's rows.
std::vector<ItemKor> ReadItemKors(const Sql& query);

struct LtTmpItem {
  int work_id = 0;
  bool only_maintenance = false;
  int item_id = 0;
  int kor_id = 0;
  int body_id = 0;       // 0: all bodies.
  int qualifier_id = 0;  // 0: the generic variant.
  double work_time = 0;  // Hours, with the country's factor applied.
  bool composite_time = false;
  bool add_md_work = false;
  // These stay enciphered until they are shown.
  std::string work_pos;
  std::string item_text;
  std::string kor_text;
  std::string qual_text;

  ItemKor item_kor() const { return {item_id, kor_id}; }
  bool HoldsFor(int body) const { return body_id == 0 || body_id == body; }
};

// A work of the type that the country excludes.
struct LtExcludedWorkItem {
  bool only_maintenance = false;
  int body_id = 0;
};
using LtExcludedWorks = std::multimap<ItemKor, LtExcludedWorkItem>;

LtExcludedWorks FillLtExcludesWorks(int type_id, int country_id);

// In the order of item, kind of repair, body, qualifier and time. Every lookup uses an index and
// takes the first match in that order; a text that it does not find is empty.
class CTbLtTmp : public RowList<LtTmpItem> {
 public:
  [[nodiscard]] static CTbLtTmp Fill(const LtScope& scope, double time_factor);

  std::span<const LtTmpItem> RowsOf(ItemKor item_kor) const;
  std::span<const LtTmpItem> RowsOfItem(int item_id) const;

  // Null when there is none.
  const LtTmpItem* FindWork(int work_id) const;

  // The first work of that qualifier or of qualifier 0; both ids are 0 when there is none.
  struct Variant {
    int work_id = 0;
    int qualifier_id = 0;
  };
  Variant FindWorkId(ItemKor item_kor, int qualifier_id) const;

  // -1 when there is no such work.
  int GetQualColIdOfWork(int work_id) const;

  std::string GetItemMpText(int item_id) const;
  std::string GetKorText(int kor_id) const;
  std::string GetKorTextOptional(int kor_id, bool skip_silent_kor) const;
  std::string GetItemKorText(ItemKor item_kor) const;
  std::string GetQualText(int qualifier_id, bool with_zero) const;

  // The works that a service uses. Maintenance-only works replace the ordinary ones, and one that
  // the country excludes for exactly that body leaves none.
  std::vector<const LtTmpItem*> CopyItemRows(ItemKor item_kor, int body_id,
                                             const LtExcludedWorks& excluded) const;
  std::vector<const LtTmpItem*> CopyItemRowsAnyBody(ItemKor item_kor,
                                                    const LtExcludedWorks& excluded) const;

  // The id counts without its sign.
  void OverrideWorkTimes(int work_id, float time);

 private:
  // Pairs of a field's value and a row's position, sorted.
  using Index = std::vector<std::pair<int, size_t>>;

  Index IndexBy(int LtTmpItem::*field) const;
  const LtTmpItem* First(const Index& index, int value) const;
  std::vector<const LtTmpItem*> ServiceRows(ItemKor item_kor, std::optional<int> body_id,
                                            const LtExcludedWorks& excluded) const;

  Index by_work_;
  Index by_kor_;
  Index by_qualifier_;
};

// The item's text, a blank and the text of the kind of repair.
std::string ItemKorText(const LtTmpItem& work);

// The text, for a composite time followed by the suffix in parentheses.
std::string MarkComposite(std::string text, const LtTmpItem& work, std::string_view suffix);

}  // namespace vexa
