/*
 * Works out which part items a list of works calls for, and which work brought each. Build feeds
 * the signed ids one by one to a collector, which finds the works in the loaded lists and appends
 * rows for the parts they renew, include or, for a positive id, exclude along with other works.
 * Take then returns the rows that still count. FillAll loads the lists itself and passes them to
 * Build.
 */
#include "parts/part_items.h"

#include <unordered_map>
#include <vector>

#include "core/cipher.h"
#include "labourtime/selection.h"
#include "platform/text.h"

namespace vexa {
namespace {

class PartItemCollector {
 public:
  PartItemCollector(const LtLists& lists, int body_id, PartSelection selection)
      : lists_(lists), body_id_(body_id), selection_(selection) {}

  void AddWork(int signed_id) {
    const LtTmpItem* work = lists_.works.FindWork(AbsoluteId(signed_id));
    if (work == nullptr) return;
    if (RenewsPart(*work)) AddOwnPart(*work, signed_id);
    AddIncludedParts(*work, signed_id);
    if (signed_id > 0) AddPartsOfExcludedWorks(*work);
  }

  // Moves the rows out of the collector, so it is called once, after the last AddWork.
  std::vector<PartItemMpRow> Take() {
    std::vector<PartItemMpRow> current;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (found_.at(rows_[i].item_id).position == i) current.push_back(std::move(rows_[i]));
    }
    return current;
  }

 private:
  struct Found {
    // Of the row that counts; an earlier row of the item has been displaced.
    size_t position;
    bool own_part;
  };

  bool RenewsPart(const LtTmpItem& work) const {
    return work.kor_id == kPartItemKorId && !lists_.excl_qual_items.Contains(work.item_id) &&
           !lists_.excluded_part_items.Contains(work.item_id);
  }

  // Displaces a row that came by another way. If item 50 stands at position 0 and a later work
  // renews it at position 3, the index moves to 3 and Take drops row 0. Erasing the old row
  // instead would shift the positions stored for the others.
  void AddOwnPart(const LtTmpItem& work, int signed_id) {
    Found& found = found_[work.item_id];
    if (found.own_part) return;
    found = {rows_.size(), true};
    rows_.push_back({work.item_id, work.item_id, DecryptText(work.item_text), signed_id});
  }

  void AddIfNew(int item_id, int parent_item_id, int signed_id) {
    if (found_.try_emplace(item_id, Found{rows_.size(), false}).second)
      rows_.push_back({item_id, parent_item_id, lists_.works.GetItemMpText(item_id), signed_id});
  }

  void AddIncludedParts(const LtTmpItem& work, int signed_id) {
    for (const InclTmpItem& part : lists_.inclusions.OfWork(work.work_id)) {
      const bool counts = selection_ == PartSelection::kSpareParts
                              ? part.md_spare_part
                              : part.essential_part || (signed_id < 0 && part.md_spare_part);
      if (part.kor_id == kPartItemKorId && counts) AddIfNew(part.item_id, work.item_id, signed_id);
    }
  }

  // The rows carry the repair's positive id, so under kEssential an excluded work adds no part
  // that is merely a spare part. Its own part goes through AddIfNew, which lets a listed work that
  // renews the item still take over.
  void AddPartsOfExcludedWorks(const LtTmpItem& repair) {
    const Walk walk = {.body_id = body_id_, .qualifier_id = repair.qualifier_id};
    for (const ExclSelectionItem& excluded :
         CTbExclSelection::Select(lists_, walk, repair.work_id)) {
      const LtTmpItem& work = *excluded.work;
      if (excluded.essential_part) AddIfNew(work.item_id, work.item_id, repair.work_id);
      AddIncludedParts(work, repair.work_id);
    }
  }

  const LtLists& lists_;
  const int body_id_;
  const PartSelection selection_;
  std::vector<PartItemMpRow> rows_;
  std::unordered_map<int, Found> found_;
};

}  // namespace

CTbPartItemMp CTbPartItemMp::Build(const LtLists& lists, int body_id, std::span<const int> work_ids,
                                   PartSelection selection) {
  PartItemCollector collector(lists, body_id, selection);
  // The order of the ids matters, because an included item is credited to the first work that
  // brings it.
  for (const int work_id : work_ids) collector.AddWork(work_id);
  CTbPartItemMp items;
  items.rows_ = collector.Take();
  return items;
}

CTbPartItemMp CTbPartItemMp::FillAll(const PartScope& scope, std::span<const int> work_ids,
                                     PartSelection selection, bool service_positions) {
  const LtScope works = {.type_id = scope.type_id,
                         .country_id = scope.country_id,
                         .language = std::string(scope.language),
                         .service_positions = service_positions};
  // With service positions, times do not decide between the variants of an excluded work.
  const double time_factor = service_positions ? 0 : 1;
  // The loaded lists are a temporary that lasts until Build has returned. That is enough, as the
  // rows own their texts.
  return Build(LoadLtLists(works, time_factor, kLists), scope.body_id, work_ids, selection);
}

}  // namespace vexa
