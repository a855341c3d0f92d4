/*
 * Runs the cost calculation for each point of a grid of ages and mileages, and stores the parts
 * and sums of each point in the working tables. The parts are priced once, in a context that the
 * points then share. Per point the lines are rounded, summed and written, and the next point with
 * service labour replaces the parts.
 */
#include <algorithm>

#include "coo/calculation/calculations.h"
#include "coo/calculation/compact_queries.h"
#include "coo/calculation/tyre_items.h"
#include "core/state.h"
#include "labourtime/bodies.h"

namespace vexa {
namespace {

using Parts = std::vector<const COOCalcResultItem*>;

// Adds the lines up, and collects the parts and fluids that are stored one by one.
CalcStep SumUp(const CooPoint& point, Parts& parts) {
  CalcStep step = {point.period.end_km, point.period.end_month, point.service_visits};
  for (const COOCalcResultItem& row : point.result.rows()) {
    const bool service = row.group == CostGroup::kService;
    const bool wear = row.group == CostGroup::kWear;
    if (row.sub_kind == CostKind::kLabour) {
      if (service) step.service_hours += row.quantity;
      if (wear) step.wear_hours += row.quantity;
      // The tyre items are known by their id, whatever their group, and a later row with the same
      // id overwrites the count.
      if (row.item_id == kFrontTyreItem) step.front_tyre_changes = Truncate(row.count);
      if (row.item_id == kRearTyreItem) step.rear_tyre_changes = Truncate(row.count);
    } else if (service ||
               (wear && (row.sub_kind == CostKind::kPart || row.sub_kind == CostKind::kFluid))) {
      (service ? step.service_part_costs : step.wear_part_costs) += row.total;
      // These pointers lead into the point's own rows, so the point must outlive the list.
      parts.push_back(&row);
    }
  }
  return step;
}

// Replaces the parts of the point before. A point without service labour leaves none, and no step.
int CopyToTmpParts(const CooPoint& point, const CooVehicle& vehicle, const CalcStepLabels& labels) {
  Parts parts;
  const CalcStep step = SumUp(point, parts);
  // Worked out before the queries, because the catch below needs it to tell the two kinds of
  // failure apart.
  const bool missing =
      std::ranges::any_of(parts, [](const auto* part) { return IsMissingPart(*part); });
  try {
    if (step.service_hours == 0) {
      g_VexaData.ExecuteQuery(deleteCompactLanguages(vehicle), Source::kCoo);
    } else {
      g_VexaData.ExecuteQuery(CopyPartsQuery(vehicle, parts), Source::kCoo);
      g_VexaData.ExecuteQuery(WriteCalcStepQuery(vehicle, step, labels), Source::kCoo);
    }
  } catch (const CVexaException&) {
    // With a missing part, a failed copy becomes a status and the grid goes on. Without one, the
    // exception ends the calculation.
    if (!missing) throw;
    return VEXA_PARTS_COPY_FAILED;
  }
  return missing ? VEXA_PART_MISSING : VEXA_OK;
}

}  // namespace

int CalculateCompact(CooRequest request, const CooGrid& grid, std::string_view languages,
                     std::string_view step_text) {
  // Each point ends at a multiple of the steps, so steps above 0 keep those ends above 0.
  if (grid.km.step <= 0 || grid.months.step <= 0)
    throw CVexaException(VEXA_BAD_CALCULATION_RANGE, "a step is not above 0");
  CooVehicle& vehicle = request.vehicle;
  // The vehicle is part of the request, so its body is set before the context is built from it.
  vehicle.body_id = ToInt(GetLtBodiesText(vehicle.type_id, vehicle.language, vehicle.country_id));

  CooContext context(request);
  // Tyre changes are only counted: any fixed price keeps them out of the work calculation.
  context.package.tyres.labour_cost = 1;
  context.PriceAllParts();
  g_VexaData.ExecuteQuery(fillCompactLanguages(vehicle, Tokens(languages, ";")), Source::kCoo);
  context.data.RemoveDeletedRows();

  // The labels are views, so the code and the country must live as long as the loop.
  const char gearbox_code[] = {request.gearbox_code, '\0'};
  const std::string country_code = GetCountryCodeById(vehicle.country_id);
  StageObserver nobody;
  int status = VEXA_OK;
  for (int age = 0; age < grid.months.count(); ++age) {
    for (int mileage = 0; mileage < grid.km.count(); ++mileage) {
      // With steps of 10000 km and 12 months, the first point ends at 10000 km and 12 months, not
      // at 0.
      CooPoint point = CalculatePoint(
          context, {(mileage + 1) * grid.km.step, (age + 1) * grid.months.step}, nobody);
      // Rounding comes before the sums, so that the stored totals are sums of rounded lines.
      point.result.RoundAll();
      // A later point without a problem does not clear the status; the last problem found is
      // returned.
      if (const int copied =
              CopyToTmpParts(point, vehicle, {gearbox_code, country_code, step_text}))
        status = copied;
    }
  }
  return status;
}

}  // namespace vexa
