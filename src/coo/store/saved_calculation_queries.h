// Statements on saved calculations, on what the user changed for them, and on the history.
#pragma once

#include <string_view>

#include "coo/store/store_fragments.h"
#include "dataaccess/record_set.h"
#include "dataaccess/sql.h"

namespace vexa {

struct SavedCalculationValues {
  int user_id, type_id, coo_group, body_id, country_id;
  std::string_view vehicle_calc_id, session_id;
};

// The choice of a part or a tyre for an item.
struct SavedPriceValues {
  int item_id, selected;
  float price;
};

struct SavedIntervalValues {
  int work_id, item_id, kor_id;
  StoredInterval interval;
  float time;
  int deleted;
};

Sql Get_COO_Calculation_Query(int user_id, int calc_id);
// Selects the new id.
Sql Set_COO_Calculation_Query(const SavedCalculationValues& values);

Sql get_COO_CalcPartPrice_Query(int calc_id);
// The item's other parts lose their selection, whether or not this one is selected.
Sql Set_COO_Calc_PartPrices_Query(int calc_id, int part_price_id, const SavedPriceValues& values);
Sql Del_COO_Calc_PartPrices_Query(int calc_id, int part_price_id);

Sql Get_COO_Calc_TyrePrice_Query(int calc_id);
// Rows of season 0 count as rows of this season. The item's other tyres lose their selection only
// when `selected` is 1.
Sql Set_COO_Calc_TyrePrice_Query(int calc_id, int tyre_id, int season_id,
                                 const SavedPriceValues& values);
Sql Del_COO_Calc_TyrePrices_Query(int calc_id, int tyre_id, int season_id);

// Columns: WorkID, ItemMpID, KorID, KmInt, MonthInt, KmMin, MonthMin, KmMax, MonthMax, Time,
// Deleted.
Sql Get_COO_CalcIntervall_Query(int calc_id);
// Marks the other works of the same item and kind of repair as deleted.
Sql Set_COO_Calc_intervall_Query(int calc_id, const SavedIntervalValues& values);
Sql Del_COO_Calc_Intervall_Query(int calc_id, int work_id);

// Columns: KmInt, MonthInt, KmMin, MonthMin, KmMax, MonthMax, Price, SingleUse.
Sql Get_COO_Calc_ServiceFlat_Query(int calc_id);
Sql Set_COO_Calc_ServiceFlat_Query(int calc_id, float price, int single_use,
                                   const StoredInterval& interval);
Sql Del_COO_Calc_ServiceFlat_Query(int calc_id);

// What stands for the id of a history entry that was not stored.
inline constexpr int kNoHistoryId = -1;

Sql Get_COO_HistoryForUser_Query(int user_id);
Sql Get_COO_History_Query(int history_id);
Sql Has_COO_History_Query(int user_id);
Sql Get_UserIDByHistoryID_Query(int history_id);
// Selects the id of the user's entry of a name, cut short as a stored name is.
Sql Get_COO_HistoryID_Query(int user_id, std::string_view name);
// Cuts a long name short. Selects the new id, or kNoHistoryId when the user has that name already.
Sql Set_COO_History_Query(int user_id, std::string_view name, const DateTime& save_date,
                          std::string_view data);
Sql Del_COO_History_Query(int history_id);

}  // namespace vexa
