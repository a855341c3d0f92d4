// Everything that may fall due for a vehicle: its services and wear parts, the intervals of a
// package, and the flat rate of a saved calculation.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coo/calculation/preparation.h"
#include "coo/calculation/request.h"
#include "dataaccess/record_set.h"

namespace vexa {

// 0 is not set.
struct ServiceInterval {
  int km = 0;
  int months = 0;
  // The first and the last time due.
  int km_minimum = 0;
  int month_minimum = 0;
  int km_maximum = 0;
  int month_maximum = 0;

  // From six columns in the order above.
  static ServiceInterval Read(const Row& row, int first_column);

  bool repeats() const { return km != 0 || months != 0; }
  bool has_minimum() const { return km_minimum != 0 || month_minimum != 0; }
  bool falls_due() const { return repeats() || has_minimum(); }
};

struct COODataItem {
  int item_id = 0;
  int kor_id = 0;
  int qualifier_id = 0;
  std::string text;
  std::string sort_code;
  ServiceInterval interval;
  bool single_use = false;
  float weighting = 1;   // A company's factor on the row's costs.
  bool deleted = false;  // The row takes no part in the calculation.

  // Of a service.
  int service_id = 0;
  int service_inclusive = 0;  // The service that this one makes unnecessary.
  std::string condition;
  bool service_visit = false;  // Not just additional work.

  // Of a wear part.
  int item_group_id = 0;
  int item_count = 0;  // The variants of its item.
  int deleted_by = 0;  // The item that has priority over it.

  // The work that performs a service or renews a wear part.
  int work_id = 0;  // Negative for a service.
  float work_time = 0;
  std::string work_pos;
  std::string qual_text;
  std::string group_kind;

  // Of a package interval, and of the flat rate.
  int interval_id = 0;
  float price = 0;
  float addition = 0;  // A percentage in place of the price.

  // What does not come from the vehicle data.
  bool km_changed = false;
  bool month_changed = false;
  bool time_changed = false;
  bool company_interval_changed = false;

  // For the period last calculated: the times due, and the elapsed part of the running interval.
  int amount = 0;
  float interpol = 0;

  bool is_service() const { return service_id != 0; }
};

// Factors on the parts of an item: by item and 0, or by item and the work that needs them.
using ItemGroupFactorMap = std::map<std::pair<int, int>, float>;

// In place of a gearbox code: whatever the schedule says.
inline constexpr char kGearboxOfSchedule = ' ';

class CTbCOOData {
 public:
  CTbCOOData() = default;
  CTbCOOData(CTbCOOData&&) = default;
  CTbCOOData& operator=(CTbCOOData&&) = default;

  // The ids of a row must not be changed.
  std::deque<COODataItem>& rows() { return rows_; }
  const std::deque<COODataItem>& rows() const { return rows_; }

  // The services and wear parts as they stand in the vehicle data.
  void FillServicesForJobCompare(const CooPreparation& prepared);

  // Those that apply to the gearbox, one variant of each wear part, with the customer's intervals.
  // Saved work times also replace those of the labour-time lists. Gives the company's weightings.
  ItemGroupFactorMap FillServices(CooPreparation& prepared, const CooCustomer& customer,
                                  WearPartFilter filter, char gearbox_code = kGearboxOfSchedule);

  void FillPartIntervals(int package_id, int fuel_id);
  // A saved flat rate replaces all services.
  void FillServiceFlat(int calc_id, std::string_view text);

  // Stretches the kilometre intervals and minimums of the services.
  void ScaleServiceKm(float factor);
  void RemoveDeletedRows();

  // The first such row, or null.
  const COODataItem* FindByWorkId(int work_id) const;
  const COODataItem* FindByIntervallId(int interval_id) const;
  const COODataItem* FindByServiceId(int service_id) const;
  const COODataItem* FindByItemMpId(int item_id) const;

 private:
  std::span<COODataItem* const> RowsOf(int item_id) const;
  void UnmarkByItem(int item_id);
  void Add(COODataItem row);
  void AddPackageRow(COODataItem row);
  void ReadServices(const CooPreparation& prepared, WearPartFilter filter);
  void ChooseWearParts(const CooPreparation& prepared, bool automatic);
  ItemGroupFactorMap ApplyCompanyItems(const CooPreparation& prepared, int company_id);
  void ApplySavedIntervals(CooPreparation& prepared, int calc_id);

  std::deque<COODataItem> rows_;
  std::map<int, const COODataItem*> by_work_, by_interval_, by_service_;
  std::map<int, std::vector<COODataItem*>> by_item_;
};

}  // namespace vexa
