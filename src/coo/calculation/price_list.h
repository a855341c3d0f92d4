// The parts that a set of works needs: every variant with its price and quantity, and the one that
// is charged.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "coo/calculation/preparation.h"
#include "core/row_list.h"
#include "core/search_text.h"
#include "dataaccess/record_set.h"

namespace vexa {

// A labour-time item that stands for a part or a set of parts, with the work that needs it.
struct NeededItem {
  int item_id;
  int work_id;       // Negative for a service.
  int qualifier_id;  // Of that work; -1 for a service, whose signed id no labour time has.
};

// Each item once. The lists must hold CTbPartItemMp::kLists, as far as those are to count.
std::vector<NeededItem> CollectNeededItems(const CooPreparation& prepared,
                                           std::span<const int> work_ids);

// The rows of GetPartPriceInfo, in its cost-of-ownership form, for all of the items but the tyres.
RecordSet ReadPriceRows(const CooVehicle& vehicle, std::span<const NeededItem> items,
                        bool kelmaro_filter);

struct COOServicePartItem {
  int set_item_id = 0;  // The needed item,
  int item_id = 0;      // and the part's own.
  int work_id = 0;
  int part_id = 0;
  int body_id = 0;
  int row_index = 0;  // Among the price rows, from 1.
  std::string part_nr;
  std::string item_text;
  bool is_fluid = false;
  float quantity = 0;  // Pieces, or the fill amount.

  // The variant to which the part belongs.
  int set_qualifier_id = 0;
  std::string set_qual_text;
  float set_price = 0;
  bool work_qual_match = false;  // It has the qualifier of the work.
  bool selected = false;         // It is the one charged.

  float price = 0;
  bool price_changed = false;   // To a saved price or the caller's.
  bool fuel_price_set = false;  // To the package's.
  std::string supplier_name;
  DateTime price_date;  // All 0 when there is none.

  // "31.12.2024", or empty.
  std::string PriceDateText() const;

  void ChangePrice(float changed) {
    price = changed;
    price_changed = true;
    fuel_price_set = false;
  }
};

// Of a price row. The work is left to the caller.
COOServicePartItem ReadPricedPart(const Row& row);
// Whether its quantity is a fill amount.
bool HasFillAmount(const Row& row);
// A member of a set that has no price is not listed.
bool IsUnpricedSetMember(const Row& row);

// The unpriced pair of tyres that stands for a tyre item.
COOServicePartItem TyreRowFor(const NeededItem& item, int body_id);

struct PriceChoices {
  // Prices by item, which go before all others.
  std::vector<KeyValue> caller_prices;
  // Leaves out the variants that have a Kelmaro rule, and does not prefer the economy line.
  bool kelmaro_filter = false;
};

// The tyre rows come first.
class CTbCOOServicePart : public RowList<COOServicePartItem> {
 public:
  [[nodiscard]] static CTbCOOServicePart CollectCooIntervalParts(const CooPreparation& prepared,
                                                                 std::span<const int> work_ids,
                                                                 const CooCustomer& customer,
                                                                 const PriceChoices& choices = {});

  CTbCOOServicePart() = default;
  CTbCOOServicePart(CTbCOOServicePart&&) = default;
  CTbCOOServicePart& operator=(CTbCOOServicePart&&) = default;

  // The first row of a part's own item, or null.
  const COOServicePartItem* FindById(int item_id) const;

  // The parts of all variants of a needed item.
  std::span<COOServicePartItem* const> GetRowsOf(int set_item_id) const;

 private:
  void CalcIntervalParts(const CooPreparation& prepared, std::span<const NeededItem> items,
                         bool kelmaro_filter, std::string_view economy_text);
  void LoadFuelPrices(int package_id, const CooBaseData& base);
  void LoadPartPrices(int calc_id);
  void LoadValues(std::span<const KeyValue> prices);

  std::map<int, std::vector<COOServicePartItem*>> by_item_, by_set_item_;
};

}  // namespace vexa
