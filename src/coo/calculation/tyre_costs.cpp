/*
 * Collects the tyre sets of a vehicle with a price for each axle and a choice for each season, and
 * writes them as result texts. FormatCooPartPrices leads: catalogue sets come first, saved tyres
 * then change prices and choices, and a season still without a choice gets its cheapest candidate.
 * A vehicle without catalogue sets gets one set for each saved tyre instead. The set and cost
 * texts both start from that list.
 */
#include "coo/calculation/tyre_costs.h"

#include <algorithm>
#include <map>

#include "coo/calculation/result_list.h"
#include "coo/calculation/texts.h"
#include "coo/calculation/tyre_cost_queries.h"
#include "coo/calculation/tyre_items.h"
#include "coo/store/package_queries.h"
#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "platform/format.h"

namespace vexa {
namespace {

// Tyres of this application are candidates for summer and for winter alike.
constexpr int kAllSeasonApplication = 41633;

struct Season {
  int application;
  int season_id;  // In saved calculations.
  // A pointer to the member lets the same code read and mark either season's choice.
  int COOTyreItem::*choice;
  CooText label;
};
constexpr Season kSummer = {41635, 1, &COOTyreItem::summer_choice, CooText::kSummerTyres};
constexpr Season kWinter = {41634, 2, &COOTyreItem::winter_choice, CooText::kWinterTyres};
// The season id of a saved tyre whose choice counts for summer and winter together.
constexpr int kBothSeasonsId = 3;

struct StoredTyre {
  int tyre_id;
  int season_id;
  int selected;
  float price;
};

std::vector<StoredTyre> ReadStoredTyres(int calc_id) {
  std::vector<StoredTyre> tyres;
  for (const Row& row : g_VexaData.OpenSet(GetCOO_Part_PriceQuery2(calc_id), Source::kCoo))
    tyres.push_back({row.Int(0), row.Int(1), row.Int(2), row.Float(3)});
  return tyres;
}

// A front tyre that a listed set carries at the rear opens no set of its own.
bool IsListed(const CTbCOOServiceTyre& sets, const TyreDataItem& equipment) {
  // Once the set 10/20 (front/rear) is listed, 10/20 and 20/20 are skipped, while 10/30 still
  // opens a set.
  return std::ranges::any_of(sets, [&](const COOTyreItem& set) {
    return (set.front.id == equipment.front.id && set.rear.id == equipment.rear.id) ||
           set.rear.id == equipment.front.id;
  });
}

CTbCOOServiceTyre ReadPricedSets(const TyreRequest& request) {
  // If a tyre comes in several rows, emplace keeps the price of the first.
  std::map<int, float> prices;
  for (const Row& row : g_VexaData.OpenSet(
           GetTdTyrePriceQuery(request.type_id, request.make_id, request.country_id)))
    prices.emplace(row.Int(0), row.Float(1));

  CTbCOOServiceTyre sets;
  for (const TyreDataItem& equipment : ReadTyresOfVehicle(request.type_id, request.language)) {
    // The lookup with [] gives 0 for a tyre without a price, the value that stands for no price in
    // a set.
    if (!IsListed(sets, equipment))
      sets.push_back({equipment, prices[equipment.front.id], prices[equipment.rear.id]});
  }
  return sets;
}

// A stored tyre of one season leaves the choice of the other alone.
void ApplyStoredChoice(const StoredTyre& stored, COOTyreItem& set) {
  // Season id 1 sets only the summer choice, 2 only the winter choice and 3 both. Any other id,
  // such as 0, clears both.
  const bool known = stored.season_id >= kSummer.season_id && stored.season_id <= kBothSeasonsId;
  const int choice = known ? stored.selected : 0;
  if (stored.season_id != kWinter.season_id) set.summer_choice = choice;
  if (stored.season_id != kSummer.season_id) set.winter_choice = choice;
}

void ApplyStoredTyre(const StoredTyre& stored, COOTyreItem& set) {
  // Runs once for each axle, so a saved tyre that is mounted front and rear changes both prices,
  // and one that is on a single axle leaves the other price alone.
  const auto apply_to_axle = [&](const Tyre& tyre, float& price) {
    if (tyre.id != stored.tyre_id) return;
    ApplyStoredChoice(stored, set);
    // A saved price of 0 counts as none. One equal to the catalogue price changes nothing, so the
    // set is not marked as having a stored price.
    if (stored.price == 0 || stored.price == price) return;
    price = stored.price;
    set.stored_price = true;
  };
  apply_to_axle(set.front, set.front_price);
  apply_to_axle(set.rear, set.rear_price);
}

// Unless a set is chosen already, chooses the first with the lowest front price above 0, or the
// last when none has a price.
void MarkCheapestCandidate(CTbCOOServiceTyre& sets, const Season& season) {
  COOTyreItem* cheapest = nullptr;
  for (COOTyreItem& set : sets) {
    if (set.application != season.application && set.application != kAllSeasonApplication) continue;
    // A choice on any candidate ends the search before anything is marked, so saved choices win
    // over the price.
    if (set.*season.choice != 0) return;
    // A candidate without a price gives way to whichever comes next, and an equal price does not
    // replace an earlier one. With front prices 0, 90, 70 and 70 the third set is chosen.
    if (!cheapest || cheapest->front_price == 0 ||
        (set.front_price != 0 && set.front_price < cheapest->front_price))
      cheapest = &set;
  }
  if (cheapest) cheapest->*season.choice = 1;
}

// Takes a row of GetTdTyreDataQuery5.
void DescribeLoneTyre(const Row& row, Tyre& tyre) {
  tyre.size = DecryptText(row.View(0));
  tyre.load_index = row.Int(3);
  tyre.speed_index = DecryptText(row.View(4));
  tyre.rim_text = Format("{:.2f} x {}   ET {:.1f}", row.Float(2),
                         AfterRadialMark(tyre.size).substr(0, 3), row.Float(1));
  // A load index of 0 is left out: 91 and H give the size followed by "91H", 0 and H the size
  // followed by "H" alone.
  tyre.text = tyre.load_index != 0
                  ? Format("{}  {}{}", tyre.size, tyre.load_index, tyre.speed_index)
                  : Format("{}   {}", tyre.size, tyre.speed_index);
}

// The set that a stored tyre makes on both axles.
COOTyreItem SetOfStoredTyre(const StoredTyre& stored, const TyreRequest& request) {
  // The saved price and choice are set first, so they stand even if the query for the tyre's data
  // finds no row.
  COOTyreItem set;
  set.front.id = stored.tyre_id;
  set.front_price = stored.price;
  set.stored_price = true;
  ApplyStoredChoice(stored, set);
  for (const Row& row : g_VexaData.OpenSet(
           GetTdTyreDataQuery5(stored.tyre_id, request.language, request.country_id))) {
    DescribeLoneTyre(row, set.front);
    set.application_text = DecryptText(row.View(5));
    set.fr_text = DecryptText(row.View(6));
    set.application = row.Int(8);
    // A summer tyre cannot be the winter choice, even when it was saved for both seasons, and
    // without a winter share there is no winter choice at all.
    if (set.application == kSummer.application || request.winter_share == 0) set.winter_choice = 0;
    // Only a tyre saved without a price takes the one from the row, and the set then no longer
    // counts as having a stored price.
    if (set.front_price == 0) {
      set.front_price = row.Float(9);
      set.stored_price = false;
    }
  }
  // The rear is copied last, when the front has its texts and its final price.
  set.rear = set.front;
  set.rear_price = set.front_price;
  return set;
}

}  // namespace

TyreSettings ReadTyreSettings(int package_id) {
  const RecordSet set = g_VexaData.OpenSet(Get_COO_Pa_TyreSetting_Query(package_id), Source::kCoo);
  if (set.empty()) return {};
  const Row row = set[0];
  // The winter share counts only if columns 4 and 5 are both other than 0. A value of 40 in column
  // 5 then becomes 0.4.
  const bool changes_tyres = row.Int(4) != 0 && row.Int(5) != 0;
  return {.labour_cost = row.Float(0),
          .small_part_cost = row.Float(1),
          .storage_cost = row.Float(2),
          .discount = row.Float(3),
          .winter_share = changes_tyres ? row.Float(5) / 100 : 0,
          .make_id = row.Int(6)};
}

CTbCOOServiceTyre FormatCooPartPrices(const TyreRequest& request) {
  CTbCOOServiceTyre sets = ReadPricedSets(request);
  if (sets.empty()) {
    // These sets return as they were saved: no cheapest candidate is marked for them.
    for (const StoredTyre& stored : ReadStoredTyres(request.calc_id))
      sets.push_back(SetOfStoredTyre(stored, request));
    return sets;
  }
  if (!request.ignore_stored) {
    for (const StoredTyre& stored : ReadStoredTyres(request.calc_id)) {
      for (COOTyreItem& set : sets) ApplyStoredTyre(stored, set);
    }
  }
  // This has to follow the saved tyres, because a choice they leave on a candidate stops the
  // marking.
  MarkCheapestCandidate(sets, kSummer);
  if (request.winter_share != 0) MarkCheapestCandidate(sets, kWinter);
  return sets;
}

std::string FormatCooTyresForSelect(int country_id, std::string_view language) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(getTyresForSelect(country_id, language))) {
    rows.Add(row.Int(0), DecryptText(row.View(1)), DecryptText(row.View(2)),
             DecryptText(row.View(3)), row.Text(4), Fixed{row.Float(5)}, Fixed{row.Float(6)},
             Fixed{row.Float(7)}, row.Int(8));
  }
  return rows.Take();
}

std::string FormatCooTyreSets(const TyreRequest& request) {
  RowWriter rows;
  for (const COOTyreItem& set : FormatCooPartPrices(request)) {
    rows.Add(set.front.rim_text, set.front.text, Fixed{set.front_price}, set.rear.rim_text,
             set.rear.text, Fixed{set.rear_price}, set.application_text, set.fr_text, set.front.id,
             set.rear.id, set.summer_choice, set.winter_choice, set.application, set.stored_price);
  }
  return rows.Take();
}

std::string FormatCooTyreCosts(const TyreRequest& request, float front_factor, float rear_factor) {
  const CTbCOOServiceTyre sets = FormatCooPartPrices(request);
  const CooTexts texts(request.language);
  RowWriter rows;
  const auto write_season = [&](const Season& season, double share) {
    // Takes the first set whose choice is 1. A season without one writes no rows.
    const auto set = std::ranges::find(sets, 1, season.choice);
    if (set == sets.end()) return;
    const auto write_axle = [&](CooText axle, const Tyre& tyre, float factor, double price) {
      // The price is for one tyre, so the cost counts two per axle. With a factor of 1.5, a price
      // of 100 and a share of 0.4 it is 1.5 * 100 * 0.4 * 2 = 120, and the share is written as 40.
      rows.Add(Format("{} {}", texts[season.label], texts[axle]), set->application_text, tyre.text,
               "", Fixed{factor}, Fixed{price}, Fixed{share * 100},
               Fixed{factor * price * share * kTyresPerAxle}, set->stored_price, tyre.id,
               set->summer_choice, set->winter_choice);
    };
    write_axle(CooText::kFrontAxle, set->front, front_factor, set->front_price);
    write_axle(CooText::kRearAxle, set->rear, rear_factor, set->rear_price);
  };
  // Summer takes what winter leaves of the year, so without a winter share it carries the full
  // cost.
  write_season(kSummer, 1 - request.winter_share);
  if (request.winter_share != 0) write_season(kWinter, request.winter_share);
  return rows.Take();
}

}  // namespace vexa
