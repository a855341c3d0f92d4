#include "core/lookups.h"

#include "VexaLibs/maintenance_lists.h"
#include "core/frame.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "maintenance/lookup_queries.h"
#include "maintenance/lookups.h"
#include "platform/text.h"
#include "vehicle/type_queries.h"

using namespace vexa;

namespace {

int HasData(const char* signature, const char* flag, int type_id, const char* country,
            int* has_data) {
  return Call(signature, type_id, country).Ids(type_id).Number(has_data, [&] {
    const Sql query = GetModuleFlagQuery(SqlName(flag), type_id, GetCountryId(country));
    return g_VexaData.GetIntValue(query) > 0;
  });
}

}  // namespace

int GetMdHasVehicleInt(int type_id, const char* country, int* has_data) {
  return HasData("GetMdHasVehicleInt", "Type_MD", type_id, country, has_data);
}

int GetMdHasVehicle(int type_id, int* has_data) {
  return GetMdHasVehicleInt(type_id, kDefaultCountry, has_data);
}

int GetMdHasAdDataInt(int type_id, const char* country, int* has_data) {
  return HasData("GetMdHasAdDataInt", "Type_MA", type_id, country, has_data);
}

int GetMdHasAdData(int type_id, int* has_data) {
  return GetMdHasAdDataInt(type_id, kDefaultCountry, has_data);
}

int GetMdHasTmDataInt(int type_id, const char* country, int* has_data) {
  return HasData("GetMdHasTmDataInt", "Type_MT", type_id, country, has_data);
}

int GetMdHasTmData(int type_id, int* has_data) {
  return GetMdHasTmDataInt(type_id, kDefaultCountry, has_data);
}

int GetMdMakeInfoId(int type_id, int* manual_id) {
  return Call("GetMdMakeInfoId", type_id).Ids(type_id).Number(manual_id, [&] {
    return g_VexaData.GetIntValue(GetMdMakeInfoIdQuery3(type_id));
  });
}

int GetMdMakeInfo(int type_id, const char* language, char* buffer, int* length) {
  return Call("GetMdMakeInfo(%d,%s)", type_id, language).Ids(type_id).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetMdMakeInfoQuery(type_id, language)));
  });
}

int GetMdManualHTMLHasFieldAction(int work_id, int* has_text) {
  return Call("GetMdManualHTMLHasFieldAction", work_id).Number(has_text, [&] {
    return g_VexaData.GetIntValue(GetServciePlanHasTextID(AbsoluteId(work_id), kFieldActionTextId));
  });
}

int GetMdItemForGenArt(int article, int criterion, const char* value, char* buffer, int* length) {
  return Call("GetMdItemForGenArt(%d,%d,%s)", article, criterion, value).Text(buffer, length, [&] {
    return FindArticleItems({{&article, 1}, criterion, value});
  });
}

int GetItemsForGenArt1(int type_id, int article, int criterion, const char* value, char* buffer,
                       int* length) {
  return Call("GetItemsForGenArt1(%d,%d,%d,%s)", type_id, article, criterion, value)
      .Ids(type_id)
      .Text(buffer, length, [&] {
        return FindArticleWorks(type_id, {{&article, 1}, criterion, value});
      });
}
