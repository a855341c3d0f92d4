// The tyre sets that a vehicle can carry, their prices, and the choice for summer and for winter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parts/tyres.h"

namespace vexa {

// A tyre set. A price is that of one tyre, and 0 when there is none.
struct COOTyreItem : TyreDataItem {
  float front_price = 0;
  float rear_price = 0;
  int summer_choice = 0;  // 1 on the chosen set.
  int winter_choice = 0;
  bool stored_price = false;  // A price comes from the saved calculation.
};

using CTbCOOServiceTyre = std::vector<COOTyreItem>;

// All 0 for a package without tyre settings.
struct TyreSettings {
  float labour_cost = 0;
  float small_part_cost = 0;
  float storage_cost = 0;
  float discount = 0;      // In per cent.
  float winter_share = 0;  // The part of the year on winter tyres, from 0 to 1.
  int make_id = 0;
};

TyreSettings ReadTyreSettings(int package_id);

struct TyreRequest {
  int type_id;
  std::string_view language;
  int country_id;
  bool ignore_stored;  // A vehicle without tyre data takes the saved tyres even so.
  int calc_id;
  float winter_share;  // With 0, no winter set is chosen.
  int make_id;
};

// The vehicle's tyre sets, priced from the catalogue or the saved calculation, with the season
// choices marked.
CTbCOOServiceTyre FormatCooPartPrices(const TyreRequest& request);

// Result texts.
std::string FormatCooTyresForSelect(int country_id, std::string_view language);
std::string FormatCooTyreSets(const TyreRequest& request);
// A factor says how often the pair of tyres on that axle is renewed.
std::string FormatCooTyreCosts(const TyreRequest& request, float front_factor, float rear_factor);

}  // namespace vexa
