// The chain of stages that the single, scenario and compact calculations share. A context is set up
// once; each point then runs through intervals, labour and parts, and may be billed.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "coo/calculation/currency.h"
#include "coo/calculation/intervals.h"
#include "coo/calculation/package_terms.h"
#include "coo/calculation/preparation.h"
#include "coo/calculation/price_list.h"
#include "coo/calculation/result_list.h"
#include "coo/calculation/service_data.h"
#include "parts/work_calc.h"

namespace vexa {

struct CooRequest {
  CooVehicle vehicle;
  CooCustomer customer;
  WearPartFilter filter;
  bool core = true;  // What the works of one visit share is charged once.
  bool sort_works = true;
  char gearbox_code = kGearboxOfSchedule;
  PriceChoices prices;
};

struct CooContext {
  // Reads the vehicle's services and wear parts, with the customer's changes to them.
  explicit CooContext(const CooRequest& asked);

  // Prices the parts of every work at once, whichever of them the points will need.
  void PriceAllParts();
  // Adds the package's terms and intervals and a saved flat rate, unless they are skipped.
  void ApplyPackage();
  void PriceTyres(float winter_share);

  const CooRequest& request;
  CooPreparation prepared;
  const ItemCntMap item_counts;
  CTbCOOData data;
  ItemGroupFactorMap factors;

  PackageTerms package;
  float wage;
  bool wage_given = false;  // Labour lines are marked as changed in price.

  // The first point that needs these fills them, and later points reuse them.
  CTbCOOServicePart price_list;
  CTbCOOServiceTyre tyres;
  // By the distinct works of a position.
  std::map<std::vector<int>, CTbWorkCalc> work_lines;
  std::map<std::vector<int>, std::vector<NeededItem>> needed_items;
};

struct CooPoint {
  CooPeriod period;
  IntervalPositionMap positions;
  CTbCOOCalcResult result;
  int service_visits = 0;  // Up to the end of the period.

  // How much a row counts at a position: beyond the end, only as far as its interval has passed.
  float Occurrence(int km, const COODataItem* row) const {
    if (km <= period.end_km) return 1;
    return row ? row->interpol : 0;
  }
};

enum class Stage { kIntervals, kLabour, kPartPrices, kTyrePrices, kParts, kCurrency, kCostPoint };

// Hears how far a point has got.
class StageObserver {
 public:
  virtual ~StageObserver() = default;

  // The labour or the parts stage has done the position.
  virtual void Reached(Stage, int /*km*/) {}
  virtual void Finished(Stage) {}
};

// These add their lines to the point's result.
void CalcCooWorkPerInterval(CooContext& context, CooPoint& point, StageObserver& observer);
void CalcCooPartsPerInterval(CooContext& context, CooPoint& point, StageObserver& observer);

// Intervals, labour and parts. The lines have no totals yet.
CooPoint CalculatePoint(CooContext& context, const CooPeriod& period, StageObserver& observer);

// Currency and cost point. Gives the gross total.
float BillPoint(const CooContext& context, const Exchange& exchange, CooPoint& point,
                StageObserver& observer);

}  // namespace vexa
