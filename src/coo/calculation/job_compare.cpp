/*
 * Builds two result texts from one job list, with one row for each work and one for each part.
 * Both entry points prepare the vehicle, fill the jobs from that preparation and write rows. For
 * the parts, the work ids of the jobs are first turned into needed items, which then go to the
 * tyre listing and to the price listing. Both listings give the same struct, so a single function
 * writes their rows in one column layout.
 */
#include "coo/calculation/job_compare.h"

#include <map>
#include <set>
#include <vector>

#include "coo/calculation/preparation.h"
#include "coo/calculation/price_list.h"
#include "coo/calculation/service_data.h"
#include "coo/calculation/tyre_costs.h"
#include "coo/calculation/tyre_items.h"
#include "core/cipher.h"
#include "core/row_writer.h"
#include "parts/price_queries.h"
#include "platform/format.h"
#include "platform/lookup.h"

namespace vexa {
namespace {

using namespace price_column;

constexpr int kNoCalculation = -1;

// A part with one of its fill amounts, or a pair of tyres.
struct ComparedPart {
  // What the row shows. For tyres it is also the key by which repeats are dropped.
  std::string label;
  COOServicePartItem part;
  // Both ids stay 0 for tyres, since only the price rows supply them.
  int part_qualifier_id = 0;
  int fill_qualifier_id = 0;
};

std::vector<NeededItem> CollectJobCompareParts(const CooPreparation& prepared,
                                               const CTbCOOData& jobs) {
  std::vector<int> work_ids;
  for (const COODataItem& job : jobs.rows()) work_ids.push_back(job.work_id);
  return CollectNeededItems(prepared, work_ids);
}

// For each axle that has a work, every tyre that it can carry, at the catalogue's price.
std::vector<ComparedPart> CompareTyres(const CooPreparation& prepared,
                                       std::span<const NeededItem> items) {
  const CooVehicle& vehicle = prepared.vehicle;
  // Asked for once, before the loop, because each set holds both the front and the rear tyre and
  // so serves both axles.
  const CTbCOOServiceTyre sets = FormatCooPartPrices({.type_id = vehicle.type_id,
                                                      .language = vehicle.language,
                                                      .country_id = vehicle.country_id,
                                                      .ignore_stored = true,
                                                      .calc_id = kNoCalculation,
                                                      .winter_share = 0,
                                                      .make_id = 0});
  std::vector<ComparedPart> tyres;
  for (const NeededItem& item : items) {
    if (!IsTyreItem(item.item_id)) continue;
    // Whatever passes the tyre test and is not the front item is treated as the rear one.
    const bool front = item.item_id == kFrontTyreItem;
    const std::string item_text = prepared.lists.works.GetItemMpText(item.item_id);
    // Starts empty for each item. Two sets with the same front label but different rear tyres give
    // one front row and two rear rows.
    std::set<std::string> listed;
    for (const COOTyreItem& set : sets) {
      const Tyre& tyre = front ? set.front : set.rear;
      ComparedPart pair = {
          Format("{} {}, {}, {}", item_text, tyre.text, tyre.rim_text, set.application_text),
          TyreRowFor(item, vehicle.body_id)};
      pair.part.price = pair.part.set_price = front ? set.front_price : set.rear_price;
      // The first set with a label wins, so its price is the one shown if a later set repeats the
      // label. The label is copied into the set before the pair is moved away.
      if (listed.insert(pair.label).second) tyres.push_back(std::move(pair));
    }
  }
  return tyres;
}

// Where a calculation chooses one variant and one fill amount, this keeps them all.
std::vector<ComparedPart> CalcJobCompareParts(const CooVehicle& vehicle,
                                              std::span<const NeededItem> items) {
  // An item needed by several works keeps the last of them, because each assignment overwrites the
  // one before.
  std::map<int, int> work_of_item;
  for (const NeededItem& item : items) work_of_item[item.item_id] = item.work_id;

  std::vector<ComparedPart> parts;
  std::set<std::pair<int, int>> listed;
  for (const Row& row : ReadPriceRows(vehicle, items, /*kelmaro_filter=*/false)) {
    if (IsUnpricedSetMember(row)) continue;
    // The key joins the part with its fill qualifier: one part with two fill amounts gives two
    // rows, an exact repeat gives none. Unpriced set members are skipped first, so they cannot
    // take up a key.
    if (!listed.emplace(row.Int(kPartIdOrItem), row.Int(kAdQualColId)).second) continue;
    COOServicePartItem part = ReadPricedPart(row);
    part.work_id = ValueOr(work_of_item, part.set_item_id, 0);
    std::string label = Format("{} {}", part.item_text, DecryptText(row.View(kPartQualText)));
    if (HasFillAmount(row)) Append(label, " ({})", DecryptText(row.View(kAdQualText)));
    // The label must be complete by now, as it reads the item text of the part that is moved here.
    parts.push_back(
        {std::move(label), std::move(part), row.Int(kPartQualColId), row.Int(kAdQualColId)});
  }
  return parts;
}

// The work of a part may have no job, for instance when its work id is 0. The row is still
// written, then with no service mark and an empty sort code. A tyre is never marked as a service,
// even if its job is one. With a job, the sort code gets three zeros appended: "12" becomes
// "12000".
void AddPart(const ComparedPart& compared, const CTbCOOData& jobs, RowWriter& rows) {
  const COOServicePartItem& part = compared.part;
  const bool is_tyre = IsTyreItem(part.set_item_id);
  const COODataItem* job = jobs.FindByWorkId(part.work_id);
  rows.Add(compared.label, part.set_item_id, part.work_id, part.item_id, Fixed{part.quantity},
           Fixed{part.price}, Fixed{part.set_price}, part.is_fluid, is_tyre,
           !is_tyre && job && job->is_service(), part.part_nr, part.PriceDateText(),
           part.supplier_name, compared.part_qualifier_id, compared.fill_qualifier_id,
           job ? job->sort_code + "000" : "");
}

}  // namespace

// The hourly wage belongs to the vehicle, not to the job, so the same value is repeated in each
// row.
std::string FormatJobCompareWorks(const CooVehicle& vehicle) {
  const CooPreparation prepared(vehicle, kWithCountryExcluded);
  CTbCOOData jobs;
  jobs.FillServicesForJobCompare(prepared);

  RowWriter rows;
  for (const COODataItem& job : jobs.rows()) {
    const ServiceInterval& interval = job.interval;
    rows.Add(job.text, job.work_pos, job.item_id, job.kor_id, job.qualifier_id, job.work_id,
             Fixed{job.work_time}, interval.km, interval.km_minimum, interval.km_maximum,
             interval.months, interval.month_minimum, interval.month_maximum, job.condition,
             job.single_use, job.is_service(), job.sort_code, Fixed{prepared.base.wage});
  }
  return rows.Take();
}

std::string FormatJobCompareParts(const CooVehicle& vehicle) {
  // Without the lists of items to leave out, every part that a work renews is shown.
  const CooPreparation prepared(vehicle, kWithCountryExcluded | kWithInclusions);
  CTbCOOData jobs;
  // Filled in the same way as for the works text, so that the work ids and sort codes of the parts
  // come from the same kind of job rows.
  jobs.FillServicesForJobCompare(prepared);
  const std::vector<NeededItem> items = CollectJobCompareParts(prepared, jobs);

  RowWriter rows;
  for (const ComparedPart& tyres : CompareTyres(prepared, items)) AddPart(tyres, jobs, rows);
  for (const ComparedPart& part : CalcJobCompareParts(vehicle, items)) AddPart(part, jobs, rows);
  return rows.Take();
}

}  // namespace vexa
