// Statements of the exports that take no country. They see the tree as country 1 does, with a
// type's standard values side by side. Numbers that a type lacks are 0.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"
#include "vehicle/filter_queries.h"

namespace vexa {

// A value of 0 asks for nothing.
struct SearchWindows {
  int year = 0;
  int kw = 0;
  int ccm = 0;
  int tonnes = 0;
};

struct ClassicVehicleSearch {
  VehicleClasses classes;
  SearchWindows windows;
  int component_id;
  std::string_view language;
};

struct ClassicComponentSearch {
  SearchWindows windows;
  int vehicle_type_id;
  std::string_view language;
};

// Each list's statement begins with the texts that filters test, and goes on with its own fields.
// It has a row for every combination of those texts.
namespace classic_column {
enum { kRangeName, kTypeName, kKbaNumber, kVersion, kAxles, kFirstField };
}

// Id, name.
Sql GetVtMakesQuery(const ClassicVehicleSearch& search);
Sql GetVtRangesQuery(int make_id, const ClassicVehicleSearch& search);
Sql GetCoClassesQuery(const ClassicComponentSearch& search);
Sql GetCoMakesQuery(int class_make_id, const ClassicComponentSearch& search);

// Type_ID, name, Class_ID, Build_From, Build_To (null while still built), KW, ccmTech, version,
// kgs, axles.
Sql GetVtTypesQuery(int range_id, const ClassicVehicleSearch& search);
// Type_ID, name, Build_From, Build_To, KW, ccmTech, version.
Sql GetCoTypesQuery(int maker_range_id, const ClassicComponentSearch& search);

// IsComponent.
Sql GetVtTypeDetailsQuery1(int type_id);
// The fields of GetVtTypeDetails, for a vehicle and for a component.
Sql GetVtTypeDetailsQuery2(int type_id, std::string_view language);
Sql GetVtTypeDetailsQuery3(int type_id, std::string_view language);
// The fields of GetVtTypeDetails2.
Sql GetVtTypeDetails2Query(std::span<const int> type_ids);

}  // namespace vexa
