// The services and the additional service works that a host offers for a vehicle.
#pragma once

#include <string>

#include "labourtime/work_filter.h"

namespace vexa {

// Rows of ItemMpID, KorID and name.
std::string ListServices(const WorkFilter& filter);

// How the adjustment values of a work are joined: trimmed and by "; ", or by ";" without the empty
// ones.
enum class ValueList { kSpaced, kCompact };

// The same rows with the work's values as a fourth field.
std::string ListAddOns(const WorkFilter& filter, ValueList style);

}  // namespace vexa
