// Makes a bill of the priced lines of one point.
#pragma once

#include "coo/calculation/package_terms.h"
#include "coo/calculation/request.h"
#include "coo/calculation/result_list.h"
#include "coo/calculation/texts.h"

namespace vexa {

struct BillingTerms {
  WearPartFilter filter;
  const PackageTerms* package;  // Null when the company's data are skipped.
  float exchange_factor;
};

// Appends the headers, subtotals, additions, tax and totals. Gives the gross total, unrounded.
float CalcCooCostPoint(CTbCOOCalcResult& result, const CooPeriod& period, const BillingTerms& terms,
                       const CooTexts& texts);

// What a yearly rise in percent makes of 1 when it is compounded in every month but the first.
float GetMonthlyGrowthFactor(float yearly_rise, int months);

}  // namespace vexa
