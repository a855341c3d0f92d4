/*
 * Fills three lists for a service: the works of the chosen item, the works they exclude, and their
 * exclusion qualifiers. Each starts from ServiceWorks and leaves the times or exclusions to the
 * labour time classes, which it calls in maintenance mode.
 */
#include "maintenance/maintenance_works.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "labourtime/selection.h"

namespace vexa {
namespace {

// The lookup takes item, body and excluded countries into account; the qualifier is checked
// afterwards, so the result may be empty.
std::vector<const LtTmpItem*> ServiceWorks(const LtLists& lists, const WorkChoice& choice) {
  std::vector works =
      lists.works.CopyItemRows(choice.item_kor, choice.body_id, lists.country_excluded);
  std::erase_if(works, [&](const LtTmpItem* work) { return !choice.HasQualifierOf(*work); });
  return works;
}

}  // namespace

CTbMdLt CTbMdLt::Fill(const LtLists& lists, const WorkChoice& choice, std::string_view suffix) {
  CTbMdLt list;
  for (const LtTmpItem* work : ServiceWorks(lists, choice))
    list.AddWork(lists, *work, choice.body_id, /*maintenance=*/true, suffix);
  return list;
}

CTbMdLtExclusive CTbMdLtExclusive::Fill(const LtLists& lists, const WorkChoice& choice,
                                        std::string_view suffix) {
  CTbMdLtExclusive list;
  for (const LtTmpItem* asked : ServiceWorks(lists, choice)) {
    const auto add = [&](const LtTmpItem& work, std::string text) {
      // Both ids are negated: work 12 that excludes 7 gives the row -12, -7, and its own closing
      // row is -12, -12. The row holds a pointer to the work, which must outlive the list.
      list.rows_.push_back({-asked->work_id, -work.work_id, &work, std::move(text)});
    };
    const Walk walk{choice.body_id, asked->qualifier_id, /*maintenance=*/true};
    const auto excluded = CTbExclSelection::Select(lists, walk, asked->work_id);
    // A work that excludes nothing gets no row at all, not even its own.
    if (excluded.empty()) continue;
    for (const ExclSelectionItem& row : excluded)
      add(*row.work, ExcludedWorkText(lists, *row.work, row.essential_part, kPartItemKorId));
    // For the silent KorID the name is the item text alone.
    std::string name =
        asked->kor_id == kSilentKorId ? DecryptText(asked->item_text) : ItemKorText(*asked);
    add(*asked, MarkComposite(std::move(name), *asked, suffix));
  }
  return list;
}

CTbMdLtExclusiveQualifier CTbMdLtExclusiveQualifier::Fill(const LtLists& lists,
                                                          const WorkChoice& choice,
                                                          const QualifierTexts& texts) {
  CTbMdLtExclusiveQualifier list;
  for (const LtTmpItem* asked : ServiceWorks(lists, choice)) {
    for (const LtExclusiveItem& row : CTbExclQualifierSelection::Build(
             lists, choice.body_id, asked->work_id, /*maintenance=*/true, texts))
      list.rows_.push_back({-row.work_id, row.excl_work_id, row.work, row.text});
  }
  return list;
}

}  // namespace vexa
