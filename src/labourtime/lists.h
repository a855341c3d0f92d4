// Everything about a vehicle's labour times that a calculation reads.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/row_list.h"
#include "labourtime/work_table.h"

namespace vexa {

// The work's time does not contain that of the item and kind of repair. An exclusion qualifier
// stands for all of their variants, any other exclusion for the one that fits best.
struct ExclTmpItem {
  int work_id = 0;
  int item_id = 0;
  int kor_id = 0;
  bool is_excl_qualifier = false;
  bool essential_part = false;

  ItemKor item_kor() const { return {item_id, kor_id}; }
};

// The work's time contains that of the item and kind of repair.
struct InclTmpItem {
  int work_id = 0;
  int item_id = 0;
  int kor_id = 0;
  bool visible = false;
  bool essential_part = false;
  bool md_spare_part = false;

  ItemKor item_kor() const { return {item_id, kor_id}; }
};

template <typename Item>
class RelationList : public RowList<Item> {
 public:
  // In the order of item and kind of repair.
  std::span<const Item> OfWork(int work_id) const {
    return std::ranges::equal_range(this->rows_, work_id, {}, &Item::work_id);
  }

 protected:
  void GroupByWork() { std::ranges::stable_sort(this->rows_, {}, &Item::work_id); }
};

class CTbExclTmp : public RelationList<ExclTmpItem> {
 public:
  [[nodiscard]] static CTbExclTmp Fill(const LtScope& scope);
};

class CTbInclTmp : public RelationList<InclTmpItem> {
 public:
  [[nodiscard]] static CTbInclTmp Fill(const LtScope& scope);
};

class ItemSet {
 public:
  ItemSet() = default;
  explicit ItemSet(const Sql& query);

  bool Contains(int item_id) const { return ids_.contains(item_id); }

 private:
  std::unordered_set<int> ids_;
};

// The items that are exclusion qualifiers of the type.
using CTbExclQualItems = ItemSet;
// The part items that are dropped because their work includes a paired part.
using CTbLtExcludePartItem = ItemSet;

class CTbKindOfWorkTmp {
 public:
  [[nodiscard]] static CTbKindOfWorkTmp Fill();

  // 0 for an unknown item.
  int KindOf(int item_id) const;

 private:
  std::unordered_map<int, int> kinds_;
};

// Walks and result lists point into these, so the lists must outlive them.
struct LtLists {
  CTbLtTmp works;
  CTbExclTmp exclusions;
  // The rest is empty unless it was asked for.
  CTbInclTmp inclusions;
  CTbExclQualItems excl_qual_items;
  CTbLtExcludePartItem excluded_part_items;
  CTbKindOfWorkTmp kinds_of_work;
  LtExcludedWorks country_excluded;
};

enum LtExtras : unsigned {
  kWithInclusions = 1,
  kWithExclQualItems = 2,
  kWithExcludedPartItems = 4,
  kWithKindsOfWork = 8,
  kWithCountryExcluded = 16,
  kWithAllLists = 31,
};

// One statement for each list:
//   LoadLtLists({type_id, country_id, language}, factor, kWithInclusions | kWithKindsOfWork)
LtLists LoadLtLists(const LtScope& scope, double time_factor, unsigned extras = 0);

// The factor on the labour times of the type's make in the country; 1 when there is none.
double GetTimeFactor(int type_id, std::string_view country);

}  // namespace vexa
