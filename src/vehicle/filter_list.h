// The key/value filters by which a caller narrows the vehicle tree.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "VexaLibs/vehicle.h"
#include "core/frame.h"

namespace vexa {

// A filter list as the caller gave it: records, or a text of rows. A count of 0 or below means no
// filters, whatever the pointer. Both forms of the same pairs share a held result.
struct FilterList {
  std::variant<const KeyValuePair* const*, const char*> entries;
  int count;
};

void AddToKey(CallKey& key, const FilterList& list);

// Any other filter key is the id of an additional-information key. Those of the components are
// their classes, negated.
enum FilterKey {
  kNationalNumberFilter = -1,
  kBuildYearFilter = -2,
  kEngineFilter = -4,
  kGearboxFilter = -5,
  kAxleFilter = -6,
  kBrakeFilter = -7,
  kVinFilter = -8,
  kTypeIdsFilter = -9,
};

// The value of each filter key. The first pair of a key counts.
using VehicleFilterMap = std::map<int, std::string>;
VehicleFilterMap BuildVehicleFilterMap(const FilterList& list);

// The VIN among the filters; empty unless it has its 17 characters.
std::string_view FindVin(const VehicleFilterMap& filters);

}  // namespace vexa
