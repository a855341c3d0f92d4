#pragma once

namespace vexa {

// The items that stand for the pair of tyres on an axle. They have no part of their own.
inline constexpr int kFrontTyreItem = 3124;
inline constexpr int kRearTyreItem = 3125;
inline constexpr float kTyresPerAxle = 2;

inline bool IsTyreItem(int item_id) {
  return item_id == kFrontTyreItem || item_id == kRearTyreItem;
}

}  // namespace vexa
