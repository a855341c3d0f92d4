#include "labourtime/work_table.h"

#include <algorithm>

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {

std::vector<ItemKor> ReadItemKors(const Sql& query) {
  std::vector<ItemKor> pairs;
  for (const Row& row : g_VexaData.OpenSet(query)) pairs.push_back({row.Int(0), row.Int(1)});
  return pairs;
}

LtExcludedWorks FillLtExcludesWorks(int type_id, int country_id) {
  LtExcludedWorks works;
  for (const Row& row : g_VexaData.OpenSet(FillLtExcludesWorksQuery(type_id, country_id)))
    works.insert({{row.Int(2), row.Int(3)}, {row.Bool(1), row.Int(4)}});
  return works;
}

CTbLtTmp CTbLtTmp::Fill(const LtScope& scope, double time_factor) {
  const RecordSet set = g_VexaData.OpenSet(FillTbLtTmpQuery(scope));
  CTbLtTmp table;
  table.rows_.reserve(set.size());
  for (const Row& row : set) {
    table.rows_.push_back({row.Int(0), row.Bool(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5),
                           row.Double(6) * time_factor, row.Bool(7), row.Bool(8), row.Text(9),
                           row.Text(10), row.Text(11), row.Text(12)});
  }
  table.by_work_ = table.IndexBy(&LtTmpItem::work_id);
  table.by_kor_ = table.IndexBy(&LtTmpItem::kor_id);
  table.by_qualifier_ = table.IndexBy(&LtTmpItem::qualifier_id);
  return table;
}

CTbLtTmp::Index CTbLtTmp::IndexBy(int LtTmpItem::*field) const {
  Index index;
  index.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) index.emplace_back(rows_[i].*field, i);
  std::ranges::sort(index);
  return index;
}

const LtTmpItem* CTbLtTmp::First(const Index& index, int value) const {
  const auto entry = std::ranges::lower_bound(index, value, {}, &Index::value_type::first);
  return entry != index.end() && entry->first == value ? &rows_[entry->second] : nullptr;
}

std::span<const LtTmpItem> CTbLtTmp::RowsOf(ItemKor item_kor) const {
  return std::ranges::equal_range(rows_, item_kor, {}, &LtTmpItem::item_kor);
}

std::span<const LtTmpItem> CTbLtTmp::RowsOfItem(int item_id) const {
  return std::ranges::equal_range(rows_, item_id, {}, &LtTmpItem::item_id);
}

const LtTmpItem* CTbLtTmp::FindWork(int work_id) const { return First(by_work_, work_id); }

CTbLtTmp::Variant CTbLtTmp::FindWorkId(ItemKor item_kor, int qualifier_id) const {
  for (const LtTmpItem& work : RowsOf(item_kor)) {
    if (work.qualifier_id == qualifier_id || work.qualifier_id == 0)
      return {work.work_id, work.qualifier_id};
  }
  return {};
}

int CTbLtTmp::GetQualColIdOfWork(int work_id) const {
  const LtTmpItem* work = FindWork(work_id);
  return work ? work->qualifier_id : -1;
}

std::string CTbLtTmp::GetItemMpText(int item_id) const {
  const std::span works = RowsOfItem(item_id);
  return works.empty() ? "" : DecryptText(works.front().item_text);
}

std::string CTbLtTmp::GetKorText(int kor_id) const {
  const LtTmpItem* work = First(by_kor_, kor_id);
  return work ? DecryptText(work->kor_text) : "";
}

std::string CTbLtTmp::GetKorTextOptional(int kor_id, bool skip_silent_kor) const {
  return skip_silent_kor && kor_id == kSilentKorId ? "" : GetKorText(kor_id);
}

std::string CTbLtTmp::GetItemKorText(ItemKor item_kor) const {
  const std::span works = RowsOf(item_kor);
  return works.empty() ? "" : ItemKorText(works.front());
}

std::string CTbLtTmp::GetQualText(int qualifier_id, bool with_zero) const {
  if (qualifier_id == 0 && !with_zero) return "";
  const LtTmpItem* work = First(by_qualifier_, qualifier_id);
  return work ? DecryptText(work->qual_text) : "";
}

std::vector<const LtTmpItem*> CTbLtTmp::CopyItemRows(ItemKor item_kor, int body_id,
                                                     const LtExcludedWorks& excluded) const {
  return ServiceRows(item_kor, body_id, excluded);
}

std::vector<const LtTmpItem*> CTbLtTmp::CopyItemRowsAnyBody(ItemKor item_kor,
                                                            const LtExcludedWorks& excluded) const {
  return ServiceRows(item_kor, std::nullopt, excluded);
}

std::vector<const LtTmpItem*> CTbLtTmp::ServiceRows(ItemKor item_kor, std::optional<int> body_id,
                                                    const LtExcludedWorks& excluded) const {
  std::vector<const LtTmpItem*> maintenance_only, ordinary;
  for (const LtTmpItem& work : RowsOf(item_kor)) {
    if (!body_id || work.HoldsFor(*body_id))
      (work.only_maintenance ? maintenance_only : ordinary).push_back(&work);
  }
  if (!maintenance_only.empty()) return maintenance_only;

  for (auto [entry, end] = excluded.equal_range(item_kor); entry != end; ++entry) {
    const LtExcludedWorkItem& work = entry->second;
    if (work.only_maintenance && (!body_id || work.body_id == *body_id)) return {};
  }
  return ordinary;
}

void CTbLtTmp::OverrideWorkTimes(int work_id, float time) {
  if (work_id == 0) return;
  for (const auto& entry :
       std::ranges::equal_range(by_work_, AbsoluteId(work_id), {}, &Index::value_type::first))
    rows_[entry.second].work_time = time;
}

std::string ItemKorText(const LtTmpItem& work) {
  return DecryptText(work.item_text) + " " + DecryptText(work.kor_text);
}

std::string MarkComposite(std::string text, const LtTmpItem& work, std::string_view suffix) {
  if (work.composite_time) Append(text, " ({})", suffix);
  return text;
}

}  // namespace vexa
