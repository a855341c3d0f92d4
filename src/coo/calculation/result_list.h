// The lines of one calculated point: labour, parts and tyres, and the lines that make a bill of
// them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "core/row_writer.h"
#include "dataaccess/record_set.h"

namespace vexa {

// Hosts read the values of these three enums in the result text.
enum class CostGroup { kNone, kService, kWear, kTyres, kAdditions = 5, kTotals, kConditions };
enum class CostKind { kLabour, kPart, kFluid, kAddition, kTotal };
enum class LineStyle {
  kPlain,
  kHeader,
  kSubtotal,
  kAddition,
  kGroupTotal,
  kGrossTotal,
  kUnitCost,
  kCondition,
};

// Kinds of repair that mark the lines which are no work.
inline constexpr int kPackageIntervalKorId = -1;
inline constexpr int kFlatRateKorId = -2;
inline constexpr int kTyreLineKorId = -2;
inline constexpr int kLayoutKorId = -3;
inline constexpr int kFlatRateItem = 1;

// The full result text gives the total of this line four decimals.
inline constexpr int kCostPerKmPosition = 9999;

struct COOCalcResultItem {
  std::string label;  // A line without one is summed, but not printed.
  std::string factor_text;
  std::string remark;
  std::string code = "0";  // Sorts the lines.

  CostGroup group = CostGroup::kNone;
  CostKind sub_kind = CostKind::kLabour;
  LineStyle style = LineStyle::kPlain;
  int position = 0;     // In the layout of the bill.
  bool detail = false;  // Counted in a subtotal.

  int work_id = 0;
  int item_id = 0;
  int kor_id = 0;

  float count = 0;  // How often the line falls due.
  float quantity_per_count = 0;
  float quantity = 0;  // Hours, pieces or litres in the whole period.
  float unit_price = 0;
  float total = 0;
  float percent = 0;  // Of a package interval that is charged as a share of the costs.

  bool interval_changed = false;
  bool company_interval_changed = false;
  bool time_changed = false;
  bool price_changed = false;
  bool fuel_price_set = false;

  std::string part_nr;
  std::string part_price_source;
  DateTime part_price_date;
};

float RoundToCents(float amount);

// The amount per kilometre or month; 0 over an empty span.
float CostPerUnit(float amount, double span);

// A line stays where it is while others are added.
class CTbCOOCalcResult {
 public:
  CTbCOOCalcResult() = default;
  CTbCOOCalcResult(CTbCOOCalcResult&&) = default;

  std::deque<COOCalcResultItem>& rows() { return rows_; }
  const std::deque<COOCalcResultItem>& rows() const { return rows_; }

  // Labour goes to the head of the list, and everything else to its tail.
  COOCalcResultItem& AddLabour(COOCalcResultItem row);
  COOCalcResultItem& AddPackageInterval(COOCalcResultItem row);
  COOCalcResultItem& AddPart(COOCalcResultItem row);
  // A line that no search finds.
  COOCalcResultItem& AddRow(COOCalcResultItem row);

  // These give null when there is no such line.
  COOCalcResultItem* FindWork(int work_id, int item_id, int kor_id);
  const COOCalcResultItem* FindByWorkId(int work_id) const;
  COOCalcResultItem* FindPart(int item_id, CostGroup group);

  // Rounds the cost lines and works out their totals.
  void RoundAll();
  // The same at another currency's prices. Also takes a note out of every label.
  void ConvertCurrency(float exchange_factor, std::string_view note);

  // The lines with all their 24 fields, and with the first 14.
  std::string FullText() const;
  std::string ShortText() const;

 private:
  std::deque<COOCalcResultItem> rows_;
  std::map<std::tuple<int, int, int>, COOCalcResultItem*> works_;
  std::map<int, const COOCalcResultItem*> labour_;
  std::map<std::pair<int, CostGroup>, COOCalcResultItem*> parts_;
};

}  // namespace vexa
