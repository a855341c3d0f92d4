// Fill amounts are texts, such as "4.5", "4,5" or "2 - 3".
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The number with which the amount begins, with a decimal point or comma.
double AmountAsNumber(std::string_view amount);

// "0" for a range or an amount with a remark, which cannot be charged; else the amount.
std::string WithoutRange(std::string amount);

// The amount in the unit in which it is sold, with three decimals. The factor 0 leaves it as it is.
std::string ConvertAmount(std::string amount, float conversion);

}  // namespace vexa
