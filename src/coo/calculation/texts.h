/*
 * Ties the texts of the cost calculations to their ids and gives access to them by name. A
 * CooTexts loads its texts once, on construction, and lookups then read from its map.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/lookups.h"

namespace vexa {

// The application texts of the cost calculations.
enum class CooText {
  // The numbers are the ids by which the texts are loaded, so they cannot be renumbered freely. A
  // new value must also go into kTextIds, or looking it up makes at() throw.
  kCompositeTime = 1,
  kExtraTime = 2,
  kEvery = 20,
  kSmallPartAddition = 37,
  kSalesTax = 42,
  kServiceLabour = 119,
  kHours = 120,
  kServiceLabourSubtotal = 121,
  kQuantity = 122,
  kServicePartsSubtotal = 123,
  kServiceFluids = 124,
  kServiceFluidsSubtotal = 125,
  kServiceParts = 126,
  kServiceTotal = 127,
  kTyreLabour = 128,
  kTyreLabourSubtotal = 129,
  kTyres = 130,
  kTyresSubtotal = 131,
  kTyreSmallParts = 132,
  kTyreStorage = 133,
  kTyreDiscount = 134,
  kWearLabour = 136,
  kWearLabourSubtotal = 137,
  kWearParts = 138,
  kWearPartsSubtotal = 139,
  kWearTotal = 140,
  kSmallPartPrice = 141,
  kPartDiscount = 142,
  kTotal = 143,
  kCostPerKm = 144,
  kTyreTotal = 145,
  kMonths = 193,
  kOnceOnly = 231,
  kSummerTyres = 275,
  kWinterTyres = 276,
  kFlatRate = 283,
  kHardConditions = 308,
  kSoftConditions = 309,
  kWorkPosition = 310,
  kPartNumber = 312,
  kPriceRise = 313,
  kWageRise = 314,
  kFirstDue = 353,
  kMonth = 424,
  kWeighting = 429,
  kRearAxle = 431,
  kFrontAxle = 432,
  kOverlapsNotDeducted = 437,
  kAdditions = 438,
  kAdditionsTotal = 439,
  kResult = 440,
};

// All of those texts in one language, read with one statement.
class CooTexts {
 public:
  explicit CooTexts(std::string_view language);

  // Empty when the language lacks the text.
  const std::string& operator[](CooText text) const { return map_.at(static_cast<int>(text)); }

 private:
  // Holds an entry for each id in kTextIds, which is what lets the lookup return a reference
  // without a check.
  AppTextMap map_;
};

}  // namespace vexa
