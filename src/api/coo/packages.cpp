#include "VexaLibs/coo_store.h"
#include "coo/store/package_queries.h"
#include "coo/store/store.h"
#include "core/frame.h"
#include "core/lookups.h"

using namespace vexa;

int Get_COO_Package(int company_id, char* buffer, int* length) {
  return Call("Get_COO_Package(%d)", company_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Package_Query(company_id), {kIntField, kTextField, kCountryField});
  });
}

int Set_COO_Package(int company_id, const char* name, const char* country, int* package_id) {
  return Call("Set_COO_Package", name, country, package_id).Write([&] {
    *package_id = InsertIntoStore(Set_COO_Package_Query(company_id, name, GetCountryId(country)));
  });
}

int Del_COO_Package(int package_id) {
  return Call("Del_COO_Package").Write([&] { WriteStore(Del_COO_Package_Query(package_id)); });
}

int Copy_COO_Package(int package_id, const char* name, int country_id) {
  return Call("Copy_COO_Package", name).Write([&] {
    WriteStore(Copy_COO_Package_Query(package_id, name, country_id));
  });
}

int Get_COO_Pa_Setting(int package_id, char* buffer, int* length) {
  return Call("Get_COO_Pa_Setting(%d)", package_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Pa_Setting_Query(package_id), {7 * kDecimalField});
  });
}

int Set_COO_Pa_Setting(int package_id, float small_part_addition, float sales_tax, float wage_rise,
                       float price_rise, float hard_work_condition, float soft_work_condition,
                       float small_part_price) {
  const GeneralSettingValues values{small_part_addition, sales_tax,           wage_rise,
                                    price_rise,          hard_work_condition, soft_work_condition,
                                    small_part_price};
  return Call("Set_COO_Pa_Setting").Write([&] {
    WriteStore(Set_COO_Pa_Setting_Query(package_id, values));
  });
}

int Del_COO_Pa_Setting(int package_id) {
  return Call("Del_COO_Pa_Setting").Write([&] {
    WriteStore(Del_COO_Pa_Setting_Query(package_id));
  });
}

int Get_COO_Pa_FuelPrice(int package_id, const char* language, char* buffer, int* length) {
  return Call("Get_COO_Pa_FuelPrice(%d;%s)", package_id, language).Text(buffer, length, [&] {
    return ListStore(Get_COO_Pa_FuelPrice_Query(package_id), [&](RowWriter& rows, const Row& row) {
      const int item_id = row.Int(0);
      rows.Add(item_id, GetItemMpText(item_id, language), row.Int(1), row.Int(2),
               Fixed{row.Float(3)});
    });
  });
}

int Set_COO_Pa_FuelPrice(int package_id, int item_id, int make_id, int range_id, float price) {
  return Call("Set_COO_Pa_FuelPrice").Write([&] {
    WriteStore(Set_COO_Pa_FuelPrice_Query(package_id, item_id, make_id, range_id, price));
  });
}

int Del_COO_Pa_FuelPrice(int package_id, int item_id, int make_id) {
  return Call("Del_COO_Pa_FuelPrice").Write([&] {
    WriteStore(Del_COO_Pa_FuelPrice_Query(package_id, item_id, make_id));
  });
}

int Del_COO_Pa_FuelPrice1(int package_id) {
  return Call("Del_COO_Pa_FuelPrice1").Write([&] {
    WriteStore(Del_COO_Pa_FuelPrice1_Query(package_id));
  });
}

int Del_COO_Pa_FuelPrice2(int package_id, int item_id, int make_id, int range_id) {
  return Call("Del_COO_Pa_FuelPrice2").Write([&] {
    WriteStore(Del_COO_Pa_FuelPrice2_Query(package_id, item_id, make_id, range_id));
  });
}

int Get_COO_Pa_MakeSetting(int package_id, char* buffer, int* length) {
  return Call("Get_COO_Pa_MakeSetting(%d)", package_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Pa_MakeSetting_Query(package_id), {2 * kIntField, 3 * kDecimalField});
  });
}

int Set_COO_Pa_MakeSetting(int package_id, int make_id, int range_id, float work_cost,
                           float part_discount, float interval_addition) {
  const MakeSettingValues values{work_cost, part_discount, interval_addition};
  return Call("Set_COO_Pa_MakeSetting").Write([&] {
    WriteStore(Set_COO_Pa_MakeSetting_Query(package_id, make_id, range_id, values));
  });
}

int Del_COO_Pa_MakeSetting(int package_id, int make_id) {
  return Call("Del_COO_Pa_MakeSetting").Write([&] {
    WriteStore(Del_COO_Pa_MakeSetting_Query(package_id, make_id));
  });
}

int Del_COO_Pa_MakeSetting1(int package_id) {
  return Call("Del_COO_Pa_MakeSetting1").Write([&] {
    WriteStore(Del_COO_Pa_MakeSetting1_Query(package_id));
  });
}

int Del_COO_Pa_MakeSetting2(int package_id, int make_id, int range_id) {
  return Call("Del_COO_Pa_MakeSetting2").Write([&] {
    WriteStore(Del_COO_Pa_MakeSetting2_Query(package_id, make_id, range_id));
  });
}

int Get_COO_Pa_Intervall(int package_id, char* buffer, int* length) {
  return Call("Get_COO_Pa_Intervall(%d)", package_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Pa_Intervall_Query(package_id),
                     {7 * kIntField, kTextField, 2 * kDecimalField, kTextField, 2 * kIntField});
  });
}

int Set_COO_Pa_Intervall(int package_id, int km, int months, int km_min, int months_min, int km_max,
                         int months_max, const char* description, float price, float addition,
                         const char* condition, int order_tag, int single_use) {
  const StoredInterval interval{km, months, km_min, months_min, km_max, months_max};
  return Call("Set_COO_Pa_Intervall", description, condition).Write([&] {
    WriteStore(Set_COO_Pa_Intervall_Query(
        package_id, {interval, description, price, addition, condition, order_tag, single_use}));
  });
}

int Del_COO_Pa_Intervall(int package_id, int interval_id) {
  return Call("Del_COO_Pa_Intervall").Write([&] {
    WriteStore(Del_COO_Pa_Intervall_Query(package_id, interval_id));
  });
}

int Del_COO_Pa_Intervall1(int package_id) {
  return Call("Del_COO_Pa_Intervall1").Write([&] {
    WriteStore(Del_COO_Pa_Intervall1_Query(package_id));
  });
}

int Get_COO_Pa_TyreSetting(int package_id, char* buffer, int* length) {
  return Call("Get_COO_Pa_TyreSetting(%d)", package_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Pa_TyreSetting_Query(package_id), {6 * kDecimalField, kTextField});
  });
}

int Set_COO_Pa_TyreSetting(int package_id, float labour_cost, float small_parts, float storage_cost,
                           float discount, float summer_share, float winter_share,
                           int tyre_make_id) {
  const TyreSettingValues values{labour_cost,  small_parts,  storage_cost, discount,
                                 summer_share, winter_share, tyre_make_id};
  return Call("Set_COO_Pa_TyreSetting").Write([&] {
    WriteStore(Set_COO_Pa_TyreSetting_query(package_id, values));
  });
}

int Del_COO_Pa_TyreSetting(int package_id) {
  return Call("Del_COO_Pa_TyreSetting").Write([&] {
    WriteStore(Del_COO_Pa_TyreSetting_Query(package_id));
  });
}
