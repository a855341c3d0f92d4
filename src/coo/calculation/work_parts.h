#pragma once

#include <string>

#include "coo/calculation/request.h"

namespace vexa {

// The result text of every variant of the parts that one work needs, as a calculation prices them.
// The factor says how often the work falls due.
std::string FormatCooWorkParts(const CooVehicle& vehicle, const CooCustomer& customer, int work_id,
                               float factor);

}  // namespace vexa
