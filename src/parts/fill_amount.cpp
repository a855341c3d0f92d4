#include "parts/fill_amount.h"

#include "parts/rounding.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {

double AmountAsNumber(std::string_view amount) { return ToDouble(ReplaceAll(amount, ",", ".")); }

std::string WithoutRange(std::string amount) {
  return amount.find_first_of(" -") == std::string::npos ? std::move(amount) : "0";
}

std::string ConvertAmount(std::string amount, float conversion) {
  if (conversion == 0) return amount;
  const float converted = static_cast<float>(AmountAsNumber(amount)) * conversion;
  return Format("{:.3f}", static_cast<double>(RoundToDecimals(converted, 3)));
}

}  // namespace vexa
