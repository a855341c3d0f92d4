// Statements on packages and their settings. A make or range of 0 stands for any.
#pragma once

#include <string_view>

#include "coo/store/store_fragments.h"
#include "dataaccess/sql.h"

namespace vexa {

struct GeneralSettingValues {
  float small_part_addition, sales_tax, wage_rise, price_rise;
  float hard_work_condition, soft_work_condition, small_part_price;
};

struct MakeSettingValues {
  float work_cost, part_discount, interval_addition;
};

struct PackageIntervalValues {
  StoredInterval interval;
  std::string_view description;
  float price, addition;
  std::string_view condition;
  int order_tag, single_use;
};

struct TyreSettingValues {
  float labour_cost, small_parts, storage_cost, discount, summer_share, winter_share;
  int tyre_make_id;
};

Sql Get_COO_Package_Query(int company_id);
// Selects the new id.
Sql Set_COO_Package_Query(int company_id, std::string_view name, int country_id);
// These two take the settings along.
Sql Copy_COO_Package_Query(int source_id, std::string_view name, int country_id);
Sql Del_COO_Package_Query(int package_id);

// Columns: SmallPartAddition, SalesTax, WageRise, PriceRise, HardWorkCondition, SoftWorkCondition,
// SmallPartPrice.
Sql Get_COO_Pa_Setting_Query(int package_id);
Sql Set_COO_Pa_Setting_Query(int package_id, const GeneralSettingValues& values);
Sql Del_COO_Pa_Setting_Query(int package_id);

// Columns: ItemMpID, MakeID, RangeID, FuelPrice.
Sql Get_COO_Pa_FuelPrice_Query(int package_id);
Sql Set_COO_Pa_FuelPrice_Query(int package_id, int item_id, int make_id, int range_id, float price);
Sql Del_COO_Pa_FuelPrice_Query(int package_id, int item_id, int make_id);
Sql Del_COO_Pa_FuelPrice1_Query(int package_id);
Sql Del_COO_Pa_FuelPrice2_Query(int package_id, int item_id, int make_id, int range_id);

Sql Get_COO_Pa_MakeSetting_Query(int package_id);
Sql Set_COO_Pa_MakeSetting_Query(int package_id, int make_id, int range_id,
                                 const MakeSettingValues& values);
Sql Del_COO_Pa_MakeSetting_Query(int package_id, int make_id);
Sql Del_COO_Pa_MakeSetting1_Query(int package_id);
Sql Del_COO_Pa_MakeSetting2_Query(int package_id, int make_id, int range_id);

// One value of the most specific make setting that has it: the range counts before the make.
Sql Get_COO_Pa_Ma_WorkCost_Query(int package_id, int make_id, int range_id);
Sql Get_COO_Pa_Ma_PartDiscount_Query(int package_id, int make_id, int range_id);
Sql Get_COO_Pa_Ma_IntAddition_Query(int package_id, int make_id, int range_id);

// Columns: IntervallID, KmInt, MonthInt, KmMin, MonthMin, KmMax, MonthMax, Description, Price,
// Addition, Condition, OrderTag, SingleUse.
Sql Get_COO_Pa_Intervall_Query(int package_id);
Sql Set_COO_Pa_Intervall_Query(int package_id, const PackageIntervalValues& values);
Sql Del_COO_Pa_Intervall_Query(int package_id, int interval_id);
Sql Del_COO_Pa_Intervall1_Query(int package_id);

// Columns: TyreLabourCost, TyreSmallPart, TyreStorageCost, TyreDiscount, TyreSummer, TyreWinter,
// TyreMake.
Sql Get_COO_Pa_TyreSetting_Query(int package_id);
Sql Set_COO_Pa_TyreSetting_query(int package_id, const TyreSettingValues& values);
Sql Del_COO_Pa_TyreSetting_Query(int package_id);

}  // namespace vexa
