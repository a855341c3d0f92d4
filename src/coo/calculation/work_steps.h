// The maintenance plan behind a cost calculation, without prices. Both give result texts, which are
// empty for a period that ends at 0 kilometres or 0 months.
#pragma once

#include <string>

#include "coo/calculation/request.h"

namespace vexa {

// Each service and wear part with its intervals and how often it falls due.
std::string FormatWorkSteps(const CooVehicle& vehicle, const CooCustomer& customer,
                            const CooPeriod& period);

enum class DueWorks {
  kCalculated,  // Those that a calculation charges.
  kAll,         // Also the displaced ones and the other variants, so each row names its item.
};

// The works due at each mileage, by the vehicle data alone.
std::string FormatDueWorks(const CooVehicle& vehicle, WearPartFilter filter,
                           const CooPeriod& period, DueWorks wanted);

}  // namespace vexa
