/*
 * Lists maintenance work and when it falls due, leaving prices out. Both entry points stop at a
 * period without an end, fill the service rows, work out the intervals over them and write rows
 * from the outcome. FormatWorkSteps gives one row for each service that falls due, FormatDueWorks
 * one for each work at each mileage. Changes to the rows have to come before CalcCooIntervals,
 * which works from them.
 */
#include "coo/calculation/work_steps.h"

#include <cstdint>

#include "coo/calculation/intervals.h"
#include "coo/calculation/preparation.h"
#include "coo/calculation/service_data.h"
#include "coo/calculation/tyre_items.h"
#include "coo/store/package_queries.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Both ends serve as divisors in MonthAt, so a 0 in either must be turned away before any rows are
// written.
bool HasNoEnd(const CooPeriod& period) { return period.end_km == 0 || period.end_month == 0; }

std::string_view GroupKindOf(const COODataItem& row) {
  // The view may point into the row, so the row has to outlive it.
  return IsTyreItem(row.item_id) ? std::string_view("TyreInfo") : row.group_kind;
}

// A package may stretch the kilometres between services by a percentage.
void ApplyIntervalAddition(int package_id, const CooBaseData& base, CTbCOOData& data) {
  const std::string addition = g_VexaData.GetSingleValue(
      Get_COO_Pa_Ma_IntAddition_Query(package_id, base.make_id, base.range_id), Source::kCoo);
  // An addition of 10 scales the kilometres by (10 + 100) / 100 = 1.1. An empty value leaves them
  // as they are.
  if (!addition.empty()) data.ScaleServiceKm(static_cast<float>((ToDouble(addition) + 100) / 100));
}

void AddWorkStep(const COODataItem& row, const CooTexts& texts, RowWriter& rows) {
  std::string text = row.text;
  // A weighting of 0.8 adds "80.00 %" to the text; the usual weighting of 1 adds nothing.
  if (row.weighting != 1)
    Append(text, "; {}: {:.2f} %", texts[CooText::kWeighting], row.weighting * 100);
  // The amount and the interpolated part are added before weighting: 3 and 0.5 at a weighting of
  // 0.8 give 2.8 occurrences, and a work time of 1.5 then gives 4.2 in total.
  const float occurrences = (static_cast<float>(row.amount) + row.interpol) * row.weighting;
  const ServiceInterval& interval = row.interval;
  rows.Add(row.work_pos, text, interval.km, interval.months, interval.km_minimum,
           interval.month_minimum, interval.km_maximum, interval.month_maximum, Fixed{occurrences},
           Fixed{row.work_time}, Fixed{occurrences * row.work_time}, GroupKindOf(row), row.work_id,
           "", row.km_changed, row.month_changed, row.time_changed, row.item_id, row.kor_id,
           row.company_interval_changed, row.deleted);
}

// By whole kilometres a month, unless the vehicle does less than one.
int MonthAt(int km, const CooPeriod& period) {
  // A period of 120000 km in 48 months makes 2500 km a month, so 30000 km falls in month 12. For
  // 20 km in 48 months the division gives 0, and 10 km falls in month 10 * 48 / 20 = 24. The
  // 64-bit product cannot overflow.
  const int64_t km_per_month = int64_t{period.end_km} / period.end_month;
  return static_cast<int>(km_per_month != 0 ? km / km_per_month
                                            : int64_t{km} * period.end_month / period.end_km);
}

}  // namespace

std::string FormatWorkSteps(const CooVehicle& vehicle, const CooCustomer& customer,
                            const CooPeriod& period) {
  if (HasNoEnd(period)) return "";
  CooPreparation prepared(vehicle, kWithCountryExcluded);
  CTbCOOData data;
  data.FillServices(prepared, customer, {});
  // The stretch comes before the intervals are worked out, so the due services follow the longer
  // distances.
  if (!customer.skip_company) ApplyIntervalAddition(customer.package_id, prepared.base, data);
  CalcCooIntervals(period, data);

  RowWriter rows;
  for (const COODataItem& row : data.rows()) {
    if (row.interval.falls_due()) AddWorkStep(row, prepared.texts, rows);
  }
  return rows.Take();
}

std::string FormatDueWorks(const CooVehicle& vehicle, WearPartFilter filter,
                           const CooPeriod& period, DueWorks wanted) {
  if (HasNoEnd(period)) return "";
  CooPreparation prepared(vehicle, kWithCountryExcluded);
  CTbCOOData data;
  // Company settings are skipped, so no customer's changes enter the plan.
  data.FillServices(prepared, {.skip_company = true}, filter);
  if (wanted == DueWorks::kAll) {
    // Clearing the mark before the intervals are worked out lets displaced rows take part in them.
    for (COODataItem& row : data.rows()) row.deleted = false;
  }

  RowWriter rows;
  for (const auto& [km, position] : CalcCooIntervals(period, data)) {
    for (const int work_id : position.works) {
      // The lookup result is used without a check, so a position may only name works that have a
      // row in data.
      const COODataItem& row = *data.FindByWorkId(work_id);
      rows.Fields(km, MonthAt(km, period), work_id, GroupKindOf(row));
      // The extra columns come after the common ones, so the first four keep their places for
      // either kind. The empty Add then closes the row.
      if (wanted == DueWorks::kAll) rows.Fields(row.item_id, row.kor_id, row.qualifier_id);
      rows.Add();
    }
  }
  return rows.Take();
}

}  // namespace vexa
