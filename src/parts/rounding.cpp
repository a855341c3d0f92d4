/*
 * Scales by a power of ten built through repeated squaring, adds a half and floors: with -2
 * decimals, 1270 becomes 12.7, then 13, then 1300.
 */
#include "parts/rounding.h"

#include <cmath>

#include "platform/text.h"

namespace vexa {

float RoundToDecimals(float value, int decimals) {
  long double power = 1;
  long double square = 10;
  for (int exponent = AbsoluteId(decimals); exponent != 0; exponent /= 2, square *= square) {
    if (exponent % 2 != 0) power *= square;
  }
  const auto scale = static_cast<float>(decimals < 0 ? 1 / power : power);
  return std::floor(value * scale + 0.5F) / scale;
}

}  // namespace vexa
