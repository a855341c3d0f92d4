// Charges the works and the package intervals that fall due, position by position.
#include <algorithm>

#include "coo/calculation/stages.h"
#include "coo/calculation/tyre_items.h"
#include "platform/format.h"
#include "platform/lookup.h"

namespace vexa {
namespace {

using enum CooText;

// A tyre change at the package's fixed price counts as one hour.
WorkCalcRow NewWorkCalcRow(const COODataItem& tyre_change) {
  return {.work_id = tyre_change.work_id,
          .own_time = 1,
          .time = 1,
          .item_id = tyre_change.item_id,
          .kor_id = kPartItemKorId};
}

// The tyre test comes first, so a tyre change counts as tyres even if its work type is
// maintenance.
CostGroup GroupOf(const WorkCalcRow& line, const COODataItem& source) {
  if (IsTyreItem(source.item_id)) return CostGroup::kTyres;
  return line.work_type == kMaintenanceWork ? CostGroup::kService : CostGroup::kWear;
}

// Adds the labour of the positions to the result of one point. The constructor picks out the tyre
// changes with a fixed price; each position then adds its quantities to rows that are created on
// first use. The context, the point and the data rows must stay in place while the stage exists,
// since it holds references and pointers to them.
class LabourStage {
 public:
  LabourStage(CooContext& context, CooPoint& point)
      : context_(context), point_(point), texts_(context.prepared.texts) {
    // Without a labour cost in the tyre package the list stays empty, and tyre changes go through
    // the ordinary work calculation.
    if (context.package.tyres.labour_cost == 0) return;
    for (const int item_id : {kFrontTyreItem, kRearTyreItem}) {
      const auto& rows = context.data.rows();
      // The search runs from the back, so the last of several rows with the same tyre item is
      // taken.
      const auto last =
          std::ranges::find(rows.rbegin(), rows.rend(), item_id, &COODataItem::item_id);
      if (last != rows.rend()) fixed_price_changes_.push_back(&*last);
    }
  }

  void AddPosition(int km, const IntervalPosition& position) {
    bool service_visit = false;
    for (const WorkCalcRow& line : LinesOf(DistinctWorks(position))) {
      const COODataItem* source = context_.data.FindByWorkId(line.work_id);
      // Lines of another kind, and lines whose work has no data row, are neither charged nor
      // counted towards a service visit.
      if (line.line_kind != kChargedLine || !source) continue;
      service_visit |= source->service_visit;
      Charge(line, *source, point_.Occurrence(km, source));
    }
    // However many services meet at one mileage, they make one visit. Positions beyond the end are
    // still charged above but are not visits: with an end at 60000 km, one at 60000 counts and one
    // at 75000 does not.
    if (service_visit && km <= point_.period.end_km) ++point_.service_visits;

    for (const int interval_id : position.package_intervals)
      ChargePackageInterval(*context_.data.FindByIntervallId(interval_id), km);
  }

 private:
  const CTbWorkCalc& LinesOf(const std::vector<int>& works) {
    // The list of works is the key, so works 5 and 9 due at 30000 km and again at 60000 km are
    // calculated once. This relies on the ascending order of the list, as another order would be
    // another key. The lines are kept in the context and outlast this stage, so they must not
    // depend on the mileage or the point.
    const auto [entry, is_new] = context_.work_lines.try_emplace(works);
    if (is_new) entry->second = Calculate(works);
    return entry->second;
  }

  // Takes its own copy of the list, because the fixed price changes are removed from it and the
  // caller's list is still the key of the stored lines.
  CTbWorkCalc Calculate(std::vector<int> works) {
    CTbWorkCalc tyre_lines;
    for (const COODataItem* change : fixed_price_changes_) {
      // A tyre line is made only if the change was really among the works due here. Removing it
      // keeps the work calculation from charging it a second time.
      if (std::erase(works, change->work_id) != 0) tyre_lines.push_back(NewWorkCalcRow(*change));
    }

    const CooRequest& request = context_.request;
    const WorkCalcInput input = {.lists = context_.prepared.lists,
                                 .item_counts = context_.item_counts,
                                 .reduced_note = texts_[kCompositeTime],
                                 .qualifier_heading = texts_[kExtraTime],
                                 .body_lt = request.vehicle.body_id,
                                 .body_md = request.vehicle.body_id,
                                 .sort = request.sort_works};
    CTbWorkCalc lines =
        request.core ? RunInWorkCalcCore(input, works) : RunInWorkCalcSimple(input, works);
    // Runs before the tyre lines are appended, so those never take over a weighting.
    for (const WorkCalcRow& line : lines) InheritWeighting(line);
    lines.insert(lines.end(), tyre_lines.begin(), tyre_lines.end());
    return lines;
  }

  // An item of an interval group without a weighting of its own takes that of the work it goes
  // with.
  void InheritWeighting(const WorkCalcRow& line) {
    // A missing factor reads as 0 and also ends here. Only an item entered under parent 0 with a
    // factor of exactly 1 goes on.
    if (line.work_id == line.parent_work_id || ValueOr(context_.factors, {line.item_id, 0}, 0) != 1)
      return;
    const COODataItem* parent = context_.data.FindByWorkId(line.parent_work_id);
    // A factor already entered for this item and parent is kept.
    if (parent && parent->weighting != 1)
      context_.factors.try_emplace({line.item_id, line.parent_work_id}, parent->weighting);
  }

  // Adds one line to its row. With a time of 0.5, an occurrence of 1 and a weighting of 1.2, the
  // quantity grows by 0.6 and the count by 1, as the weighting does not affect the count.
  void Charge(const WorkCalcRow& line, const COODataItem& source, float occurrence) {
    // Later positions find the row by these three ids and only add to it. Its label, remark and
    // price remain those of the first charge.
    COOCalcResultItem* row = point_.result.FindWork(line.work_id, line.item_id, line.kor_id);
    if (!row) row = &point_.result.AddLabour(NewLabourRow(line, source));
    row->quantity += static_cast<float>(line.time) * occurrence * source.weighting;
    row->count += occurrence;
  }

  // Leaves the quantity and the count to the caller, which adds them for new and existing rows
  // alike.
  COOCalcResultItem NewLabourRow(const WorkCalcRow& line, const COODataItem& source) const {
    COOCalcResultItem row = {.label = line.text,
                             .factor_text = source.qual_text,
                             .code = source.sort_code,
                             .group = GroupOf(line, source),
                             .work_id = line.work_id,
                             .item_id = line.item_id,
                             .kor_id = line.kor_id,
                             .quantity_per_count = static_cast<float>(line.own_time),
                             .unit_price = context_.wage,
                             .interval_changed = source.km_changed || source.month_changed,
                             .company_interval_changed = source.company_interval_changed,
                             .time_changed = source.time_changed,
                             .price_changed = context_.wage_given};
    std::string_view work_pos = line.work_pos;
    // At a fixed price the unit price covers the whole axle and the quantity is 1, which matches
    // the one hour in the tyre line. Label and work position come from the data row, because the
    // tyre line was built without them.
    if (const float per_tyre = context_.package.tyres.labour_cost;
        per_tyre != 0 && IsTyreItem(line.item_id)) {
      row.label = source.text;
      row.quantity_per_count = 1;
      row.unit_price = kTyresPerAxle * per_tyre;
      row.price_changed = true;
      work_pos = source.work_pos;
    }

    // The company's mark replaces the one for a changed interval, while the wage mark is added to
    // either: a company interval with a given wage shows "*; #; ".
    std::string marks = row.interval_changed ? "~; " : "";
    if (row.company_interval_changed) marks = "*; ";
    if (context_.wage_given) marks += "#; ";
    row.remark =
        Format("{}: {}; {}{};", texts_[kWorkPosition], work_pos, marks, Describe(source.interval));
    // Shown only if it changes something: a weighting of 1.25 appears as 125.00 %.
    if (source.weighting != 1)
      Append(row.remark, " {}: {:.2f} %", texts_[kWeighting], RoundToCents(source.weighting * 100));
    return row;
  }

  void ChargePackageInterval(const COODataItem& source, int km) {
    // Package intervals belong to no work, so their rows are found under work id 0 by item and kor
    // id.
    COOCalcResultItem* row = point_.result.FindWork(0, source.item_id, source.kor_id);
    if (!row) row = &point_.result.AddPackageInterval(NewPackageRow(source));
    // Up to and including the end of the period the full addition counts, beyond it only the
    // interpolated share.
    row->quantity += km <= point_.period.end_km ? source.addition : source.interpol;
    row->count += point_.Occurrence(km, &source);
  }

  COOCalcResultItem NewPackageRow(const COODataItem& source) const {
    // The kor id alone separates the flat rate, shown as a plain service line, from the other
    // additions.
    const bool flat_rate = source.kor_id == kFlatRateKorId;
    return {.label = source.text,
            .remark = source.single_use ? texts_[kOnceOnly] : Describe(source.interval),
            .code = source.sort_code,
            .group = flat_rate ? CostGroup::kService : CostGroup::kAdditions,
            .style = flat_rate ? LineStyle::kPlain : LineStyle::kAddition,
            .item_id = source.item_id,
            .kor_id = source.kor_id,
            .quantity_per_count = 1,
            .unit_price = source.price,
            .percent = source.addition,
            .interval_changed = true,
            .time_changed = true,
            .price_changed = true};
  }

  // Puts the first due point, if there is a minimum, before the regular interval. Without one the
  // text starts with a space.
  std::string Describe(const ServiceInterval& interval) const {
    const auto span = [&](CooText label, int km, int months) {
      return Format("{}: {} KM / {} {}", texts_[label], km, months, texts_[kMonths]);
    };
    std::string text;
    if (interval.has_minimum())
      text = span(kFirstDue, interval.km_minimum, interval.month_minimum) + " ; ";
    return text + ' ' + span(kEvery, interval.km, interval.months);
  }

  CooContext& context_;
  CooPoint& point_;
  const CooTexts& texts_;
  // The tyre changes that the package prices, and that so stay out of the work calculation.
  std::vector<const COODataItem*> fixed_price_changes_;
};

}  // namespace

void CalcCooWorkPerInterval(CooContext& context, CooPoint& point, StageObserver& observer) {
  // One stage serves all positions, so the fixed price changes are looked up once. The observer
  // hears of a mileage only when its charges are already in the result.
  LabourStage stage(context, point);
  for (const auto& [km, position] : point.positions) {
    stage.AddPosition(km, position);
    observer.Reached(Stage::kLabour, km);
  }
}

}  // namespace vexa
