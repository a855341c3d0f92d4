#include "labourtime/exclusions.h"

#include <algorithm>
#include <unordered_set>

#include "core/cipher.h"
#include "labourtime/selection.h"
#include "platform/text.h"

namespace vexa {

void ExclusionWriter::Format(const RowList<LtExclusiveItem>& list) {
  for (const LtExclusiveItem& row : list) {
    if (form_.only_work && AbsoluteId(row.work_id) != AbsoluteId(*form_.only_work)) continue;
    if (form_.of_body && !row.work->HoldsFor(*form_.of_body)) continue;
    if (form_.pairs_once && !written_.emplace(row.work_id, row.excl_work_id).second) continue;
    if (!form_.only_work) rows_.Fields(row.work_id);
    rows_.Fields(row.excl_work_id, Fixed{row.work->work_time}, row.text, "");
    form_.columns.EndRow(rows_, *row.work);
  }
}

std::string ExcludedWorkText(const LtLists& lists, const LtTmpItem& work, bool essential_part,
                             int part_kor_id) {
  if (essential_part || work.kor_id != kPartItemKorId)
    return lists.works.GetItemKorText(work.item_kor());
  return lists.works.GetItemMpText(work.item_id) + " " + lists.works.GetKorText(part_kor_id);
}

CTbLtLtExclusive CTbLtLtExclusive::Fill(const LtLists& lists, const WorkChoice& choice,
                                        std::string_view suffix) {
  CTbLtLtExclusive list;
  for (const LtTmpItem* asked : RepairWorks(lists, choice)) {
    const auto add = [&](const LtTmpItem& work, std::string text) {
      list.rows_.push_back(
          {asked->work_id, work.work_id, &work, MarkComposite(std::move(text), work, suffix)});
    };
    const auto excluded =
        CTbExclSelection::Select(lists, {choice.body_id, asked->qualifier_id}, asked->work_id);
    if (!excluded.empty()) add(*asked, ItemKorText(*asked));
    for (const ExclSelectionItem& row : excluded)
      add(*row.work, ExcludedWorkText(lists, *row.work, row.essential_part, kRefitKorId));
  }
  return list;
}

CTbExclQualifierSelection CTbExclQualifierSelection::Build(const LtLists& lists, int body_id,
                                                           int work_id, bool maintenance,
                                                           const QualifierTexts& texts) {
  CTbExclQualifierSelection selection;
  std::unordered_set<int> listed;
  for (const ExclTmpItem& exclusion : lists.exclusions.OfWork(work_id)) {
    if (!exclusion.is_excl_qualifier) continue;
    const std::span variants = lists.works.RowsOf(exclusion.item_kor());
    const bool only_maintenance =
        maintenance && std::ranges::any_of(variants, &LtTmpItem::only_maintenance);
    for (const LtTmpItem& work : variants) {
      if (work.only_maintenance != only_maintenance) continue;
      if (body_id != 0 && work.body_id != body_id) continue;
      if (!listed.insert(work.work_id).second) continue;
      std::string text(texts.base);
      if (work.qualifier_id != 0) text += " " + DecryptText(work.qual_text);
      selection.rows_.push_back(
          {work_id, work.work_id, &work, MarkComposite(std::move(text), work, texts.suffix)});
    }
  }
  return selection;
}

CTbLtLtExclusiveQualifier CTbLtLtExclusiveQualifier::Fill(const LtLists& lists,
                                                          const WorkChoice& choice,
                                                          const QualifierTexts& texts) {
  CTbLtLtExclusiveQualifier list;
  std::unordered_set<int> listed;
  for (const LtTmpItem* asked : RepairWorks(lists, choice)) {
    for (const LtExclusiveItem& row : CTbExclQualifierSelection::Build(
             lists, choice.body_id, asked->work_id, /*maintenance=*/false, texts)) {
      if (listed.insert(row.excl_work_id).second) list.rows_.push_back(row);
    }
  }
  return list;
}

}  // namespace vexa
