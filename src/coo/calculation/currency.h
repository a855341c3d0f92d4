#pragma once

#include <string>

#include "coo/calculation/request.h"

namespace vexa {

struct Exchange {
  float factor = 1;
  std::string country_name;  // Of the country whose prices are converted.
  std::string currency;      // Into which they are converted.
};

// The way from the vehicle's country to the target's currency, through the euro. The company's own
// rates go first, and a rate that nobody has set counts as 1.
Exchange ReadExchange(const CooVehicle& vehicle, int target_country_id,
                      const CooCustomer& customer);

}  // namespace vexa
