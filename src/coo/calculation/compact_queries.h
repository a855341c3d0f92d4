// The statements that fill the working tables of the compact calculation, on the cost-of-ownership
// database.
#pragma once

#include <span>
#include <string_view>

#include "coo/calculation/request.h"
#include "coo/calculation/result_list.h"
#include "dataaccess/sql.h"

namespace vexa {

// The sums of one point of the grid.
struct CalcStep {
  int km = 0;
  int months = 0;
  int service_visits = 0;
  float service_hours = 0;
  float service_part_costs = 0;  // With the fluids.
  float wear_hours = 0;
  float wear_part_costs = 0;
  int front_tyre_changes = 0;
  int rear_tyre_changes = 0;
};

// What all points of a calculation are stored under.
struct CalcStepLabels {
  std::string_view gearbox_code;
  std::string_view country_code;
  std::string_view step_text;
};

inline bool IsMissingPart(const COOCalcResultItem& part) {
  return part.unit_price == 0 || part.part_nr.empty();
}

// Replaces the vehicle's languages.
Sql fillCompactLanguages(const CooVehicle& vehicle, std::span<const std::string_view> languages);

// Deletes the vehicle's parts.
Sql deleteCompactLanguages(const CooVehicle& vehicle);

// Replaces the vehicle's parts, in one transaction.
Sql CopyPartsQuery(const CooVehicle& vehicle, std::span<const COOCalcResultItem* const> parts);

Sql WriteCalcStepQuery(const CooVehicle& vehicle, const CalcStep& step,
                       const CalcStepLabels& labels);

}  // namespace vexa
