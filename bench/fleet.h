// How the generated databases number what they add to the sample data.
#pragma once

#include <string>

#include "platform/format.h"

namespace vexa::bench {

inline constexpr int kTypesInRange = 20;
inline constexpr int kRangesInMake = 10;

// Every generated type repeats the works of the sample's first type, each time for other items.
inline constexpr int kModelWorks = 41;
inline constexpr int kOrdinaryRepeats = 7;
inline constexpr int kHeavyRepeats = 122;

// The ids of a copy are those of the model, plus a multiple of this.
inline constexpr int kStride = 10000;
inline constexpr int kWorkStride = 100;

// Vehicles count from 0. The first is the heavy one.
struct Vehicle {
  int number;

  int range() const { return number / kTypesInRange; }
  int make() const { return range() / kRangesInMake; }
  int repeats() const { return number == 0 ? kHeavyRepeats : kOrdinaryRepeats; }

  int type_id() const { return kStride + number; }
  int range_id() const { return kStride + range(); }
  int make_id() const { return kStride + make(); }
  int manual_id(int model_id) const { return model_id + (range() + 1) * kStride; }

  // The repeats of all vehicles are numbered in one sequence.
  int serial(int repeat) const {
    return 1 + repeat + (number == 0 ? 0 : kHeavyRepeats + (number - 1) * kOrdinaryRepeats);
  }
  int work_id(int model_id, int repeat) const { return model_id + serial(repeat) * kWorkStride; }

  // Its first 3 characters tell the make, 5 the range and 8 the type.
  std::string vin() const {
    return Format("Y{:02}{:02}{:03}4KA012345", make(), range() % kRangesInMake,
                  number % kTypesInRange);
  }
};

}  // namespace vexa::bench
