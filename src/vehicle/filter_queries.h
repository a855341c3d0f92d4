// What narrows a list of the tree. Each fragment speaks of the type `t` of TB_TreeType and its
// range `r`, and is empty when there is nothing to narrow by. A condition begins with AND.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "dataaccess/sql.h"
#include "vehicle/filter_list.h"

namespace vexa {

// The data type of each additional-information key: "S" text, "I" integer or "F" decimal.
using AddInfoKeyTypeMap = std::map<int, std::string>;

// AddInfoKeyID, KeyDataType.
Sql getVtNumericAddInfoKeyIDs();

// The filters of one call, and the country and language in which they are meant.
struct TypeFilters {
  VehicleFilterMap values;
  AddInfoKeyTypeMap key_types;
  int country_id;
  std::string_view language;
};

// A condition for each filter but the VIN. They are semi-joins, so they cost only as much as there
// are types to test, and repeat none.
Sql GetFilterJoins(const TypeFilters& filters);

// The condition that the type has the national number of the country. The number is compared as
// both sides normalise, so an empty one is a number like any other.
Sql GetNationalNumberFilter(std::string_view number, int country_id, std::string_view language);

// A class is wanted when its flag is not 0.
struct VehicleClasses {
  int car;
  int truck;
  int motorcycle;
};

// The condition that the type is shown in a wanted class. None passes when no class is wanted.
Sql GetVehicleClassFilter(const VehicleClasses& classes);

// The condition that a name contains the part, without regard to case, blanks and dots.
Sql GetNameFilter(const Sql& name, std::string_view part);

// These joins keep the types for which a module has data, and those with a component built in.
Sql GetModuleFilterJoin(std::string_view module, int country_id);
Sql GetComponentFilterJoin(int component_type_id);

}  // namespace vexa
