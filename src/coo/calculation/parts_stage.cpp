// Charges the parts and fluids that the works of each position need, and at the end the tyres.
#include <algorithm>

#include "coo/calculation/stages.h"
#include "coo/calculation/tyre_items.h"
#include "parts/rounding.h"
#include "platform/format.h"
#include "platform/lookup.h"

namespace vexa {
namespace {

using enum CooText;

// One axle of one tyre set, and how often its tyres are renewed.
struct AxleTyres {
  int item_id;
  float changes;
  float price;
  // Both references lead into the context's tyre list, so an axle must not outlive the loop pass
  // that builds it.
  const Tyre& tyre;
  const COOTyreItem& set;
};

// Charges ordinary parts at once but only counts tyre renewals, which AddTyres turns into lines.
// AddPosition must therefore have run for all positions before AddTyres is called.
class PartsStage {
 public:
  PartsStage(CooContext& context, CooPoint& point)
      : context_(context), point_(point), texts_(context.prepared.texts) {}

  void AddPosition(int km, const IntervalPosition& position) {
    const std::vector<int> works = DistinctWorks(position);
    for (const NeededItem& item : ItemsOf(works)) {
      if (IsTyreItem(item.item_id)) {
        (item.item_id == kFrontTyreItem ? front_changes_ : rear_changes_) +=
            point_.Occurrence(km, context_.data.FindByItemMpId(item.item_id)) *
            FactorOf(item.item_id);
        continue;
      }
      // A work can fall due both as a service and as a repair.
      const bool twice = std::ranges::binary_search(works, -item.work_id);
      for (const COOServicePartItem* part : context_.price_list.GetRowsOf(item.item_id)) {
        // The other rows are alternative variants of the same item, and charging them too would
        // count the need more than once.
        if (part->selected) Charge(*part, twice ? -item.work_id : item.work_id, km);
      }
    }
  }

  bool needs_tyres() const { return front_changes_ != 0 || rear_changes_ != 0; }

  void AddTyres() {
    for (const COOTyreItem& set : context_.tyres) {
      // A set without a rear size has the same tyre on both axles, but the rear axle still takes
      // its own price.
      const Tyre& rear = set.rear.size.empty() ? set.front : set.rear;
      for (const AxleTyres& axle :
           {AxleTyres{kFrontTyreItem, front_changes_, set.front_price, set.front, set},
            AxleTyres{kRearTyreItem, rear_changes_, set.rear_price, rear, set}}) {
        // FormatCooFactorText dereferences what FindById returns for this item, so an axle whose
        // item is not in the price list must be passed over here.
        if (axle.changes <= 0 || !context_.price_list.FindById(axle.item_id)) continue;
        // This ends the set, not just the axle: without a front price the rear axle gets no line
        // either.
        if (axle.price == 0) break;
        const float winter_share = context_.package.tyres.winter_share;
        if (set.winter_choice == 1 && winter_share != 0)
          point_.result.AddRow(FormatCooFactorText(axle, kWinterTyres, winter_share));
        if (set.summer_choice == 1)
          point_.result.AddRow(FormatCooFactorText(axle, kSummerTyres, 1 - winter_share));
      }
    }
  }

 private:
  // The list of works is itself the key, so positions with the same works share one collected
  // list, also across calls with the same context.
  const std::vector<NeededItem>& ItemsOf(const std::vector<int>& works) {
    const auto [entry, is_new] = context_.needed_items.try_emplace(works);
    if (is_new) entry->second = CollectNeededItems(context_.prepared, works);
    return entry->second;
  }

  float FactorOf(int item_id, int work_id = 0) const {
    // The factor stored for the item under work 0 goes first, and 1 counts as not set. With 0.8
    // for the item and 0.5 for the work the result is 0.8; with 1 and 0.5 it is 0.5.
    const float own = ValueOr(context_.factors, {item_id, 0}, 1);
    return own != 1 ? own : ValueOr(context_.factors, {item_id, work_id}, 1);
  }

  // Parts sort behind the line of their work.
  std::string SortCodeOf(int work_id, int row_index) const {
    const COODataItem* source = context_.data.FindByWorkId(work_id);
    // Sort code "B2" and row 7 give "B2007". The padding keeps row 10 behind row 9 when the codes
    // are compared as text.
    return source ? Format("{}{:03}", source->sort_code, row_index) : "";
  }

  // Takes the cost group from the labour line of the work, so that line must already be in the
  // result; otherwise the part falls under kNone.
  void Charge(const COOServicePartItem& part, int work_id, int km) {
    const COOCalcResultItem* labour = point_.result.FindByWorkId(work_id);
    const CostGroup group = labour ? labour->group : CostGroup::kNone;
    const int item_id = part.item_id != 0 ? part.item_id : part.set_item_id;
    const float factor = FactorOf(item_id, work_id);

    // A part has one line per cost group. Further works of that group only add to its count, and
    // label, price and sort code stay those of the first charge.
    COOCalcResultItem* row = point_.result.FindPart(item_id, group);
    if (!row) {
      row = &point_.result.AddPart({.label = part.item_text,
                                    .factor_text = part.set_qual_text,
                                    .remark = PartRemark(part, factor),
                                    .code = SortCodeOf(work_id, part.row_index),
                                    .group = group,
                                    .sub_kind = part.is_fluid ? CostKind::kFluid : CostKind::kPart,
                                    .item_id = item_id,
                                    .quantity_per_count = part.quantity,
                                    .unit_price = part.price,
                                    .price_changed = part.price_changed,
                                    .fuel_price_set = part.fuel_price_set,
                                    .part_nr = part.part_nr,
                                    .part_price_source = part.supplier_name,
                                    .part_price_date = part.price_date});
    }
    // Three occurrences at a factor of 0.5 add 1.5. The quantity per count is left alone, as the
    // total is worked out from both later.
    row->count += point_.Occurrence(km, context_.data.FindByWorkId(work_id)) * factor;
    if (factor == 1) return;
    const std::string note = Format(" {}: {:.2f} %;", texts_[kWeighting], factor * 100);
    // Works with different factors each leave their note, while a factor that is already noted is
    // not repeated.
    if (!Contains(row->remark, note)) row->remark += note;
  }

  std::string PartRemark(const COOServicePartItem& part, float factor) const {
    std::string marks = part.price_changed ? " ~;" : "";
    // The mark of a package fuel price replaces that of a changed price, whereas the one for a
    // factor is appended to either.
    if (part.fuel_price_set) marks = " #;";
    if (factor != 1) marks += " *;";
    return Format("{}: {}; {}; {};{}", texts_[kPartNumber], part.part_nr, part.PriceDateText(),
                  part.supplier_name, marks);
  }

  // The line of an axle's tyres for the share of the year that a season has.
  COOCalcResultItem FormatCooFactorText(const AxleTyres& axle, CooText season, float share) const {
    // Without a work only the factor of the item as a whole applies.
    const float factor = FactorOf(axle.item_id);
    std::string remark =
        Format("{}:{} {:.2f} * {:.2f}%;; {} {} {}", texts_[kQuantity],
               axle.set.stored_price ? "~; " : "", kTyresPerAxle * axle.changes, share * 100,
               axle.tyre.size, axle.tyre.rim_text, axle.set.application_text);
    // Rounding goes before truncation, or a product such as 28.999 would be shown as 28.
    if (factor != 1)
      Append(remark, "; {}: {} %", texts_[kWeighting], Truncate(RoundToDecimals(factor * 100, 0)));

    // With a share of 0.4, 3 changes and a factor of 1 the count is 1.2. Row index 0 sorts the
    // line ahead of the work's parts, whose indexes start at 1.
    return {.label = Format("{} {}", texts_[season],
                            texts_[axle.item_id == kFrontTyreItem ? kFrontAxle : kRearAxle]),
            .remark = RemoveCharacters(remark, "()"),
            .code = SortCodeOf(context_.price_list.FindById(axle.item_id)->work_id, 0),
            .group = CostGroup::kTyres,
            .sub_kind = CostKind::kPart,
            .item_id = axle.item_id,
            .kor_id = kTyreLineKorId,
            .count = factor * (share * axle.changes),
            .quantity_per_count = kTyresPerAxle,
            .unit_price = axle.price,
            .price_changed = axle.set.stored_price,
            .part_nr = "0"};
  }

  CooContext& context_;
  CooPoint& point_;
  const CooTexts& texts_;
  float front_changes_ = 0;
  float rear_changes_ = 0;
};

}  // namespace

// Runs after the labour lines of the point are in place. The price list and the tyres are kept in
// the context, so later points reuse them unless they came back empty.
void CalcCooPartsPerInterval(CooContext& context, CooPoint& point, StageObserver& observer) {
  if (context.price_list.empty()) {
    context.price_list = CTbCOOServicePart::CollectCooIntervalParts(
        context.prepared, MergeIntervalPositions(point.positions), context.request.customer,
        context.request.prices);
    observer.Finished(Stage::kPartPrices);
  }

  PartsStage stage(context, point);
  for (const auto& [km, position] : point.positions) {
    stage.AddPosition(km, position);
    observer.Reached(Stage::kParts, km);
  }

  // Tyres are priced only once a renewal has fallen due, which spares calculations without one
  // that step.
  if (!stage.needs_tyres()) return;
  if (context.tyres.empty()) {
    context.PriceTyres(context.package.tyres.winter_share);
    observer.Finished(Stage::kTyrePrices);
  }
  stage.AddTyres();
}

}  // namespace vexa
