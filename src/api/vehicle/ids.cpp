/*
 * Translates vehicle ids into their tcd counterparts and back, and finds the ids that belong to a
 * type or range. ReadIds spreads one row over several numbers and MapId fetches a single one; both
 * take the function that builds the statement as a parameter, so a mapping is just a pairing of
 * the two. The functions that need a second key or give text set up their own Call.
 */
#include "VexaLibs/vehicle_details.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/state.h"
#include "vehicle/details.h"
#include "vehicle/id_queries.h"

using namespace vexa;

namespace {

// Gives the columns of the first row, and leaves the numbers alone when there is none.
template <typename... Out>
int ReadIds(Sql (*query)(int), int id, Out... out) {
  return Call("ReadIds", out...).Run([&] {
    const RecordSet set = g_VexaData.OpenSet(query(id));
    int column = 0;
    // The comma fold runs from left to right, so three pointers get columns 0, 1 and 2. The order
    // of the pointers must therefore match the SELECT list of the query, and the pointers must be
    // valid whenever there is a row.
    if (!set.empty()) ((*out = set[0].Int(column++)), ...);
  });
}

int MapId(Sql (*query)(int), int id, int* out) {
  return Call().DropsHeldResult().Number(out, [&] { return g_VexaData.GetIntValue(query(id)); });
}

}  // namespace

// The number alone is not enough here: the class is a second key, which MapId's one-argument
// queries have no place for.
int GetVtTypeIdByTcd(int tcd_type, unsigned char class_id, int* type_id) {
  return Call().Number(
      type_id, [&] { return g_VexaData.GetIntValue(GetVtTypeIdByTcdQuery(tcd_type, class_id)); });
}

int GetVtTcdByTypeId(int type_id, int* tcd_type, int* class_id) {
  return ReadIds(GetVtTcdByTypeIdQuery, type_id, tcd_type, class_id);
}

// The pointers are passed in the order of the statement's columns, not by name. All are plain int
// pointers, so the compiler would not notice a swap.
int GetVtIdsByTypeId(int type_id, int* make_id, int* range_id, int* class_id, int* tcd_type) {
  return ReadIds(GetVtIdsByTypeIdQuery, type_id, make_id, range_id, class_id, tcd_type);
}

int GetVtMakeIdByRangeId(int range_id, int* make_id, int* class_id) {
  return ReadIds(GetVtMakeIdByRangeIdQuery, range_id, make_id, class_id);
}

int GetVtTcdMakeIdByMakeId(int make_id, int* tcd_make) {
  return MapId(GetVtTcdMakeIdByMakeIdQuery, make_id, tcd_make);
}

int GetVtMakeIdByTcdMakeId(int tcd_make, int* make_id) {
  return MapId(GetVtMakeIdByTcdMakeIdQuery, tcd_make, make_id);
}

int GetVtTcdRangeIdByRangeId(int range_id, int* tcd_range) {
  return MapId(GetVtTcdRangeIdbyRangeIdQuery, range_id, tcd_range);
}

int GetVtRangeIdByTcdRangeId(int tcd_range, int* range_id) {
  return MapId(GetVtRangeIdByTcdRangeIdQuery, tcd_range, range_id);
}

// The answer depends on the country as well as the type, so the country id is looked up within the
// call and passed to the query.
int GetFuelTypeTextIdForType(int type_id, const char* country, int* text_id) {
  return Call("GetFuelTypeTextIdForType", country).DropsHeldResult().Number(text_id, [&] {
    return g_VexaData.GetIntValue(GetFuelTypeTextIdQuery(type_id, GetCountryId(country)));
  });
}

int GetVtTypeIdByKBANo(const char* number, char* buffer, int* length) {
  return Call("GetVtTypeIdByKBANo(%s)", number).Text(buffer, length, [&] {
    return PlainRows(GetVtTypeIdByKBANoQuery(number));
  });
}

int GetVtModuleDataForVehicles(const int* type_ids, int count, const char* country, char* buffer,
                               int* length) {
  const Array types{type_ids, count};
  return Call("GetVtModuleDataForVehicles(%s;%s)", types, country).Text(buffer, length, [&] {
    return ModuleRows(types, country);
  });
}

// The parameter serves as an array of one element. It lives until the inner call returns, so its
// address stays valid throughout.
int GetVtModuleDataForVehicle(int type_id, const char* country, char* buffer, int* length) {
  return GetVtModuleDataForVehicles(&type_id, 1, country, buffer, length);
}
