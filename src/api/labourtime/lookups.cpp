#include "core/lookups.h"

#include "VexaLibs/labour_lists.h"
#include "core/frame.h"
#include "core/state.h"
#include "labourtime/bodies.h"
#include "labourtime/lookups.h"
#include "vehicle/type_queries.h"

using namespace vexa;

int GetLtHasVehicleInt(int type_id, const char* country, int* has_data) {
  return Call("GetLtHasVehicleInt", type_id, country).Ids(type_id).Number(has_data, [&] {
    const Sql flag = GetModuleFlagQuery("Type_LT"_sql, type_id, GetCountryId(country));
    return g_VexaData.GetIntValue(flag) > 0;
  });
}

int GetLtHasVehicle(int type_id, int* has_data) {
  return GetLtHasVehicleInt(type_id, kDefaultCountry, has_data);
}

int GetLtBodiesInt(int type_id, const char* language, const char* country, char* buffer,
                   int* length) {
  return Call("GetLtBodies(%d,%s,%s)", type_id, language, country)
      .Ids(type_id)
      .Text(buffer, length, [&] { return ListLtBodies(type_id, language); });
}

int GetLtBodies(int type_id, const char* language, char* buffer, int* length) {
  return GetLtBodiesInt(type_id, language, kDefaultCountry, buffer, length);
}

int GetLtBodiesForCOO(int type_id, const char* language, const char* country, char* buffer,
                      int* length) {
  return Call("GetLtBodiesForCOO(%d,%s,%s)", type_id, language, country)
      .Ids(type_id)
      .Text(buffer, length,
            [&] { return GetLtBodiesText(type_id, language, GetCountryId(country)); });
}

int GetLtItem(int work_id, const char* language, const char* country, char* buffer, int* length) {
  return Call("GetLtItem(%d,%s,%s)", work_id, language, country).Text(buffer, length, [&] {
    return DescribeWork(work_id, GetCountryId(country), language);
  });
}

int GetLtServicePositions(const char* language, char* buffer, int* length) {
  return Call("GetLtServicePositions(%s)", language).Text(buffer, length, [&] {
    return ListServicePositions(language);
  });
}

int Get_Ctrl_CheckedCOOGroupQualColID(int type_id, int qualifier_id, int schedule_id,
                                      int* checked_id) {
  return Call("Get_Ctrl_CheckedCOOGroupQualColID").Number(checked_id, [&] {
    return CheckedScheduleQualifier(type_id, qualifier_id, schedule_id);
  });
}
