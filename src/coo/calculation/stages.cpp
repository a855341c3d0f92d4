/*
 * Sets up what the points of a calculation share and takes each point through its stages.
 * CalculatePoint runs intervals, labour and parts in that order on one CooPoint, and BillPoint
 * then converts the result and works out the total. Rows, prices and package terms live in the
 * context, so ApplyPackage has to run before PriceTyres, which reads the make id from the package.
 */
#include "coo/calculation/stages.h"

#include "coo/calculation/cost_point.h"
#include "platform/format.h"

namespace vexa {

// The context holds only a reference to the request, so the request must outlive it. Members are
// initialised in the order of their declaration, which puts prepared and data before factors and
// wage; moving them in the struct would break this.
CooContext::CooContext(const CooRequest& asked)
    : request(asked),
      prepared(asked.vehicle, kWithAllLists),
      item_counts(FillItemCntMap(asked.vehicle.type_id, asked.vehicle.country_id)),
      factors(data.FillServices(prepared, asked.customer, asked.filter, asked.gearbox_code)),
      wage(prepared.base.wage) {}

void CooContext::PriceAllParts() {
  std::vector<int> works;
  // A deleted row, or one with an interval id other than 0, adds no work to the list.
  for (const COODataItem& row : data.rows()) {
    if (!row.deleted && row.interval_id == 0) works.push_back(row.work_id);
  }
  price_list =
      CTbCOOServicePart::CollectCooIntervalParts(prepared, works, request.customer, request.prices);
}

void CooContext::ApplyPackage() {
  const CooCustomer& customer = request.customer;
  // The wage then stays that of the base data and the package keeps its default terms.
  if (customer.skip_company) return;
  package = ReadPackageTerms(customer.package_id, prepared.base.make_id, prepared.base.range_id);
  wage = package.wage.value_or(wage);
  data.FillPartIntervals(customer.package_id, prepared.base.fuel_id);
  data.FillServiceFlat(customer.calc_id, prepared.texts[CooText::kFlatRate]);
}

void CooContext::PriceTyres(float winter_share) {
  const CooVehicle& vehicle = request.vehicle;
  tyres = FormatCooPartPrices({vehicle.type_id, vehicle.language, vehicle.country_id,
                               request.customer.skip_company, request.customer.calc_id,
                               winter_share, package.tyres.make_id});
}

CooPoint CalculatePoint(CooContext& context, const CooPeriod& period, StageObserver& observer) {
  CooPoint point = {period, CalcCooIntervals(period, context.data)};
  observer.Finished(Stage::kIntervals);
  CalcCooWorkPerInterval(context, point, observer);
  observer.Finished(Stage::kLabour);
  CalcCooPartsPerInterval(context, point, observer);
  observer.Finished(Stage::kParts);
  return point;
}

float BillPoint(const CooContext& context, const Exchange& exchange, CooPoint& point,
                StageObserver& observer) {
  const CooTexts& texts = context.prepared.texts;
  // Conversion comes before the cost point, so that the total is added up from converted lines.
  point.result.ConvertCurrency(exchange.factor, Format("({})", texts[CooText::kCompositeTime]));
  observer.Finished(Stage::kCurrency);

  // A null pointer, not a set of default terms, stands for a calculation that skips the company's
  // settings.
  const PackageTerms* package = context.request.customer.skip_company ? nullptr : &context.package;
  const float total = CalcCooCostPoint(point.result, point.period,
                                       {context.request.filter, package, exchange.factor}, texts);
  observer.Finished(Stage::kCostPoint);
  return total;
}

}  // namespace vexa
