/*
 * Lists makes, ranges and types of vehicles, and classes, makers and types of components. Each
 * list function has Select turn the search into a TypeSelection, passes that to a query builder
 * and writes the rows as text. Select loads the filters first, since the country id and key types
 * they hold shape the conditions. The AddToKey overloads put the same search arguments into a call
 * key.
 */
#include "vehicle/national_lists.h"

#include <optional>

#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "vehicle/national_queries.h"
#include "vehicle/vin_filter.h"

namespace vexa {
namespace {

// Maps each key's id to its data type, which decides how a filter value is compared.
AddInfoKeyTypeMap LoadAddInfoKeyTypes() {
  AddInfoKeyTypeMap key_types;
  for (const Row& row : g_VexaData.OpenSet(getVtNumericAddInfoKeyIDs()))
    key_types.try_emplace(row.Int(0), row.Text(1));
  return key_types;
}

TypeFilters LoadFilters(const TypeSearch& search) {
  return {.values = BuildVehicleFilterMap(search.filters),
          .key_types = search.filters.count > 0 ? LoadAddInfoKeyTypes() : AddInfoKeyTypeMap(),
          .country_id = GetCountryId(search.country),
          .language = search.language};
}

// The make and range serve only the VIN filter. The list functions pass 0 for whichever of them
// they don't know.
TypeSelection Select(const VehicleSearch& search, int make_id, int range_id) {
  const TypeFilters filters = LoadFilters(search.types);
  return {.country_id = filters.country_id,
          .language = filters.language,
          .type_part = search.types.type_filter,
          .joins = GetModuleFilterJoin(search.module, filters.country_id) +
                   GetComponentFilterJoin(search.component_type_id),
          .conditions = GetVehicleClassFilter(search.classes) + GetFilterJoins(filters) +
                        ApplyVinFilter(filters.values, make_id, range_id)};
}

// A VIN does not narrow components.
TypeSelection Select(const ComponentSearch& search) {
  const TypeFilters filters = LoadFilters(search.types);
  return {.country_id = filters.country_id,
          .language = filters.language,
          .type_part = search.types.type_filter,
          .joins = JoinVehicleOfComponent(search.vehicle_type_id),
          .conditions = GetFilterJoins(filters)};
}

std::string MakeRows(const Sql& query) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(query)) rows.Add(row.Int(0), row.View(1));
  return rows.Take();
}

std::string RangeRows(const Sql& query) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(query)) rows.Add(row.Int(0), row.View(1), row.Int(2));
  return rows.Take();
}

Answer TypeRows(const Sql& query) {
  RowWriter types;
  RowWriter information;
  // Being empty at first, this differs from every id, so the first row always writes its type.
  std::optional<int> written_id;
  for (const Row& row : g_VexaData.OpenSet(query)) {
    const int type_id = row.Int(0);
    // A type is written once as long as its rows stand together, while each row adds a line of
    // information. Three rows of type 7 give one type and three lines.
    if (type_id != written_id) types.Add(type_id, row.View(1), row.Int(2));
    written_id = type_id;
    information.Add(type_id, row.Int(3), row.View(4), row.View(5));
  }
  return {types.Take(), information.Take()};
}

}  // namespace

// Every argument that changes the result has to be added here; otherwise calls that differ only in
// that argument would get equal keys.
void AddToKey(CallKey& key, const TypeSearch& search) {
  for (const char* text : {search.type_filter, search.language, search.country}) key.Add(text);
  key.Add(search.filters);
}

void AddToKey(CallKey& key, const VehicleSearch& search) {
  // The binding follows the order of the fields in VehicleClasses, so a change to that struct must
  // be matched here.
  const auto& [car, truck, motorcycle] = search.classes;
  for (const int number : {car, truck, motorcycle, search.component_type_id}) key.Add(number);
  key.Add(search.module);
  key.Add(search.types);
}

void AddToKey(CallKey& key, const ComponentSearch& search) {
  key.Add(search.vehicle_type_id);
  key.Add(search.types);
}

std::string ListMakes(std::string_view range_filter, const VehicleSearch& search) {
  // No make or range is chosen yet at this level, hence the two zeros.
  return MakeRows(GetVtMakesIntQuery(range_filter, Select(search, 0, 0)));
}

std::string ListRanges(int make_id, std::string_view range_filter, const VehicleSearch& search) {
  return RangeRows(GetVtRangesIntQuery(make_id, range_filter, Select(search, make_id, 0)));
}

Answer ListTypes(int range_id, const VehicleSearch& search) {
  return TypeRows(GetVtTypeIntQuery(range_id, Select(search, 0, range_id)));
}

std::string ListComponentClasses(const ComponentSearch& search) {
  return MakeRows(GetCoClassesIntQuery(Select(search)));
}

std::string ListComponentMakers(int class_make_id, const ComponentSearch& search) {
  // Makers are written like ranges, with a third, numeric column that MakeRows would leave out.
  return RangeRows(GetCoMakesIntQuery(class_make_id, Select(search)));
}

Answer ListComponents(int maker_range_id, const ComponentSearch& search) {
  return TypeRows(GetCoTypesIntQuery(maker_range_id, Select(search)));
}

}  // namespace vexa
