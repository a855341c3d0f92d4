#include "coo/calculation/lookups.h"

#include "VexaLibs/coo_lists.h"
#include "coo/calculation/lookup_queries.h"
#include "coo/store/store.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/state.h"
#include "parts/part_queries.h"
#include "platform/text.h"

using namespace vexa;

int Get_COO_VehicleHasData(int type_id, const char* country, int* has_data) {
  return Call("Get_COO_VehicleHasData", type_id, country).Number(has_data, [&] {
    return g_VexaData.GetIntValue(getCOOVehicleHasData(type_id, GetCountryId(country)));
  });
}

int Get_COO_VehicleList(const char* country, const char* language, char* buffer, int* length) {
  return Call("Get_COO_VehicleList(%s,%s)", country, language).Text(buffer, length, [&] {
    return FormatCooVehicles(GetCountryId(country), language);
  });
}

int Get_COO_GroupQualCols(int type_id, const char* language, char* buffer, int* length) {
  return Call("GetCOOQualCols(%d,%s)", type_id, language).Text(buffer, length, [&] {
    return FormatCooSchedules(type_id, language);
  });
}

int Get_COO_TypeString(int type_id, int schedule_id, int body_id, const char* country,
                       const char* language, char* buffer, int* length) {
  return Call("GetCOOTypeString(%d;%d;%d;%s;%s)", type_id, schedule_id, body_id, country, language)
      .Text(buffer, length, [&] {
        return FormatCooTypeString(type_id, schedule_id, body_id, GetCountryId(country), language);
      });
}

int Get_COO_Default_Intervall(int type_id, int item_group_id, const char* country, int* km,
                              int* months) {
  return Call("Get_COO_Default_Intervall(%d;%d;%s)", type_id, item_group_id, country, km, months)
      .DropsHeldResult()
      .Run([&] {
        const RecordSet intervals = g_VexaData.OpenSet(
            GetCOODefaultInterval(item_group_id, type_id, GetCountryId(country)));
        if (intervals.empty()) return;
        *km = intervals[0].Int(0);
        *months = intervals[0].Int(1);
      });
}

int Get_COO_Default_WorkCost(int make_id, const char* country, float* wage) {
  return Call("GetCOOWorkCost(%d;%s)", make_id, country, wage).DropsHeldResult().Run([&] {
    const Sql query = GetCOOWorkCost(make_id, GetCountryId(country));
    *wage = static_cast<float>(g_VexaData.GetDoubleValue(query));
  });
}

int Get_COO_Default_FuelPrice(int make_id, int item_id, const char* country, float* price) {
  return Call("GetCOOFuelPrice(%d;%d;%s)", make_id, item_id, country, price)
      .DropsHeldResult()
      .Run([&] {
        const Sql query = GetCOOFuelPrice(make_id, item_id, GetCountryId(country));
        *price = static_cast<float>(g_VexaData.GetDoubleValue(query, Source::kPpdb));
      });
}

int Get_COO_IntervalForType(int type_id, int schedule_id, const char* country, char* buffer,
                            int* length) {
  return Call("Get_COO_IntervalForTypeAndItemMp(%d;%d;%s)", type_id, schedule_id, country)
      .Text(buffer, length, [&] {
        return FormatCooIntervals(
            GetCOOIntervalForType(type_id, schedule_id, GetCountryId(country)));
      });
}

int Get_COO_IntervalForTypeAndWork(int type_id, int work_id, int schedule_id, const char* country,
                                   char* buffer, int* length) {
  return Call("Get_COO_IntervalForTypeAndItemMp(%d;%d;%d;%s)", type_id, work_id, schedule_id,
              country)
      .Text(buffer, length, [&] {
        return FormatCooIntervals(GetCOOIntervalForTypeAndWork(AbsoluteId(work_id), schedule_id,
                                                               GetCountryId(country), type_id));
      });
}

int Get_COO_GlobalLtItemsList(const char* language, char* buffer, int* length) {
  return Call("GetCOOLtItemsList(%s)", language).Text(buffer, length, [&] {
    return FormatCooIntervalGroups(language);
  });
}

int Get_COO_FuelListForPackage(const char* language, char* buffer, int* length) {
  return Call("GetCOOFuelList(%s)", language).Text(buffer, length, [&] {
    return FormatCooFluids(language);
  });
}

int Upd_COO_CalcLog(const char* session_id, float orig_value, float ctrl_value) {
  return Call("Upd_COO_CalcLog", session_id).FailsWith(VEXA_COO_FAILED).Write([&] {
    WriteStore(updCOOCalcLog(session_id, orig_value, ctrl_value));
  });
}
