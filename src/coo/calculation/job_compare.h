// The services and wear parts of a vehicle as they stand in the vehicle data, without a customer's
// settings, intervals or totals. Both give result texts.
#pragma once

#include <string>

#include "coo/calculation/request.h"

namespace vexa {

std::string FormatJobCompareWorks(const CooVehicle& vehicle);

// The tyres, then the parts and fluids that those works need.
std::string FormatJobCompareParts(const CooVehicle& vehicle);

}  // namespace vexa
