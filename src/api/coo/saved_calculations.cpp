#include "VexaLibs/coo_store.h"
#include "coo/store/save_date.h"
#include "coo/store/saved_calculation_queries.h"
#include "coo/store/store.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/state.h"
#include "parts/rounding.h"

using namespace vexa;

int Get_COO_Calculation(int user_id, int calc_id, char* buffer, int* length) {
  return Call("Get_COO_Calculation(%d;%d)", user_id, calc_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Calculation_Query(user_id, calc_id),
                     {5 * kIntField, kCountryField, 2 * kTextField});
  });
}

int Set_COO_Calculation(int user_id, int type_id, int coo_group, int body_id, const char* country,
                        const char* vehicle_calc_id, const char* session_id, int* calc_id) {
  return Call("Set_COO_Calculation", country, vehicle_calc_id, session_id, calc_id).Write([&] {
    *calc_id = InsertIntoStore(
        Set_COO_Calculation_Query({user_id, type_id, coo_group, body_id, GetCountryId(country),
                                   vehicle_calc_id, session_id}));
  });
}

int Get_COO_Calc_PartPrices(int calc_id, char* buffer, int* length) {
  return Call("Get_COO_Calc_PartPrices(%d)", calc_id).Text(buffer, length, [&] {
    return ListStore(get_COO_CalcPartPrice_Query(calc_id), {3 * kIntField, kDecimalField});
  });
}

int Set_COO_Calc_PartPrices(int calc_id, int part_price_id, int item_id, int selected,
                            float price) {
  return Call("Set_COO_Calc_PartPrices").Write([&] {
    WriteStore(Set_COO_Calc_PartPrices_Query(calc_id, part_price_id, {item_id, selected, price}));
  });
}

int Del_COO_Calc_PartPrices(int calc_id, int part_price_id) {
  return Call("Del_COO_Calc_PartPrices").Write([&] {
    WriteStore(Del_COO_Calc_PartPrices_Query(calc_id, part_price_id));
  });
}

int Get_COO_Calc_TyrePrices(int calc_id, char* buffer, int* length) {
  return Call("Get_COO_Calc_TyrePrices(%d)", calc_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Calc_TyrePrice_Query(calc_id),
                     {3 * kIntField, kDecimalField, kIntField});
  });
}

int Set_COO_Calc_TyrePrices(int calc_id, int tyre_id, int season_id, int item_id, int selected,
                            float price) {
  return Call("Set_COO_Calc_TyrePrices").Write([&] {
    WriteStore(
        Set_COO_Calc_TyrePrice_Query(calc_id, tyre_id, season_id, {item_id, selected, price}));
  });
}

int Del_COO_Calc_TyrePrices(int calc_id, int tyre_id, int season_id) {
  return Call("Del_COO_Calc_TyrePrices").Write([&] {
    WriteStore(Del_COO_Calc_TyrePrices_Query(calc_id, tyre_id, season_id));
  });
}

int Get_COO_Calc_Intervall(int calc_id, char* buffer, int* length) {
  return Call("Get_COO_Calc_Intervall(%d)", calc_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_CalcIntervall_Query(calc_id),
                     {9 * kIntField, kDecimalField, kIntField});
  });
}

int Set_COO_Calc_Intervall(int calc_id, int work_id, int item_id, int kor_id, int km, int months,
                           int km_min, int months_min, int km_max, int months_max, float work_time,
                           int deleted) {
  const StoredInterval interval{km, months, km_min, months_min, km_max, months_max};
  const SavedIntervalValues values{work_id, item_id, kor_id, interval, work_time, deleted};
  return Call("Set_COO_Calc_Intervall").Write([&] {
    WriteStore(Set_COO_Calc_intervall_Query(calc_id, values));
  });
}

int Del_COO_Calc_Intervall(int calc_id, int work_id) {
  return Call("Del_COO_Calc_Intervall").Write([&] {
    WriteStore(Del_COO_Calc_Intervall_Query(calc_id, work_id));
  });
}

int Get_COO_Calc_ServiceFlat(int calc_id, char* buffer, int* length) {
  return Call("Get_COO_Calc_ServiceFlat(%d)", calc_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Calc_ServiceFlat_Query(calc_id), [](RowWriter& rows, const Row& row) {
      rows.Add(row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5),
               Fixed{RoundToDecimals(row.Float(6), 2)}, row.Int(7));
    });
  });
}

int Set_COO_Calc_ServiceFlat(int calc_id, float price, int single_use, int km, int months,
                             int km_min, int months_min, int km_max, int months_max) {
  const StoredInterval interval{km, months, km_min, months_min, km_max, months_max};
  return Call("Set_COO_Calc_ServiceFlat").Write([&] {
    WriteStore(Set_COO_Calc_ServiceFlat_Query(calc_id, price, single_use, interval));
  });
}

int Del_COO_Calc_ServiceFlat(int calc_id) {
  return Call("Del_COO_Calc_ServiceFlat").Write([&] {
    WriteStore(Del_COO_Calc_ServiceFlat_Query(calc_id));
  });
}

int Get_COO_HistoryForUser(int user_id, char* buffer, int* length) {
  return Call("Get_COO_HistoryForUser(%d)", user_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_HistoryForUser_Query(user_id), [](RowWriter& rows, const Row& row) {
      rows.Fields(row.Int(0), row.Text(1));
      row.IsNull(2) ? rows.Add("") : rows.Add(row.Date(2));
    });
  });
}

int Get_COO_History(int history_id, char* buffer, int* length) {
  return Call("Get_COO_History", length).DropsHeldResult().Status([&]() -> int {
    const RecordSet entries = ReadStore(Get_COO_History_Query(history_id));
    return entries.empty() ? VEXA_OK : CopyStoredText(entries[0].View(0), {buffer, length});
  });
}

int Has_COO_History(int user_id, int* has_history) {
  return Call("Has_COO_History").DropsHeldResult().Number(has_history, [&] {
    return g_VexaData.GetIntValue(Has_COO_History_Query(user_id), Source::kCoo);
  });
}

int Set_COO_History(int user_id, const char* name, const char* save_date, const char* data,
                    int* history_id) {
  return Call("Set_COO_History", name, save_date, data, history_id).Write([&] {
    *history_id = kNoHistoryId;  // what a failure, or a name that the user has, leaves
    // A name that exists stores nothing, so its date is not read.
    if (g_VexaData.GetIntValue(Get_COO_HistoryID_Query(user_id, name), Source::kCoo) > 0) return;
    *history_id =
        InsertIntoStore(Set_COO_History_Query(user_id, name, ReadSaveDate(save_date), data));
  });
}

int Del_COO_History(int history_id) {
  return Call("Del_COO_History").Write([&] { WriteStore(Del_COO_History_Query(history_id)); });
}

int Get_COO_UserDataByHistory(int history_id, char* buffer, int* length) {
  return Call("Get_COO_UserDataByHistory(%d)", history_id).Text(buffer, length, [&] {
    return ListStore(Get_UserIDByHistoryID_Query(history_id),
                     {kIntField, kTextField, kIntField, kTextField, kIntField, kTextField});
  });
}
