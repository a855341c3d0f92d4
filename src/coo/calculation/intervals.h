// How often, and at which mileages, the rows of the service data fall due in a period.
#pragma once

#include <map>
#include <vector>

#include "coo/calculation/request.h"
#include "coo/calculation/service_data.h"

namespace vexa {

// What falls due at one mileage, services first and otherwise in the order of the service data.
struct IntervalPosition {
  std::vector<int> works;              // Negative for services.
  std::vector<int> package_intervals;  // The flat rate among them.
};

// By kilometres. It may reach beyond the end of the period.
using IntervalPositionMap = std::map<int, IntervalPosition>;

// Sets `amount` and `interpol` of the rows, and `deleted` of those that have a condition or no
// interval. A service drops out wherever one that includes it falls due as well. The period's end
// month must not be 0.
IntervalPositionMap CalcCooIntervals(const CooPeriod& period, CTbCOOData& data);

// Each work once, in ascending order: those of one position, and those of all.
std::vector<int> DistinctWorks(const IntervalPosition& position);
std::vector<int> MergeIntervalPositions(const IntervalPositionMap& positions);

}  // namespace vexa
