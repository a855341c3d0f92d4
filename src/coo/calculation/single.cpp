#include <algorithm>
#include <cstdint>

#include "coo/calculation/calculations.h"
#include "core/state.h"
#include "parts/rounding.h"
#include "platform/format.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

// The labour and the parts stage take a step for each of the N months, and the rest takes seven.
class SingleProgress : public StageObserver {
 public:
  SingleProgress(const Progress& progress, const CooPeriod& period)
      : progress_(progress), end_km_(period.end_km), months_(std::max(period.end_month, 0)) {
    progress_.Start(Truncate(2 * months_ + 7));
  }

  void ServicesRead() { MoveTo(1); }
  void Done() { MoveTo(2 * months_ + 7); }

  void Reached(Stage stage, int km) override {
    MoveTo((stage == Stage::kLabour ? 2 : months_ + 3) + MonthOf(km));
  }

  void Finished(Stage stage) override {
    if (stage == Stage::kIntervals) MoveTo(2);
    if (stage == Stage::kPartPrices) MoveTo(months_ + 3);
    if (stage == Stage::kTyrePrices) MoveTo(2 * months_ + 4);
    if (stage == Stage::kParts) MoveTo(2 * months_ + 5);
    if (stage == Stage::kCurrency) MoveTo(2 * months_ + 6);
  }

 private:
  // At most N, so that no position beyond the period makes the run look finished.
  double MonthOf(int km) const {
    const int km_per_month = months_ == 0 ? 0 : Truncate(end_km_ / months_);
    if (km_per_month == 0) return months_;
    const float month = static_cast<float>(km) / static_cast<float>(km_per_month);
    return std::clamp<double>(RoundToDecimals(month, 0), 0, months_);
  }

  void MoveTo(double position) {
    if (position > position_) progress_.MoveTo(Truncate(position_ = position));
  }

  const Progress& progress_;
  const int end_km_;
  const double months_;  // So that twice any int fits.
  double position_ = 0;
};

// Every thread draws the same sequence of numbers from 0 to 32767.
int Draw() {
  thread_local uint32_t state = 1;
  state = state * 214013 + 2531011;
  return static_cast<int>(state >> 16 & 0x7FFF);
}

std::string NextToken() {
  const int first = Draw();
  const int second = Draw();
  return Format("{}{}", Draw(), first * second);
}

COOCalcResultItem SummaryRow(const CooContext& context, const CooPoint& point,
                             const Exchange& exchange) {
  const CooVehicle& vehicle = context.request.vehicle;
  const CooPeriod& period = point.period;
  const std::string type = g_VexaData.GetSingleValue(
      GetVtShortTypeTextEx(vehicle.type_id, vehicle.country_id, vehicle.language));
  return {.label = Format(
              "{} / {} | {} / {} | {}", period.start_km, period.start_month, period.end_km,
              period.end_month,
              context.request.core ? "" : context.prepared.texts[CooText::kOverlapsNotDeducted]),
          .factor_text = Format("{};{};{};{};{}", type,
                                GetQualifierText(vehicle.schedule_id, vehicle.language, true),
                                GetQualifierText(vehicle.body_id, vehicle.language, true),
                                exchange.country_name, exchange.currency),
          .remark = Format("{}|{}", point.positions.size(), NextToken()),
          .style = LineStyle::kHeader,
          .kor_id = kLayoutKorId};
}

}  // namespace

std::string CalculateSingle(const CooRequest& request, const CooPeriod& period,
                            std::optional<float> wage, int target_country_id,
                            const Progress& progress) {
  SingleProgress plan(progress, period);
  if (period.end_km == 0 || period.end_month == 0)
    throw CVexaException(VEXA_BAD_CALCULATION_RANGE, "the period has no end");

  CooContext context(request);
  context.ApplyPackage();
  if (!request.customer.skip_company) {
    context.wage = wage.value_or(context.wage);
    context.wage_given = wage || context.package.wage;
  }
  context.data.RemoveDeletedRows();
  plan.ServicesRead();

  CooPoint point = CalculatePoint(context, period, plan);
  const Exchange exchange = ReadExchange(request.vehicle, target_country_id, request.customer);
  BillPoint(context, exchange, point, plan);
  point.result.AddRow(SummaryRow(context, point, exchange));
  std::string text = point.result.FullText();
  plan.Done();
  return text;
}

}  // namespace vexa
