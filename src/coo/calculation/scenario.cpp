#include <cstdint>

#include "coo/calculation/calculations.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "platform/format.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

// Three steps of setting up, five for each cell, and one at the end.
class ScenarioProgress : public StageObserver {
 public:
  ScenarioProgress(const Progress& progress, const CooGrid& grid) : progress_(progress) {
    const double steps = 4.0 + 1.0 * kStepsPerCell * grid.km.count() * grid.months.count();
    if (steps > INT_MAX) throw CVexaException(VEXA_BAD_CALCULATION_RANGE, "the table is too large");
    progress_.Start(Truncate(steps));
  }

  void Advance(int steps = 1) { progress_.MoveTo(position_ += steps); }
  void SkipCell() { Advance(kStepsPerCell); }

  void Finished(Stage stage) override {
    if (stage != Stage::kPartPrices && stage != Stage::kTyrePrices) Advance();
  }

 private:
  static constexpr int kStepsPerCell = 5;

  const Progress& progress_;
  int position_ = 0;
};

void WriteHead(const CooContext& context, const GridAxis& months, const Exchange& exchange,
               RowWriter& table) {
  const CooVehicle& vehicle = context.request.vehicle;
  const CooTexts& texts = context.prepared.texts;
  table.Fields("KM / p.a. // " + texts[CooText::kMonth]);
  for (int column = 0; column < months.count(); ++column) table.Fields((column + 1) * months.step);
  table.Add();

  const std::string type = g_VexaData.GetSingleValue(
      GetVtShortTypeTextEx(vehicle.type_id, vehicle.country_id, vehicle.language));
  table.Fields(Format("{} {}|{}|{} / {}", type,
                      GetQualifierText(vehicle.schedule_id, vehicle.language, true),
                      exchange.country_name, exchange.currency, texts[CooText::kMonths]));
  for (int column = 0; column < months.count(); ++column) table.Fields("");
  table.Add();
}

std::string CalculateCell(CooContext& context, const CooPeriod& period, const Exchange& exchange,
                          StageObserver& observer) {
  CooPoint point = CalculatePoint(context, period, observer);
  const float total = BillPoint(context, exchange, point, observer);
  return Format("{:.2f}|{}", CostPerUnit(total, period.km_span()), point.result.ShortText());
}

}  // namespace

std::string CalculateScenario(const CooRequest& request, const CooGrid& grid, bool interpolate,
                              int target_country_id, const Progress& progress) {
  if (grid.km.step <= 0 || grid.km.maximum <= 0 || grid.months.step <= 0 ||
      grid.months.maximum <= 0)
    throw CVexaException(VEXA_BAD_CALCULATION_RANGE, "a step or maximum is not above 0");
  ScenarioProgress plan(progress, grid);

  CooContext context(request);
  plan.Advance();
  context.PriceAllParts();
  plan.Advance();
  context.ApplyPackage();
  context.PriceTyres(context.package.tyres.winter_share);
  context.data.RemoveDeletedRows();
  plan.Advance();

  const Exchange exchange = ReadExchange(request.vehicle, target_country_id, request.customer);
  RowWriter table;
  WriteHead(context, grid.months, exchange, table);
  for (int row = 0; row < grid.km.count(); ++row) {
    const int yearly_km = (row + 1) * grid.km.step;
    table.Fields(yearly_km);
    for (int column = 0; column < grid.months.count(); ++column) {
      const int months = (column + 1) * grid.months.step;
      const int64_t km = int64_t{months} * yearly_km / kMonthsPerYear;
      if (km > grid.km.maximum) {
        plan.SkipCell();
        continue;
      }
      const CooPeriod period = {
          .end_km = static_cast<int>(km), .end_month = months, .interpolate = interpolate};
      table.Fields(CalculateCell(context, period, exchange, plan));
    }
    table.Add();
  }
  plan.Advance();
  return table.Take();
}

}  // namespace vexa
