/*
 * Holds the lines of a cost result, finds them again by work or part, and writes them as text.
 * Lines come in with a count and a unit price, RoundAll or ConvertCurrency works out the totals,
 * and the writers print what is stored, so totals have to be worked out before. The lookup maps
 * hold addresses of rows, which must therefore stay in place while lines are added.
 */
#include "coo/calculation/result_list.h"

#include "dataaccess/exception.h"
#include "parts/rounding.h"
#include "platform/lookup.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Rounding the factors first makes the total agree with the figures shown: a count of 1.234 at
// 10.006 becomes 1.23 at 10.01, which gives 12.31 for one unit per count.
void RoundFactors(COOCalcResultItem& row) {
  row.unit_price = RoundToCents(row.unit_price);
  row.count = RoundToCents(row.count);
  row.quantity_per_count = RoundToCents(row.quantity_per_count);
}

// Labour is charged by the hours that were summed, and everything else by its count.
void WorkOutTotal(COOCalcResultItem& row, bool by_count) {
  if (by_count) row.quantity = RoundToCents(row.quantity_per_count * row.count);
  row.total = RoundToCents(row.quantity * row.unit_price);
}

void WriteCommonFields(const COOCalcResultItem& row, int total_decimals, RowWriter& out) {
  out.Fields(row.label, Fixed{row.quantity}, row.factor_text, Fixed{row.total, total_decimals},
             Fixed{row.count}, Fixed{row.unit_price}, static_cast<int>(row.group),
             static_cast<int>(row.sub_kind), row.detail, Fixed{row.quantity_per_count},
             row.position, row.remark, row.item_id, row.kor_id);
}

}  // namespace

float RoundToCents(float amount) { return RoundToDecimals(amount, 2); }

float CostPerUnit(float amount, double span) {
  // An empty span yields 0 instead of a division by zero.
  return span == 0 ? 0 : amount / static_cast<float>(span);
}

COOCalcResultItem& CTbCOOCalcResult::AddLabour(COOCalcResultItem row) {
  // Labour goes to the front, so the line added last stands first, ahead of parts and other rows.
  COOCalcResultItem& added = rows_.emplace_front(std::move(row));
  works_[{added.work_id, added.item_id, added.kor_id}] = &added;
  // A later labour line for the same work replaces the earlier one in the lookup, though both stay
  // in the list.
  labour_[added.work_id] = &added;
  return added;
}

COOCalcResultItem& CTbCOOCalcResult::AddPackageInterval(COOCalcResultItem row) {
  COOCalcResultItem& added = AddRow(std::move(row));
  // An entry that is already there keeps its place. The line is not entered in `labour_`, so
  // FindByWorkId does not return it.
  works_.try_emplace({added.work_id, added.item_id, added.kor_id}, &added);
  return added;
}

COOCalcResultItem& CTbCOOCalcResult::AddPart(COOCalcResultItem row) {
  COOCalcResultItem& added = AddRow(std::move(row));
  parts_.try_emplace({added.item_id, added.group}, &added);
  return added;
}

// A row added directly is in no lookup map and cannot be found again by work or part.
COOCalcResultItem& CTbCOOCalcResult::AddRow(COOCalcResultItem row) {
  return rows_.emplace_back(std::move(row));
}

COOCalcResultItem* CTbCOOCalcResult::FindWork(int work_id, int item_id, int kor_id) {
  return ValueOr(works_, {work_id, item_id, kor_id}, nullptr);
}

const COOCalcResultItem* CTbCOOCalcResult::FindByWorkId(int work_id) const {
  return ValueOr(labour_, work_id, nullptr);
}

COOCalcResultItem* CTbCOOCalcResult::FindPart(int item_id, CostGroup group) {
  return ValueOr(parts_, {item_id, group}, nullptr);
}

void CTbCOOCalcResult::RoundAll() {
  for (COOCalcResultItem& row : rows_) {
    RoundFactors(row);
    WorkOutTotal(row, row.sub_kind != CostKind::kLabour);
  }
}

void CTbCOOCalcResult::ConvertCurrency(float exchange_factor, std::string_view note) {
  for (COOCalcResultItem& row : rows_) {
    row.label = ReplaceAll(row.label, note, "");
    RoundFactors(row);
    row.unit_price = RoundToCents(row.unit_price * exchange_factor);
    if (row.group == CostGroup::kAdditions) {
      // A share of the costs can only be priced once they are summed.
      if (row.unit_price != 0 && row.percent == 0) WorkOutTotal(row, /*by_count=*/true);
    } else {
      // A flat rate is labour too, but has to be charged by its count, not by summed hours.
      WorkOutTotal(row, row.sub_kind != CostKind::kLabour || row.kor_id == kFlatRateKorId);
    }
  }
}

std::string CTbCOOCalcResult::FullText() const {
  RowWriter out;
  for (const COOCalcResultItem& row : rows_) {
    if (row.label.empty()) continue;
    // A cost per kilometre is often below a cent, so two decimals would turn 0.0834 into 0.08.
    WriteCommonFields(row, row.position == kCostPerKmPosition ? 4 : 2, out);
    out.Add(static_cast<int>(row.style), row.company_interval_changed, row.interval_changed,
            row.time_changed, row.fuel_price_set, row.price_changed, row.part_nr, "",
            row.part_price_source, row.code);
  }
  return out.Take();
}

std::string CTbCOOCalcResult::ShortText() const {
  RowWriter out;
  for (const COOCalcResultItem& row : rows_) {
    if (row.label.empty()) continue;
    WriteCommonFields(row, 2, out);
    out.Add();
  }
  return out.Take();
}

}  // namespace vexa
