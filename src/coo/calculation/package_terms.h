#pragma once

#include <optional>

#include "coo/calculation/tyre_costs.h"

namespace vexa {

// What a service package sets for one make and range. All but the prices are percentages.
struct PackageTerms {
  std::optional<float> wage;
  float part_discount = 0;
  float small_part_addition = 0;
  float small_part_price = 0;
  float sales_tax = 0;
  float wage_rise = 0;
  float price_rise = 0;
  float hard_work_condition = 0;
  float soft_work_condition = 0;
  TyreSettings tyres;
};

PackageTerms ReadPackageTerms(int package_id, int make_id, int range_id);

}  // namespace vexa
