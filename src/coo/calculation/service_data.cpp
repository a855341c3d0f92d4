#include "coo/calculation/service_data.h"

#include <algorithm>

#include "coo/calculation/calculation_queries.h"
#include "coo/calculation/company_items.h"
#include "coo/calculation/result_list.h"
#include "coo/store/package_queries.h"
#include "coo/store/saved_calculation_queries.h"
#include "core/state.h"
#include "maintenance/maintenance_works.h"
#include "platform/format.h"
#include "platform/lookup.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr int kClutchItem = 127;
constexpr char kManualGearbox = 'M';
constexpr int kFlatRateIntervalId = -1;
// The order tag of a package interval whose condition names a fuel.
constexpr int kForOneFuel = 1;

COODataItem ReadService(const Row& source) {
  COODataItem row = {.item_id = source.Int(kListItem),
                     .kor_id = source.Int(kListKor),
                     .qualifier_id = source.Int(kListQualifier),
                     .sort_code = Format("1{:02}{:03}{:03}", source.Int(kListMainGroupSort),
                                         source.Int(kListSubGroupSort), source.Int(kListItemSort)),
                     .interval = ServiceInterval::Read(source, kListIntervals),
                     .deleted = source.Bool(kListDeleted),
                     .service_id = source.Int(kListServiceId),
                     .service_inclusive = source.Int(kListServiceInclusive),
                     .condition = source.Text(kListCondition),
                     .service_visit = source.Bool(kListServiceVisit),
                     .item_group_id = source.Int(kListItemGroup),
                     .item_count = source.Int(kListItemCount),
                     .deleted_by = source.Int(kListDeletedBy)};
  row.single_use = !row.interval.repeats() && row.interval.has_minimum();
  return row;
}

// Of several works the last one counts, and a row without any cannot be calculated.
void TakeWork(const CTbLtLt& works, COODataItem& row) {
  if (works.empty()) {
    row.deleted = true;
    return;
  }
  const LtLtItem& work = works[works.size() - 1];
  row.work_id = work.work_id;
  row.work_time = static_cast<float>(work.time);
  row.work_pos = work.work_pos.empty() ? "*" : work.work_pos;
  row.qual_text = work.qual_text;
  row.text = work.item_kor_text;
  if (!row.qual_text.empty()) row.text += ' ' + row.qual_text;
  if (row.is_service()) {
    row.group_kind = work.work->add_md_work ? "AdditionalSubGroup" : "ServiceSubGroup";
  } else {
    row.group_kind = "WearPartGroup";
  }
}

// The qualifier that the schedule names, else the generic one, else that of a middling time.
int SelectWearPartVariant(std::span<COODataItem* const> variants, int variant_count,
                          const CooPreparation& prepared) {
  for (const COODataItem* row : variants) {
    if (row->qualifier_id == prepared.vehicle.schedule_id ||
        (!row->qual_text.empty() && Contains(prepared.base.group_text, row->qual_text)))
      return row->qualifier_id;
  }
  if (std::ranges::count(variants, 0, &COODataItem::qualifier_id) != 0) return 0;

  const COODataItem* shortest = std::ranges::min(variants, {}, &COODataItem::work_time);
  const COODataItem* longest = std::ranges::max(variants, {}, &COODataItem::work_time);
  if (variant_count == 2) return shortest->qualifier_id;
  for (const COODataItem* row : variants) {
    if (shortest->work_time < row->work_time && row->work_time < longest->work_time)
      return row->qualifier_id;
  }
  return shortest->qualifier_id;
}

void TakeSavedInterval(const ServiceInterval& saved, COODataItem& row) {
  const bool km_differs = saved.km != row.interval.km;
  const bool months_differ = saved.months != row.interval.months;
  if (!saved.repeats() || (!km_differs && !months_differ)) return;
  row.km_changed |= km_differs;
  row.month_changed |= months_differ;
  row.company_interval_changed = false;
  row.interval = saved;
}

}  // namespace

ServiceInterval ServiceInterval::Read(const Row& row, int first_column) {
  const auto at = [&](int offset) { return row.Int(first_column + offset); };
  return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

void CTbCOOData::FillServicesForJobCompare(const CooPreparation& prepared) {
  ReadServices(prepared, {});
}

ItemGroupFactorMap CTbCOOData::FillServices(CooPreparation& prepared, const CooCustomer& customer,
                                            WearPartFilter filter, char gearbox_code) {
  ReadServices(prepared, filter);
  ChooseWearParts(prepared, gearbox_code == kGearboxOfSchedule
                                ? g_VexaData.GetIntValue(getCOOGearBoxCode(prepared.vehicle)) > 0
                                : gearbox_code != kManualGearbox);
  if (customer.skip_company) return {};
  ItemGroupFactorMap factors = ApplyCompanyItems(prepared, customer.company_id);
  ApplySavedIntervals(prepared, customer.calc_id);
  return factors;
}

void CTbCOOData::ReadServices(const CooPreparation& prepared, WearPartFilter filter) {
  const std::string& suffix = prepared.texts[CooText::kCompositeTime];
  for (const Row& source : g_VexaData.OpenSet(getCOOServiceList(prepared.vehicle, filter))) {
    COODataItem row = ReadService(source);
    const WorkChoice choice = {
        prepared.vehicle.body_id, {row.item_id, row.kor_id}, row.qualifier_id};
    if (row.is_service()) {
      TakeWork(CTbMdLt::Fill(prepared.lists, choice, suffix), row);
    } else {
      TakeWork(CTbLtLt::Fill(prepared.lists, choice, suffix), row);
    }
    Add(std::move(row));
  }
}

void CTbCOOData::ChooseWearParts(const CooPreparation& prepared, bool automatic) {
  std::optional<int> last_chosen;
  for (COODataItem& row : rows_) {
    if (automatic && row.item_id == kClutchItem) row.deleted = true;
    if (row.is_service() || row.deleted || row.item_count <= 1 || last_chosen == row.item_id)
      continue;
    last_chosen = row.item_id;
    const int kept = SelectWearPartVariant(RowsOf(row.item_id), row.item_count, prepared);
    for (COODataItem* variant : RowsOf(row.item_id)) {
      if (variant->qualifier_id != kept) variant->deleted = true;
    }
  }
}

ItemGroupFactorMap CTbCOOData::ApplyCompanyItems(const CooPreparation& prepared, int company_id) {
  const CTbCOOGlobalItem items(company_id, prepared.base.make_id, prepared.base.range_id,
                               prepared.vehicle.type_id);
  for (COODataItem& row : rows_) {
    if (row.is_service() || row.item_group_id == 0) continue;
    const COOGlobalItemRow* item = items.Find(row.item_group_id);
    if (!item) continue;
    if (item->deleted) {
      row.deleted = true;
      UnmarkByItem(row.item_id);
    }
    if (item->km_interval != 0 || item->month_interval != 0) {
      row.company_interval_changed =
          item->km_interval != row.interval.km || item->month_interval != row.interval.months;
      row.interval.km = item->km_interval;
      row.interval.months = item->month_interval;
    }
    row.weighting = item->weighting;
  }
  return items.ReadItemFactors();
}

// Brings back the wear parts that the item had displaced.
void CTbCOOData::UnmarkByItem(int item_id) {
  for (COODataItem& row : rows_) {
    if (row.deleted_by == item_id) row.deleted = false;
  }
}

void CTbCOOData::ApplySavedIntervals(CooPreparation& prepared, int calc_id) {
  enum { kWork, kItem, kKor, kIntervals, kTime = kIntervals + 6, kDeleted };
  for (const Row& saved : g_VexaData.OpenSet(Get_COO_CalcIntervall_Query(calc_id), Source::kCoo)) {
    const auto variants = RowsOf(saved.Int(kItem));
    const auto found = std::ranges::find_if(variants, [&](const COODataItem* row) {
      return row->work_id == saved.Int(kWork) && row->kor_id == saved.Int(kKor);
    });
    if (found == variants.end()) continue;

    COODataItem& row = **found;
    row.deleted = saved.Bool(kDeleted);
    for (COODataItem* other : variants) {
      if (!row.deleted && other->kor_id == row.kor_id && other->work_id != row.work_id)
        other->deleted = true;
    }
    TakeSavedInterval(ServiceInterval::Read(saved, kIntervals), row);
    if (const float time = saved.Float(kTime); time != 0 && time != row.work_time) {
      row.work_time = time;
      row.time_changed = true;
      prepared.lists.works.OverrideWorkTimes(row.work_id, time);
    }
  }
}

void CTbCOOData::FillPartIntervals(int package_id, int fuel_id) {
  enum { kId, kIntervals, kText = kIntervals + 6, kPrice, kAddition, kCondition, kTag, kSingleUse };
  for (const Row& row : g_VexaData.OpenSet(Get_COO_Pa_Intervall_Query(package_id), Source::kCoo)) {
    AddPackageRow(
        {.item_id = -row.Int(kId),
         .kor_id = kPackageIntervalKorId,
         .text = row.Text(kText),
         .interval = ServiceInterval::Read(row, kIntervals),
         .single_use = row.Bool(kSingleUse),
         .deleted = row.Int(kTag) == kForOneFuel && row.Text(kCondition) != IntToString(fuel_id),
         .interval_id = row.Int(kId),
         .price = row.Float(kAddition) == 0 ? row.Float(kPrice) : 0,
         .addition = row.Float(kAddition),
         .time_changed = true});
  }
}

void CTbCOOData::FillServiceFlat(int calc_id, std::string_view text) {
  enum { kIntervals, kPrice = kIntervals + 6, kSingleUse };
  const RecordSet saved = g_VexaData.OpenSet(Get_COO_Calc_ServiceFlat_Query(calc_id), Source::kCoo);
  if (saved.empty()) return;
  AddPackageRow({.item_id = kFlatRateItem,
                 .kor_id = kFlatRateKorId,
                 .text = std::string(text),
                 .interval = ServiceInterval::Read(saved[0], kIntervals),
                 .single_use = saved[0].Bool(kSingleUse),
                 .interval_id = kFlatRateIntervalId,
                 .price = saved[0].Float(kPrice)});
  for (COODataItem& row : rows_) row.deleted |= row.is_service();
}

void CTbCOOData::ScaleServiceKm(float factor) {
  const auto rounded = static_cast<float>(ToDouble(Format("{:.4f}", factor)));
  for (COODataItem& row : rows_) {
    if (!row.is_service()) continue;
    for (int* km : {&row.interval.km, &row.interval.km_minimum})
      *km = Truncate(static_cast<float>(*km) * rounded);
  }
}

void CTbCOOData::RemoveDeletedRows() {
  CTbCOOData kept;
  for (COODataItem& row : rows_) {
    if (!row.deleted) kept.Add(std::move(row));
  }
  *this = std::move(kept);
}

void CTbCOOData::Add(COODataItem row) {
  COODataItem& added = rows_.emplace_back(std::move(row));
  by_work_.try_emplace(added.work_id, &added);
  by_interval_.try_emplace(added.interval_id, &added);
  by_service_.try_emplace(added.service_id, &added);
  by_item_[added.item_id].push_back(&added);
}

void CTbCOOData::AddPackageRow(COODataItem row) {
  row.sort_code = Format("2{:08}", rows_.size() + 1);
  row.km_changed = row.month_changed = true;
  Add(std::move(row));
}

const COODataItem* CTbCOOData::FindByWorkId(int work_id) const {
  return ValueOr(by_work_, work_id, nullptr);
}

const COODataItem* CTbCOOData::FindByIntervallId(int interval_id) const {
  return ValueOr(by_interval_, interval_id, nullptr);
}

const COODataItem* CTbCOOData::FindByServiceId(int service_id) const {
  return ValueOr(by_service_, service_id, nullptr);
}

const COODataItem* CTbCOOData::FindByItemMpId(int item_id) const {
  return RowsOf(item_id).empty() ? nullptr : RowsOf(item_id).front();
}

std::span<COODataItem* const> CTbCOOData::RowsOf(int item_id) const {
  return ValuesOf(by_item_, item_id);
}

}  // namespace vexa
