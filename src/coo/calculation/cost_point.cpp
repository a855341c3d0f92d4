/*
 * Turns the priced lines of one point into a bill. It moves the lines to their layout positions
 * and works upwards from sections to group totals, additions, tax, gross total and conditions. The
 * steps of Write depend on their order: AddSections stores the subtotals that the later steps
 * calculate with. New lines go into the same result that the steps read from, so a step must pick
 * its rows before it adds lines of the same group and kind.
 */
#include "coo/calculation/cost_point.h"

#include <cmath>

#include "parts/rounding.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

using enum CooText;

// Lies between the subtotal of the tyre parts at 16 and the tyre total at 18.
constexpr int kTyreExtrasPosition = 17;
// Lies after the header of the additions at 8000 and before the charges from 8992 on, which end
// with the total at 9000.
constexpr int kPackageIntervalPosition = 8990;

// The lines of one group and kind. They take the layout position after their header's, and their
// subtotal takes the next.
struct Section {
  CostGroup group;
  CostKind kind;
  int position;
  CooText header;
  CooText subtotal;
  // The wear group has no section for fluids, so those that its parts need count as parts.
  bool with_fluids = false;

  bool Takes(const COOCalcResultItem& row) const {
    return row.group == group &&
           (row.sub_kind == kind || (with_fluids && row.sub_kind == CostKind::kFluid));
  }
};

// A section fills three positions, and the group totals sit in the gaps. Service takes 1 to 9 with
// its total at 10, tyres 11 to 16 with extras at 17 and the total at 18, wear 19 to 24 with its
// total at 25. Whoever moves a section must also move the positions in AddGroupTotals.
constexpr Section kServiceLabourSection = {CostGroup::kService, CostKind::kLabour, 1,
                                           kServiceLabour, kServiceLabourSubtotal};
constexpr Section kServicePartsSection = {CostGroup::kService, CostKind::kPart, 4, kServiceParts,
                                          kServicePartsSubtotal};
constexpr Section kServiceFluidsSection = {CostGroup::kService, CostKind::kFluid, 7, kServiceFluids,
                                           kServiceFluidsSubtotal};
constexpr Section kTyreLabourSection = {CostGroup::kTyres, CostKind::kLabour, 11, kTyreLabour,
                                        kTyreLabourSubtotal};
constexpr Section kTyrePartsSection = {CostGroup::kTyres, CostKind::kPart, 14, kTyres,
                                       kTyresSubtotal};
constexpr Section kWearLabourSection = {CostGroup::kWear, CostKind::kLabour, 19, kWearLabour,
                                        kWearLabourSubtotal};
constexpr Section kWearPartsSection = {.group = CostGroup::kWear,
                                       .kind = CostKind::kPart,
                                       .position = 22,
                                       .header = kWearParts,
                                       .subtotal = kWearPartsSubtotal,
                                       .with_fluids = true};

// The hours stay 0 for parts and fluids, whose quantities are not times.
struct Sum {
  float total = 0;
  float hours = 0;
  float count = 0;
};

// Keeps references, so its arguments must outlive it. Write may run once per result: a second run
// would take the subtotals of the first for ordinary lines and count them again.
class Bill {
 public:
  Bill(CTbCOOCalcResult& result, const CooPeriod& period, const BillingTerms& terms,
       const CooTexts& texts)
      : result_(result), period_(period), terms_(terms), texts_(texts) {}

  float Write() {
    AddSections();
    float total = AddGroupTotals();
    if (terms_.package) {
      total += AddAdditions(*terms_.package);
      AddLine(texts_[kResult], CostGroup::kTotals, CostKind::kTotal, LineStyle::kHeader, 9900);
      // The tax is worked out on the group totals together with the additions, so it has to come
      // after both.
      total += AddSalesTax(terms_.package->sales_tax, total);
    }
    AddTotals(total);
    if (terms_.package) {
      // The soft condition lowers the total whatever its sign, and the hard one keeps its sign.
      // With a total of 2000 and 10 for both, the lines show 1800 and 2200. Both start from the
      // total after tax.
      AddCondition(kSoftConditions, 10001, -std::abs(terms_.package->soft_work_condition), total);
      AddCondition(kHardConditions, 10002, terms_.package->hard_work_condition, total);
    }
    return total;
  }

 private:
  // The negated position serves as item id, so the service total at 10 has -10. The tyre extras
  // share one position and therefore get ids of their own afterwards.
  COOCalcResultItem& AddLine(std::string label, CostGroup group, CostKind kind, LineStyle style,
                             int position, float total = 0) {
    return result_.AddRow({.label = std::move(label),
                           .group = group,
                           .sub_kind = kind,
                           .style = style,
                           .position = position,
                           .item_id = -position,
                           .kor_id = kLayoutKorId,
                           .total = total});
  }

  // A line that comes from a setting of the package.
  COOCalcResultItem& AddCharge(CooText label, CostGroup group, int position, float amount,
                               std::string factor_text = {}) {
    // The amount is rounded here, and callers add up the line's total instead of their raw amount,
    // so the sums agree with what the bill shows.
    COOCalcResultItem& line = AddLine(texts_[label], group, CostKind::kAddition,
                                      LineStyle::kAddition, position, RoundToCents(amount));
    line.factor_text = std::move(factor_text);
    line.price_changed = true;
    return line;
  }

  void AddSections() {
    service_labour_ = AddSection(kServiceLabourSection).total;
    service_parts_ = AddSection(kServicePartsSection).total;
    service_fluids_ = AddSection(kServiceFluidsSection).total;
    if (!terms_.filter.without_tyres) {
      // The count is kept along with the total, because the small parts for tyres are charged by
      // the number of changes.
      const Sum labour = AddSection(kTyreLabourSection);
      tyre_labour_ = labour.total;
      tyre_changes_ = labour.count;
      tyre_parts_ = AddSection(kTyrePartsSection).total;
    }
    if (!terms_.filter.without_wear_parts) {
      wear_labour_ = AddSection(kWearLabourSection).total;
      wear_parts_ = AddSection(kWearPartsSection).total;
    }
  }

  Sum AddSection(const Section& section) {
    const bool labour = section.kind == CostKind::kLabour;
    Sum sum;
    // The header and the subtotal carry the section's own group and kind, so they are added after
    // this loop; otherwise the section would take them as its own lines.
    for (COOCalcResultItem& row : result_.rows()) {
      if (!section.Takes(row)) continue;
      row.position = section.position + 1;
      row.detail = true;
      sum.total += row.total;
      sum.count += row.count;
      if (labour) sum.hours += row.quantity;
    }
    AddLine(Format("{} {}", texts_[section.header], texts_[labour ? kHours : kQuantity]),
            section.group, section.kind, LineStyle::kHeader, section.position);
    AddLine(texts_[section.subtotal], section.group, section.kind, LineStyle::kSubtotal,
            section.position + 2, sum.total)
        .quantity = sum.hours;
    return sum;
  }

  // Gives the sum of the three groups.
  float AddGroupTotals() {
    // A group that is filtered out has subtotals of 0, so it can stay in the sum without a check.
    float tyres = tyre_labour_ + tyre_parts_;
    if (terms_.package && !terms_.filter.without_tyres) tyres += AddTyreCostRows(*terms_.package);
    const float service = service_parts_ + service_labour_ + service_fluids_;
    const float wear = wear_parts_ + wear_labour_;

    const auto add = [&](CooText label, CostGroup group, int position, float total) {
      AddLine(texts_[label], group, CostKind::kTotal, LineStyle::kGroupTotal, position, total);
    };
    add(kServiceTotal, CostGroup::kService, 10, service);
    if (!terms_.filter.without_tyres) add(kTyreTotal, CostGroup::kTyres, 18, tyres);
    if (!terms_.filter.without_wear_parts) add(kWearTotal, CostGroup::kWear, 25, wear);
    return wear + service + tyres;
  }

  float AddTyreCostRows(const PackageTerms& package) {
    float sum = 0;
    // Amounts of money from the package are converted with the exchange factor. The discount
    // further down is a percentage and needs no conversion.
    const float small_parts = package.tyres.small_part_cost * terms_.exchange_factor;
    // The quantity is twice the number of changes: 3 changes at a price of 1.50 give 6 pieces and
    // 9.00.
    if (small_parts != 0) sum += AddTyreExtra(kTyreSmallParts, -170, 2, tyre_changes_, small_parts);

    const float storage = package.tyres.storage_cost * terms_.exchange_factor;
    // The integer division counts whole years up to the end of the period, not within its span: 30
    // months give 2. In the first year the line is still written, with a quantity of 0.
    const int whole_years = period_.end_month / kMonthsPerYear;
    if (storage != 0)
      sum += AddTyreExtra(kTyreStorage, -171, 1, static_cast<float>(whole_years), storage);

    // The discount applies to the tyre parts, not to their labour or the extras above: 10 percent
    // of 400 gives a line of -40.
    if (package.tyres.discount != 0) {
      const float rate = package.tyres.discount / 100;
      COOCalcResultItem& line = AddCharge(kTyreDiscount, CostGroup::kTyres, kTyreExtrasPosition,
                                          -(rate * tyre_parts_), Format("{:.5f}", rate));
      line.item_id = -172;
      sum += line.total;
    }
    return sum;
  }

  float AddTyreExtra(CooText label, int item_id, float per_count, float count, float price) {
    // Rounded before it is multiplied, so that quantity times price on the line leads to its
    // total.
    const float quantity = RoundToCents(per_count * count);
    COOCalcResultItem& line =
        AddCharge(label, CostGroup::kTyres, kTyreExtrasPosition, quantity * price);
    line.item_id = item_id;
    line.quantity_per_count = per_count;
    line.count = count;
    line.quantity = quantity;
    line.unit_price = price;
    return line.total;
  }

  float AddAdditions(const PackageTerms& package) {
    // This must run before AddPercentRows and before the header is added. It picks its rows by the
    // group of the additions, which those lines share, and would price them a second time.
    const float intervals = CalcPercentageRows();
    const float charges = AddPercentRows(package);
    // Without any amount the header and the total are left out, too.
    if (intervals != 0 || charges != 0) {
      AddLine(texts_[kAdditions], CostGroup::kAdditions, CostKind::kAddition, LineStyle::kHeader,
              8000);
      AddLine(texts_[kAdditionsTotal], CostGroup::kAdditions, CostKind::kAddition,
              LineStyle::kGroupTotal, 9000, intervals + charges);
    }
    return intervals + charges;
  }

  // Prices the package's own intervals: at their fixed price, or as a share of all but the tyres.
  float CalcPercentageRows() {
    const float costs =
        service_labour_ + service_parts_ + service_fluids_ + wear_labour_ + wear_parts_;
    float sum = 0;
    for (COOCalcResultItem& row : result_.rows()) {
      if (row.group != CostGroup::kAdditions) continue;
      row.position = kPackageIntervalPosition;
      row.detail = true;
      row.sub_kind = CostKind::kAddition;
      // Exactly one of price and percentage must be set. The row is moved to its position in
      // either case.
      if (row.unit_price != 0 && row.percent == 0) {
        row.quantity = RoundToCents(row.count);
      } else if (row.unit_price == 0 && row.percent != 0) {
        // With costs of 1000, a share of 2.5 percent gives a unit price of 25, and a count of 3
        // makes a total of 75.
        row.unit_price = RoundToCents(costs * row.percent / 100);
        row.quantity = row.count;
        row.factor_text = Format("{:.4f}", row.percent / 100);
        Append(row.label, " ({:.4f}%)", RoundToDecimals(row.percent, 4));
      } else {
        // With both values or neither, the row adds nothing to the sum and keeps the total it came
        // with.
        continue;
      }
      row.total = RoundToCents(row.quantity * row.unit_price);
      sum += row.total;
    }
    return sum;
  }

  // The order matters, because the price rise is taken on the results of the three charges before
  // it. The package's own intervals are not part of any base here.
  float AddPercentRows(const PackageTerms& package) {
    const float flat = AddSmallPartPrice(package.small_part_price);
    const float addition = AddSmallPartAddition(package.small_part_addition);
    const float parts = service_parts_ + service_fluids_ + wear_parts_;
    const float discount = AddPartDiscount(package.part_discount, parts);
    const float wage_rise =
        AddRise(kWageRise, 8996, package.wage_rise, service_labour_ + tyre_labour_ + wear_labour_);
    // The discount is negative and so lowers this base. The tyre parts are in it, but the tyre
    // extras are not.
    const float price_rise = AddRise(kPriceRise, 8995, package.price_rise,
                                     parts + tyre_parts_ + addition + flat + discount);
    return flat + addition + discount + wage_rise + price_rise;
  }

  // The price holds in the currency of the bill, whichever that is.
  float AddSmallPartPrice(float price) {
    if (price == 0) return 0;
    COOCalcResultItem& line = AddCharge(kSmallPartPrice, CostGroup::kAdditions, 8992, price);
    line.count = line.quantity = 1;
    line.unit_price = line.total;
    return line.total;
  }

  float AddSmallPartAddition(float percent) {
    if (percent == 0) return 0;
    const float rate = percent / 100;
    // The fluids of the service section are not in this base, though they are in that of the
    // discount.
    return AddCharge(kSmallPartAddition, CostGroup::kAdditions, 8993,
                     (service_parts_ + wear_parts_) * rate, Format("{:f}", rate))
        .total;
  }

  float AddPartDiscount(float percent, float parts) {
    if (percent == 0) return 0;
    const float rate = percent / 100;
    COOCalcResultItem& line = AddCharge(kPartDiscount, CostGroup::kAdditions, 8994, -(parts * rate),
                                        Format("{:f}", rate));
    // The remark shows the percentage itself, while the factor text shows the rate: 5 percent
    // reads 5.00 there and 0.050000 here.
    line.remark = Format("{}: {:.2f} %", line.label, percent);
    return line.total;
  }

  float AddRise(CooText label, int position, float yearly_rise, float costs) {
    if (yearly_rise == 0) return 0;
    // Less 1, because the costs themselves are already in the bill. At 12 percent a year and an
    // end at month 3 the factor is 1.01 * 1.01 = 1.0201, so costs of 1000 add 20.10. An end at
    // month 1 adds 0.
    const float growth = GetMonthlyGrowthFactor(yearly_rise, period_.end_month) - 1;
    return AddCharge(label, CostGroup::kAdditions, position, costs * growth, Format("{:f}", growth))
        .total;
  }

  float AddSalesTax(float percent, float net) {
    if (percent == 0) return 0;
    const float rate = percent / 100;
    COOCalcResultItem& line =
        AddCharge(kSalesTax, CostGroup::kTotals, 9997, rate * net, Format("{:f}", rate));
    // AddCharge marks its lines as additions, but the tax belongs to the totals.
    line.sub_kind = CostKind::kTotal;
    return line.total;
  }

  void AddTotals(float total) {
    // Rounded for this line alone: the unit costs below and the conditions start from the
    // unrounded total.
    AddLine(texts_[kTotal], CostGroup::kTotals, CostKind::kTotal, LineStyle::kGrossTotal, 9998,
            RoundToCents(total));

    std::string per_km = texts_[kCostPerKm];
    // A label whose slash already has its spaces is left alone, as a replacement would double
    // them.
    if (!Contains(per_km, " / ")) per_km = ReplaceAll(per_km, "/", " / ");
    const size_t slash = per_km.find('/');
    // The label per month borrows the words before the slash. Without a slash there are none to
    // borrow.
    const std::string cost = slash == std::string::npos ? "" : per_km.substr(0, slash);

    const auto add = [&](std::string label, int position, double span) {
      AddLine(std::move(label), CostGroup::kTotals, CostKind::kTotal, LineStyle::kUnitCost,
              position, RoundToDecimals(CostPerUnit(total, span), 4));
    };
    // The costs are spread over the span of the period, not over the vehicle's whole life up to
    // its end.
    add(per_km, kCostPerKmPosition, period_.km_span());
    add(Format("{} / {}", cost, texts_[kMonth]), 10000, period_.month_span());
  }

  // A variant of the total, which does not change it.
  void AddCondition(CooText label, int position, float percent, float total) {
    if (percent == 0) return;
    // A percentage of -10 gives 0.9, so the line shows the changed total and not the difference.
    const float factor = (percent + 100) / 100;
    COOCalcResultItem& line = AddCharge(label, CostGroup::kConditions, position, factor * total,
                                        Format("{:.4f}", factor));
    line.sub_kind = CostKind::kTotal;
    line.style = LineStyle::kCondition;
  }

  CTbCOOCalcResult& result_;
  const CooPeriod& period_;
  const BillingTerms& terms_;
  const CooTexts& texts_;

  // The subtotals. Those of a group that is left out stay 0.
  float service_labour_ = 0, service_parts_ = 0, service_fluids_ = 0;
  // tyre_changes_ is a count, unlike the amounts of money around it.
  float tyre_labour_ = 0, tyre_parts_ = 0, tyre_changes_ = 0;
  float wear_labour_ = 0, wear_parts_ = 0;
};

}  // namespace

float CalcCooCostPoint(CTbCOOCalcResult& result, const CooPeriod& period, const BillingTerms& terms,
                       const CooTexts& texts) {
  return Bill(result, period, terms, texts).Write();
}

float GetMonthlyGrowthFactor(float yearly_rise, int months) {
  // The yearly rise is split evenly and then compounded, so 12 percent becomes 1.01 a month and an
  // end at month 12 gives 1.01 to the power of 11, about 1.1157.
  const float monthly = (yearly_rise / kMonthsPerYear + 100) / 100;
  float factor = 1;
  // Starts at 1, so that 0 months and 1 month both give a factor of 1.
  for (int month = 1; month < months; ++month) factor *= monthly;
  return factor;
}

}  // namespace vexa
