#include "VexaLibs/manual_lists.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/state.h"
#include "manuals/group_queries.h"
#include "manuals/lists.h"
#include "vehicle/type_queries.h"

using namespace vexa;

namespace {

// No row for a type that is unknown or not sold in the country.
RecordSet ReadFlags(const Sql& flags, int type_id, const char* country) {
  return g_VexaData.OpenSet(GetModuleFlagQuery(flags, type_id, GetCountryId(country)));
}

bool HasFlag(const Sql& flag, int type_id, const char* country) {
  const RecordSet flags = ReadFlags(flag, type_id, country);
  return !flags.empty() && flags[0].Int(0) > 0;
}

}  // namespace

int GetTmHasVehicleInt(int type_id, const char* country, int* has_manuals) {
  return Call("GetTmHasVehicleInt", type_id, country, has_manuals).Run([&] {
    const RecordSet flags = ReadFlags("Type_TM, Type_aTM"_sql, type_id, country);
    if (!flags.empty()) *has_manuals = flags[0].Int(0) == 1 || flags[0].Int(1) == 1;
  });
}

int GetTmHasVehicle(int type_id, int* has_manuals) {
  return GetTmHasVehicleInt(type_id, kDefaultCountry, has_manuals);
}

int GetTmVehicleHasWiringDiagramInt(int type_id, const char* country, int* has_diagrams) {
  return Call("GetTmVehicleHasWiringDiagramInt", type_id, country).Number(has_diagrams, [&] {
    return HasFlag("Type_WD"_sql, type_id, country);
  });
}

int GetTmVehicleHasWiringDiagram(int type_id, int* has_diagrams) {
  return GetTmVehicleHasWiringDiagramInt(type_id, kDefaultCountry, has_diagrams);
}

int GetWdHasVehicleInt(int type_id, const char* country, int* flag) {
  return Call("GetWdHasVehicleInt", type_id, country, flag).Run([&] {
    const RecordSet flags = ReadFlags("Type_WD"_sql, type_id, country);
    if (!flags.empty()) *flag = flags[0].Int(0);
  });
}

int GetSOSHasVehicle(int type_id, const char* country, int* has_manuals) {
  return Call("GetSOSHasVehicle", type_id, country).Number(has_manuals, [&] {
    return HasFlag("Type_SOS"_sql, type_id, country);
  });
}

int GetTmVehicleHasMaingroup(int type_id, const char* country, int main_group_id,
                             int* has_manuals) {
  return Call("GetTmVehicleHasMaingroup", type_id, country, main_group_id).Number(has_manuals, [&] {
    const TmScope scope = ReadTmScope(type_id, "de", country);
    return g_VexaData.GetIntValue(GetTmVehicleHasMaingroupQuery(scope, main_group_id)) > 0;
  });
}
