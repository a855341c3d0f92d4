// The three calculations. Each sets up one context and runs the chain of stages for its points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "coo/calculation/stages.h"
#include "coo/store/progress.h"

namespace vexa {

// The bill of one period, and a summary line. A wage goes before the package's, and like that is
// ignored when the company's data are skipped.
std::string CalculateSingle(const CooRequest& request, const CooPeriod& period,
                            std::optional<float> wage, int target_country_id,
                            const Progress& progress);

// The multiples of a step, up to a maximum.
struct GridAxis {
  int step;
  int maximum;

  int count() const { return maximum / step; }
};

struct CooGrid {
  GridAxis km;
  GridAxis months;
};

// A table of costs per kilometre, by yearly mileage and age. The maximum mileage also bounds the
// total mileage of a cell.
std::string CalculateScenario(const CooRequest& request, const CooGrid& grid, bool interpolate,
                              int target_country_id, const Progress& progress);

// Stores the sums and parts of every total mileage at every age. Gives 0, VEXA_PART_MISSING or
// VEXA_PARTS_COPY_FAILED, whichever of those two happened last.
int CalculateCompact(CooRequest request, const CooGrid& grid, std::string_view languages,
                     std::string_view step_text);

}  // namespace vexa
