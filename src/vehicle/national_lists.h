// Walks the vehicles and the components of the tree in a country's names.
#pragma once

#include <string>
#include <string_view>

#include "core/frame.h"
#include "vehicle/filter_list.h"
#include "vehicle/filter_queries.h"

namespace vexa {

// The arguments that narrow every such list.
struct TypeSearch {
  const char* type_filter;
  FilterList filters;
  const char* language;
  const char* country;
};

struct VehicleSearch {
  VehicleClasses classes;
  int component_type_id;
  const char* module;
  TypeSearch types;
};

struct ComponentSearch {
  int vehicle_type_id;
  TypeSearch types;
};

void AddToKey(CallKey& key, const TypeSearch& search);
void AddToKey(CallKey& key, const VehicleSearch& search);
void AddToKey(CallKey& key, const ComponentSearch& search);

std::string ListMakes(std::string_view range_filter, const VehicleSearch& search);
std::string ListRanges(int make_id, std::string_view range_filter, const VehicleSearch& search);
std::string ListComponentClasses(const ComponentSearch& search);
std::string ListComponentMakers(int class_make_id, const ComponentSearch& search);

// These give two texts: the types, and their additional information.
Answer ListTypes(int range_id, const VehicleSearch& search);
Answer ListComponents(int maker_range_id, const ComponentSearch& search);

}  // namespace vexa
