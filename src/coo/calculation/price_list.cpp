/*
 * Builds the priced part rows for a set of works and marks the variant of each needed item that is
 * charged. Rows are listed and indexed first, then stored and caller prices overwrite those that
 * were read, and the variants are selected last, because a saved choice arrives with the saved
 * prices. Two indexes point into the same rows: prices are set through the part's own item, and
 * variants are selected through the needed item.
 */
#include "coo/calculation/price_list.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "coo/calculation/calculation_queries.h"
#include "coo/calculation/tyre_items.h"
#include "core/cipher.h"
#include "core/state.h"
#include "parts/fill_amount.h"
#include "parts/part_items.h"
#include "parts/price_queries.h"
#include "platform/format.h"
#include "platform/lookup.h"

namespace vexa {
namespace {

using namespace price_column;
using Parts = std::span<COOServicePartItem* const>;

// The variants that are preferred, in this order.
constexpr int kEconomyQualifier = 42269;
constexpr int kKitQualifier = 6495;

// The fill amounts of one fluid, of which one holds for all its parts.
class FillAmounts {
 public:
  // The first amount that holds regardless of the schedule settles the fluid, and later rows are
  // ignored. Until then the first amount of each qualifier is kept.
  void Add(const Row& row, float amount) {
    if (decided_) return;
    if (row.Int(kChangeAmount) == 1 || row.Int(kAdQualColId) == row.Int(kBodyQualColId)) {
      decided_ = amount;
    } else {
      by_qualifier_.try_emplace(DecryptText(row.View(kAdQualText)), amount);
    }
  }

  // Tries the settled amount, then the qualifier equal to the schedule's name, then the first one
  // in text order that the name contains, and falls back on the amounts themselves.
  float Choose(const std::string& schedule_name) const {
    if (decided_) return *decided_;
    if (by_qualifier_.contains(schedule_name)) return by_qualifier_.at(schedule_name);
    for (const auto& [qualifier, amount] : by_qualifier_) {
      if (Contains(schedule_name, qualifier)) return amount;
    }
    return Middling();
  }

 private:
  // The lower of two; of more, the last extreme that another amount outdid.
  float Middling() const {
    // At least one amount must be there, which holds because Add stores one whenever none is
    // settled. In qualifier order, 4, 5, 6 gives 5: 5 outdoes 4, then 6 outdoes 5. The order
    // matters, as 4, 6, 5 gives 4.
    float chosen = by_qualifier_.begin()->second, low = chosen, high = chosen;
    int seen = 0;
    for (const auto& [qualifier, amount] : by_qualifier_) {
      if (amount < low) chosen = std::exchange(low, amount);
      if (amount > high) chosen = std::exchange(high, amount);
      if (++seen == 2) chosen = low;
    }
    return chosen;
  }

  std::optional<float> decided_;
  std::map<std::string, float> by_qualifier_;
};

struct VariantPreferences {
  std::optional<std::string> economy_text;  // None when that line is not preferred.
  std::string kit_text;
  bool long_life;
};

// Takes the first variant priced strictly between the extremes, which need not be the median: 100,
// 250, 150, 300 gives the one at 250. With only 100 and 300 it is the one at 100. The parts must
// not be empty. Set prices are compared, so a changed part price does not shift the choice.
int MiddlingVariant(Parts parts) {
  const COOServicePartItem* cheapest = std::ranges::min(parts, {}, &COOServicePartItem::set_price);
  const COOServicePartItem* dearest = std::ranges::max(parts, {}, &COOServicePartItem::set_price);
  for (const COOServicePartItem* part : parts) {
    if (cheapest->set_price < part->set_price && part->set_price < dearest->set_price)
      return part->set_qualifier_id;
  }
  return cheapest->set_qualifier_id;
}

// The qualifier of the variant to charge: a saved choice, a preferred one, the work's own, one that
// the work's qualifier names, or by price.
int SelectVariant(Parts parts, const VariantPreferences& preferred, int work_qualifier,
                  std::string_view work_qualifier_text) {
  // A row is marked at this point only if a saved price row said so, and that choice overrides all
  // preferences.
  for (const COOServicePartItem* part : parts) {
    if (part->selected) return part->set_qualifier_id;
  }
  // Either the id or the text is enough, so a variant that only mentions the preferred name also
  // counts.
  const auto named = [&](int qualifier_id, std::string_view text) {
    return std::ranges::find_if(parts, [&](const COOServicePartItem* part) {
      return part->set_qualifier_id == qualifier_id || Contains(part->set_qual_text, text);
    });
  };
  auto found =
      preferred.economy_text ? named(kEconomyQualifier, *preferred.economy_text) : parts.end();
  if (found == parts.end()) found = named(kKitQualifier, preferred.kit_text);
  // The long-life variant is tried only when neither the economy line nor the kit was found.
  if (found == parts.end() && preferred.long_life)
    found = std::ranges::find(parts, kLongLifeQualifier, &COOServicePartItem::set_qualifier_id);
  if (found != parts.end()) return (*found)->set_qualifier_id;

  for (const COOServicePartItem* part : parts) {
    if (part->work_qual_match) return work_qualifier;
  }
  // Here the variant's text must lie within the work's, the reverse of the test for the preferred
  // names.
  for (const COOServicePartItem* part : parts) {
    // The row of an item that has no part is no variant: it counts only by the work's qualifier.
    if (Contains(work_qualifier_text, part->set_qual_text))
      return part->part_id != 0 ? part->set_qualifier_id : work_qualifier;
  }
  return MiddlingVariant(parts);
}

}  // namespace

std::vector<NeededItem> CollectNeededItems(const CooPreparation& prepared,
                                           std::span<const int> work_ids) {
  std::vector<NeededItem> items;
  // The qualifier of the work goes along with each item, since the variants are later matched
  // against it.
  for (const PartItemMpRow& row : CTbPartItemMp::Build(prepared.lists, prepared.vehicle.body_id,
                                                       work_ids, PartSelection::kSpareParts))
    items.push_back(
        {row.item_id, row.work_id, prepared.lists.works.GetQualColIdOfWork(row.work_id)});
  return items;
}

RecordSet ReadPriceRows(const CooVehicle& vehicle, std::span<const NeededItem> items,
                        bool kelmaro_filter) {
  std::vector<int> ids;
  for (const NeededItem& item : items) {
    // Tyre items get a row from TyreRowFor instead, so asking for their prices here would list
    // them twice.
    if (!IsTyreItem(item.item_id)) ids.push_back(item.item_id);
  }
  return g_VexaData.OpenSet(
      GetPartPriceInfo({vehicle.type_id, vehicle.body_id, vehicle.language, vehicle.country_id},
                       ids, {.cost_of_ownership = true, .kelmaro_filter = kelmaro_filter}));
}

std::string COOServicePartItem::PriceDateText() const {
  if (price_date.year == 0) return "";
  return Format("{:02}.{:02}.{:04}", price_date.day, price_date.month, price_date.year);
}

bool HasFillAmount(const Row& row) {
  // A set is counted in pieces even if its row carries a value text.
  return !row.Bool(kIsSet) && !DecryptText(row.View(kValue)).empty();
}

bool IsUnpricedSetMember(const Row& row) { return row.Bool(kIsSet) && row.Float(kPartPrice) == 0; }

COOServicePartItem ReadPricedPart(const Row& row) {
  // A missing or zero number of pieces counts as one. A fill amount replaces it and is converted
  // only by a factor other than 0: 4.5 with a conversion of 2 gives 9, and with 0 it stays 4.5.
  float quantity = row.Int(kQuantity) != 0 ? static_cast<float>(row.Int(kQuantity)) : 1;
  if (HasFillAmount(row)) {
    quantity = static_cast<float>(AmountAsNumber(DecryptText(row.View(kValue))));
    if (row.Float(kConversion) != 0) quantity *= row.Float(kConversion);
  }
  return {.set_item_id = row.Int(kSetItemMpId),
          .item_id = row.Int(kPartItemMpId),
          .part_id = row.Int(kPartId),
          .body_id = row.Int(kBodyQualColId),
          .part_nr = row.Text(kPartNr),
          .item_text = DecryptText(row.View(kItemMpText)),
          .is_fluid = row.Int(kIsFluid) > 0,
          .quantity = quantity,
          .set_qualifier_id = row.Int(kSetQualColId),
          .set_qual_text = DecryptText(row.View(kSetQualText)),
          .set_price = row.Float(kSetPrice),
          .price = row.Float(kPartPrice),
          .supplier_name = row.Text(kSupplierName),
          .price_date = row.Date(kPriceDate)};
}

COOServicePartItem TyreRowFor(const NeededItem& item, int body_id) {
  return {.set_item_id = item.item_id,
          .item_id = item.item_id,
          .work_id = item.work_id,
          .body_id = body_id,
          .quantity = kTyresPerAxle,
          .set_qualifier_id = item.qualifier_id};
}

CTbCOOServicePart CTbCOOServicePart::CollectCooIntervalParts(const CooPreparation& prepared,
                                                             std::span<const int> work_ids,
                                                             const CooCustomer& customer,
                                                             const PriceChoices& choices) {
  const std::string& language = prepared.vehicle.language;
  const std::string economy_text = GetQualifierText(kEconomyQualifier, language, true);
  const std::vector<NeededItem> items = CollectNeededItems(prepared, work_ids);

  CTbCOOServicePart list;
  list.CalcIntervalParts(prepared, items, choices.kelmaro_filter, economy_text);
  // Each load overwrites the one before. If a row was read at 10, the package says 8, the
  // calculation 9 and the caller 7, the part costs 7 and is marked as changed. Skipping the
  // company leaves out all three, the caller's prices included.
  if (!customer.skip_company) {
    list.LoadFuelPrices(customer.package_id, prepared.base);
    list.LoadPartPrices(customer.calc_id);
    list.LoadValues(choices.caller_prices);
  }

  const VariantPreferences preferred = {
      choices.kelmaro_filter ? std::nullopt : std::optional(economy_text),
      GetQualifierText(kKitQualifier, language, true), prepared.base.long_life()};
  for (const NeededItem& item : items) {
    const Parts parts = list.GetRowsOf(item.item_id);
    if (parts.empty()) continue;
    const int charged = SelectVariant(parts, preferred, item.qualifier_id,
                                      prepared.lists.works.GetQualText(item.qualifier_id, true));
    // All rows of the chosen variant are charged, even if the saved choice had marked just one of
    // them. Marks that are already set are kept.
    for (COOServicePartItem* part : parts) part->selected |= part->set_qualifier_id == charged;
  }
  return list;
}

void CTbCOOServicePart::CalcIntervalParts(const CooPreparation& prepared,
                                          std::span<const NeededItem> items, bool kelmaro_filter,
                                          std::string_view economy_text) {
  std::map<int, const NeededItem*> needed;
  for (const NeededItem& item : items) {
    needed[item.item_id] = &item;
    if (IsTyreItem(item.item_id)) rows_.push_back(TyreRowFor(item, prepared.vehicle.body_id));
  }

  std::map<int, FillAmounts> amounts;
  // The parts of the variants that match their works, by set item and part item.
  std::set<std::pair<int, int>> matched_parts;
  // A part that two sets share is charged with each of them.
  std::set<std::tuple<int, int, int>> listed;
  int row_index = 0;
  for (const Row& row : ReadPriceRows(prepared.vehicle, items, kelmaro_filter)) {
    COOServicePartItem part = ReadPricedPart(row);
    // Rows that are dropped below are counted too, so the index stays the place in the price rows.
    part.row_index = ++row_index;
    // Amounts are gathered before the row is filtered, so a row that is not listed still has a say
    // in the fill amount of its part.
    if (HasFillAmount(row)) amounts[part.item_id].Add(row, part.quantity);
    if (const NeededItem* item = ValueOr(needed, part.set_item_id, nullptr)) {
      part.work_id = item->work_id;
      part.work_qual_match = item->qualifier_id == part.set_qualifier_id;
      if (part.work_qual_match) matched_parts.emplace(part.set_item_id, part.item_id);
    }
    // The price test must come first. Otherwise an unpriced member would take the key in `listed`
    // and keep out a priced row with the same key.
    if (!IsUnpricedSetMember(row) &&
        listed.emplace(part.set_item_id, part.item_id, part.set_qualifier_id).second)
      rows_.push_back(std::move(part));
  }

  // Beside a variant that matches the work, only the economy line is on offer. That holds within
  // one set item: another set that shares the part keeps it.
  std::erase_if(rows_, [&](const COOServicePartItem& part) {
    // If part 7 matches the work in set item 3, its other variants there go, unless they are of
    // the economy line. Its rows under set item 4 stay as long as none of them matches.
    return !part.work_qual_match && matched_parts.contains({part.set_item_id, part.item_id}) &&
           part.body_id != kEconomyQualifier && !Contains(part.set_qual_text, economy_text);
  });
  for (COOServicePartItem& part : rows_) {
    // This replaces the amount of the row itself, so all rows of a fluid end up with the same
    // quantity.
    if (amounts.contains(part.item_id))
      part.quantity = amounts[part.item_id].Choose(prepared.base.group_text);
    // The addresses are taken after the last row is added or erased, since erasing may move rows
    // and leave the indexes pointing at the wrong ones.
    by_item_[part.item_id].push_back(&part);
    by_set_item_[part.set_item_id].push_back(&part);
  }
}

void CTbCOOServicePart::LoadFuelPrices(int package_id, const CooBaseData& base) {
  std::optional<int> last_item;
  for (const Row& row : g_VexaData.OpenSet(
           GetCOO_GloabFuelPrices(package_id, base.make_id, base.range_id), Source::kCoo)) {
    // Of consecutive rows for one item only the first counts. The empty start value lets the very
    // first row through whatever its item.
    if (std::exchange(last_item, row.Int(0)) == row.Int(0)) continue;
    for (COOServicePartItem* part : ValuesOf(by_item_, row.Int(0))) {
      // The comparison needs the old price, so it goes before the assignment. A package price
      // equal to it leaves no mark.
      part->fuel_price_set = part->price != row.Float(1);
      part->price = row.Float(1);
    }
  }
}

// A saved price holds for the part in each set that has it, at its first row there.
void CTbCOOServicePart::LoadPartPrices(int calc_id) {
  for (const Row& row : g_VexaData.OpenSet(GetCOO_Part_PriceQuery(calc_id), Source::kCoo)) {
    const int part_id = row.Int(1);
    const float price = row.Float(2);
    std::set<int> set_items;
    for (COOServicePartItem* part : ValuesOf(by_item_, row.Int(0))) {
      // The set item is noted only when the part matches, because the left test is evaluated
      // first. Rows of other parts therefore do not use up the set's one turn.
      if (part->part_id != part_id || !set_items.insert(part->set_item_id).second) continue;
      // A saved price of 0 or one equal to the current price changes nothing, but the saved choice
      // is still taken over.
      if (price != 0 && price != part->price) part->ChangePrice(price);
      part->selected |= row.Bool(3);
    }
  }
}

void CTbCOOServicePart::LoadValues(std::span<const KeyValue> prices) {
  for (const auto& [item, price] : prices) {
    // Unlike a saved price, the caller's applies to all rows of the item. It marks them as changed
    // even when it is 0 or equal to the old price.
    for (COOServicePartItem* part : ValuesOf(by_item_, ToInt(item)))
      part->ChangePrice(static_cast<float>(AmountAsNumber(price)));
  }
}

const COOServicePartItem* CTbCOOServicePart::FindById(int item_id) const {
  const Parts parts = ValuesOf(by_item_, item_id);
  // Rows are indexed in list order, so this is the part's earliest row that was kept.
  return parts.empty() ? nullptr : parts.front();
}

// The pointers lead to rows that can be changed, even from a const list. The selection of variants
// marks rows through them.
Parts CTbCOOServicePart::GetRowsOf(int set_item_id) const {
  return ValuesOf(by_set_item_, set_item_id);
}

}  // namespace vexa
