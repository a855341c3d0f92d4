#include "labourtime/work_times.h"

#include "core/cipher.h"
#include "labourtime/selection.h"

namespace vexa {

std::vector<const LtTmpItem*> RepairWorks(const LtLists& lists, const WorkChoice& choice) {
  std::vector<const LtTmpItem*> works;
  for (const LtTmpItem& work : lists.works.RowsOf(choice.item_kor)) {
    if (!work.only_maintenance && work.HoldsFor(choice.body_id) && choice.HasQualifierOf(work))
      works.push_back(&work);
  }
  return works;
}

void LtColumns::EndRow(RowWriter& rows, const LtTmpItem& work) const {
  if (position) rows.Fields(DecryptText(work.work_pos));
  if (item_and_kor) rows.Fields(work.item_id, work.kor_id);
  if (qualifier) rows.Fields(work.qualifier_id);
  rows.Add();
}

CTbLtLt CTbLtLt::Fill(const LtLists& lists, const WorkChoice& choice, std::string_view suffix) {
  CTbLtLt list;
  for (const LtTmpItem* work : RepairWorks(lists, choice))
    list.AddWork(lists, *work, choice.body_id, /*maintenance=*/false, suffix);
  return list;
}

void CTbLtLt::AddWork(const LtLists& lists, const LtTmpItem& work, int body_id, bool maintenance,
                      std::string_view suffix) {
  const auto excluded =
      CTbExclSelection::Select(lists, {body_id, work.qualifier_id, maintenance}, work.work_id);
  rows_.push_back({maintenance ? -work.work_id : work.work_id, excluded.AddTimesTo(work.work_time),
                   &work, MarkComposite(ItemKorText(work), work, suffix),
                   DecryptText(work.qual_text), DecryptText(work.work_pos)});
}

void CTbLtLt::Format(RowWriter& rows, const LtColumns& columns, std::string_view position) const {
  for (const LtLtItem& row : rows_) {
    if (!position.empty() && row.work_pos != position) continue;
    rows.Fields(row.work_id, Fixed{row.time}, row.item_kor_text, row.qual_text);
    columns.EndRow(rows, *row.work);
  }
}

}  // namespace vexa
