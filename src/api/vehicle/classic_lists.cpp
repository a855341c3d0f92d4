/*
 * Builds the lists of makes, ranges and types for vehicles, and of classes, makes and types for
 * components. Each export hands a query function and a parent id to VehicleList or ComponentList.
 * There the numeric filters and the language go into the query, while the text filters go to
 * ClassicList alongside it. The parent id is 0 at the top level and an id from the caller, such as
 * make_id or range_id, below it.
 */
#include "VexaLibs/vehicle_details.h"
#include "core/frame.h"
#include "vehicle/classic_queries.h"
#include "vehicle/details.h"

using namespace vexa;

namespace {

// All three levels take the same filters; that of makes has no parent, that of types no range
// filter.
int VehicleList(const char* signature, Sql (*query)(int, const ClassicVehicleSearch&),
                int parent_id, int car, int truck, int motorcycle, const char* range,
                const char* type, const char* number, const char* reserved, const char* version,
                SearchWindows windows, const char* axles, int component_id, const char* language,
                Buffer out) {
  // Call receives all the arguments, among them reserved, which goes to neither the query nor
  // ClassicList.
  return Call(signature, parent_id, car, truck, motorcycle, range, type, number, reserved, version,
              windows.year, windows.kw, windows.ccm, windows.tonnes, axles, component_id, language)
      .Text(out.data, out.length, [&] {
        // The text filters are C strings given by position, so range, type, number, version and
        // axles have to stay in this order.
        return ClassicList(
            query(parent_id, {{car, truck, motorcycle}, windows, component_id, language}),
            {range, type, number, version, axles});
      });
}

// Component counterpart of VehicleList. Type and version are the only text filters, and tonnes is
// left out of the Call arguments because no component export takes it.
int ComponentList(const char* signature, Sql (*query)(int, const ClassicComponentSearch&),
                  int parent_id, const char* type, SearchWindows windows, const char* version,
                  int vehicle_type_id, const char* language, Buffer out) {
  return Call(signature, parent_id, type, windows.year, windows.kw, windows.ccm, version,
              vehicle_type_id, language)
      .Text(out.data, out.length, [&] {
        // Naming the two fields leaves the other text filters at their defaults.
        return ClassicList(query(parent_id, {windows, vehicle_type_id, language}),
                           {.type = type, .version = version});
      });
}

}  // namespace

int GetVtMakes(int car, int truck, int motorcycle, const char* range, const char* type,
               const char* number, const char* reserved, const char* version, int year, int kw,
               int ccm, int tonnes, const char* axles, int component_id, const char* language,
               char* buffer, int* length) {
  // Drops the parent id, so that GetVtMakesQuery fits the function pointer VehicleList expects.
  // The lambda must stay without captures, or it would no longer convert to that pointer.
  const auto query = [](int, const ClassicVehicleSearch& search) {
    return GetVtMakesQuery(search);
  };
  // The 0 fills the parent slot, which the lambda ignores. The windows are four ints by position,
  // year, kw, ccm and tonnes, so a swapped pair would still compile.
  return VehicleList("GetVtMakes(%d,%d,%d,%s,%s,%s,%s,%s,%d,%d,%d,%d,%s,%d,%s)", query, 0, car,
                     truck, motorcycle, range, type, number, reserved, version,
                     {year, kw, ccm, tonnes}, axles, component_id, language, {buffer, length});
}

int GetVtRanges(int make_id, int car, int truck, int motorcycle, const char* range,
                const char* type, const char* number, const char* reserved, const char* version,
                int year, int kw, int ccm, int tonnes, const char* axles, int component_id,
                const char* language, char* buffer, int* length) {
  return VehicleList("GetVtRanges(%d,%d,%d,%d,%s,%s,%s,%s,%s,%d,%d,%d,%d,%s,%d,%s)",
                     GetVtRangesQuery, make_id, car, truck, motorcycle, range, type, number,
                     reserved, version, {year, kw, ccm, tonnes}, axles, component_id, language,
                     {buffer, length});
}

int GetVtTypes(int range_id, int car, int truck, int motorcycle, const char* type,
               const char* number, const char* reserved, const char* version, int year, int kw,
               int ccm, int tonnes, const char* axles, int component_id, const char* language,
               char* buffer, int* length) {
  // This level has no range parameter; the empty string fills that slot so that the texts after it
  // stay in their places.
  return VehicleList("GetVtTypes(%d,%d,%d,%d,%s,%s,%s,%s,%d,%d,%d,%d,%s,%d,%s)", GetVtTypesQuery,
                     range_id, car, truck, motorcycle, "", type, number, reserved, version,
                     {year, kw, ccm, tonnes}, axles, component_id, language, {buffer, length});
}

int GetCoClasses(const char* type, int year, int kw, int ccm, const char* version,
                 int vehicle_type_id, const char* language, char* buffer, int* length) {
  const auto query = [](int, const ClassicComponentSearch& search) {
    return GetCoClassesQuery(search);
  };
  // Three values fill year, kw and ccm; tonnes, the last member, is left at its default.
  return ComponentList("GetCoClasses(%s,%d,%d,%d,%s,%d,%s)", query, 0, type, {year, kw, ccm},
                       version, vehicle_type_id, language, {buffer, length});
}

int GetCoMakes(int class_make_id, const char* type, int year, int kw, int ccm, const char* version,
               int vehicle_type_id, const char* language, char* buffer, int* length) {
  return ComponentList("GetCoMakes(%d,%s,%d,%d,%d,%s,%d,%s)", GetCoMakesQuery, class_make_id, type,
                       {year, kw, ccm}, version, vehicle_type_id, language, {buffer, length});
}

int GetCoTypes(int maker_range_id, const char* type, int year, int kw, int ccm, const char* version,
               int vehicle_type_id, const char* language, char* buffer, int* length) {
  // Has the same filters as GetCoMakes; maker_range_id goes unchanged to GetCoTypesQuery as the
  // parent.
  return ComponentList("GetCoTypes(%d,%s,%d,%d,%d,%s,%d,%s)", GetCoTypesQuery, maker_range_id, type,
                       {year, kw, ccm}, version, vehicle_type_id, language, {buffer, length});
}
