#include "coo/store/package_queries.h"

namespace vexa {
namespace {

// A table of settings, whose rows belong to a package.
struct SettingTable {
  Sql name;
  Sql columns;  // all but PackageID and an assigned id

  Sql Select(int package_id) const {
    return Fragment("SELECT {} FROM {} WHERE PackageID = {}", columns, name, package_id);
  }

  Sql Insert(int package_id, const Sql& values) const {
    return Fragment("INSERT INTO {} (PackageID, {}) VALUES ({}, {});", name, columns, package_id,
                    values);
  }

  Sql Delete(int package_id, const Sql& and_conditions = {}) const {
    return Fragment("DELETE FROM {} {} WHERE PackageID = {} {};", name, Reserved(), package_id,
                    and_conditions);
  }

  // Into the package whose id is in @copy.
  Sql Copy(int source_id, const Sql& order = {}) const {
    return Fragment(R"(
        INSERT INTO {table} (PackageID, {columns})
        SELECT @copy, {columns} FROM {table} WHERE PackageID = {source} {order};)",
                    name, columns, source_id, order);
  }
};

SettingTable GeneralSettings() {
  return {"TB_COO_Pa_Setting"_sql, R"(SmallPartAddition, SalesTax, WageRise, PriceRise,
      HardWorkCondition, SoftWorkCondition, SmallPartPrice)"_sql};
}

SettingTable FuelPrices() {
  return {"TB_COO_Pa_FuelPrice"_sql, "ItemMpID, MakeID, RangeID, FuelPrice"_sql};
}

SettingTable MakeSettings() {
  return {"TB_COO_Pa_MakeSetting"_sql,
          "MakeID, RangeID, WorkCost, PartDiscount, IntervallAddition"_sql};
}

SettingTable Intervals() {
  return {"TB_COO_Pa_Intervall"_sql,
          Fragment("{}, Description, Price, Addition, Condition, OrderTag, SingleUse",
                   IntervalColumns())};
}

SettingTable TyreSettings() {
  return {"TB_COO_Pa_TyreSetting"_sql, R"(TyreLabourCost, TyreSmallPart, TyreStorageCost,
      TyreDiscount, TyreSummer, TyreWinter, TyreMake)"_sql};
}

Sql Set_COO_PackageCopy_Query(int source_id, std::string_view name, int country_id) {
  return MakeQuery("Set_COO_PackageCopy_Query", R"(
      INSERT INTO TB_COO_Package (CompanyID, PackageName, CountryID)
      SELECT CompanyID, {name}, {country} FROM TB_COO_Package WHERE PackageID = {source};)",
                   name, country_id, source_id);
}

Sql MostSpecificMakeSetting(const Sql& column, int package_id, int make_id, int range_id,
                            const Sql& and_condition = {}) {
  return Fragment(R"(
      SELECT TOP (1) {column} FROM TB_COO_Pa_MakeSetting
      WHERE PackageID = {package} AND MakeID IN (0, {make}) AND RangeID IN (0, {range}) {condition}
      ORDER BY RangeID DESC, MakeID DESC)",
                  column, package_id, make_id, range_id, and_condition);
}

}  // namespace

Sql Get_COO_Package_Query(int company_id) {
  return MakeQuery("Get_COO_Package_Query", R"(
      SELECT PackageID, PackageName, CountryID FROM TB_COO_Package WHERE CompanyID = {})",
                   company_id);
}

Sql Set_COO_Package_Query(int company_id, std::string_view name, int country_id) {
  return MakeQuery("Set_COO_Package_Query", R"(
      INSERT INTO TB_COO_Package (CompanyID, PackageName, CountryID) VALUES ({}, {}, {});)",
                   company_id, name, country_id) +
         SelectNewId();
}

// Without a source package there is no new id, and nothing is copied.
Sql Copy_COO_Package_Query(int source_id, std::string_view name, int country_id) {
  const Sql settings = FuelPrices().Copy(source_id) + MakeSettings().Copy(source_id) +
                       GeneralSettings().Copy(source_id) +
                       Intervals().Copy(source_id, "ORDER BY IntervallID"_sql) +
                       TyreSettings().Copy(source_id);
  return MakeQuery("Copy_COO_Package_Query", R"(
      {package}
      DECLARE @copy int = SCOPE_IDENTITY();
      IF @copy IS NOT NULL BEGIN {settings} END)",
                   Set_COO_PackageCopy_Query(source_id, name, country_id), settings);
}

Sql Del_COO_Package_Query(int package_id) {
  return Del_COO_Pa_Setting_Query(package_id) + Del_COO_Pa_TyreSetting_Query(package_id) +
         Del_COO_Pa_FuelPrice1_Query(package_id) + Del_COO_Pa_MakeSetting1_Query(package_id) +
         Del_COO_Pa_Intervall1_Query(package_id) +
         Fragment("DELETE FROM TB_COO_Package WHERE PackageID = {}", package_id);
}

Sql Get_COO_Pa_Setting_Query(int package_id) { return GeneralSettings().Select(package_id); }

Sql Set_COO_Pa_Setting_Query(int package_id, const GeneralSettingValues& values) {
  const Sql row = DecimalValues({values.small_part_addition, values.sales_tax, values.wage_rise,
                                 values.price_rise, values.hard_work_condition,
                                 values.soft_work_condition, values.small_part_price});
  return Del_COO_Pa_Setting_Query(package_id) + GeneralSettings().Insert(package_id, row);
}

Sql Del_COO_Pa_Setting_Query(int package_id) { return GeneralSettings().Delete(package_id); }

Sql Get_COO_Pa_FuelPrice_Query(int package_id) { return FuelPrices().Select(package_id); }

Sql Set_COO_Pa_FuelPrice_Query(int package_id, int item_id, int make_id, int range_id,
                               float price) {
  const Sql row = Fragment("{}, {}, {}, {}", item_id, make_id, range_id, SqlDecimal(price));
  return Del_COO_Pa_FuelPrice2_Query(package_id, item_id, make_id, range_id) +
         FuelPrices().Insert(package_id, row);
}

Sql Del_COO_Pa_FuelPrice_Query(int package_id, int item_id, int make_id) {
  return FuelPrices().Delete(package_id,
                             Fragment("AND ItemMpID = {} AND MakeID = {}", item_id, make_id));
}

Sql Del_COO_Pa_FuelPrice1_Query(int package_id) { return FuelPrices().Delete(package_id); }

Sql Del_COO_Pa_FuelPrice2_Query(int package_id, int item_id, int make_id, int range_id) {
  return FuelPrices().Delete(
      package_id,
      Fragment("AND ItemMpID = {} AND MakeID = {} AND RangeID = {}", item_id, make_id, range_id));
}

Sql Get_COO_Pa_MakeSetting_Query(int package_id) { return MakeSettings().Select(package_id); }

Sql Set_COO_Pa_MakeSetting_Query(int package_id, int make_id, int range_id,
                                 const MakeSettingValues& values) {
  const Sql row =
      Fragment("{}, {}, {}", make_id, range_id,
               DecimalValues({values.work_cost, values.part_discount, values.interval_addition}));
  return Del_COO_Pa_MakeSetting2_Query(package_id, make_id, range_id) +
         MakeSettings().Insert(package_id, row);
}

Sql Del_COO_Pa_MakeSetting_Query(int package_id, int make_id) {
  return MakeSettings().Delete(package_id, Fragment("AND MakeID = {}", make_id));
}

Sql Del_COO_Pa_MakeSetting1_Query(int package_id) { return MakeSettings().Delete(package_id); }

Sql Del_COO_Pa_MakeSetting2_Query(int package_id, int make_id, int range_id) {
  return MakeSettings().Delete(package_id,
                               Fragment("AND MakeID = {} AND RangeID = {}", make_id, range_id));
}

Sql Get_COO_Pa_Ma_WorkCost_Query(int package_id, int make_id, int range_id) {
  return MostSpecificMakeSetting("WorkCost"_sql, package_id, make_id, range_id,
                                 "AND WorkCost <> -1"_sql);
}

Sql Get_COO_Pa_Ma_PartDiscount_Query(int package_id, int make_id, int range_id) {
  return MostSpecificMakeSetting("PartDiscount"_sql, package_id, make_id, range_id,
                                 "AND PartDiscount <> -1"_sql);
}

Sql Get_COO_Pa_Ma_IntAddition_Query(int package_id, int make_id, int range_id) {
  return MostSpecificMakeSetting("IntervallAddition"_sql, package_id, make_id, range_id);
}

Sql Get_COO_Pa_Intervall_Query(int package_id) {
  return MakeQuery("Get_COO_Pa_Intervall_Query",
                   "SELECT IntervallID, {} FROM TB_COO_Pa_Intervall WHERE PackageID = {}",
                   Intervals().columns, package_id);
}

Sql Set_COO_Pa_Intervall_Query(int package_id, const PackageIntervalValues& values) {
  const Sql row = Fragment("{}, {}, {}, {}, {}, {}", IntervalValues(values.interval),
                           values.description, DecimalValues({values.price, values.addition}),
                           values.condition, values.order_tag, values.single_use);
  return Intervals().Insert(package_id, row);
}

Sql Del_COO_Pa_Intervall_Query(int package_id, int interval_id) {
  return Intervals().Delete(package_id, Fragment("AND IntervallID = {}", interval_id));
}

Sql Del_COO_Pa_Intervall1_Query(int package_id) { return Intervals().Delete(package_id); }

Sql Get_COO_Pa_TyreSetting_Query(int package_id) { return TyreSettings().Select(package_id); }

Sql Set_COO_Pa_TyreSetting_query(int package_id, const TyreSettingValues& values) {
  const Sql row =
      Fragment("{}, {}",
               DecimalValues({values.labour_cost, values.small_parts, values.storage_cost,
                              values.discount, values.summer_share, values.winter_share}),
               values.tyre_make_id);
  return Del_COO_Pa_TyreSetting_Query(package_id) + TyreSettings().Insert(package_id, row);
}

Sql Del_COO_Pa_TyreSetting_Query(int package_id) { return TyreSettings().Delete(package_id); }

}  // namespace vexa
