/*
 * Lists the classes, makes and types of components that fit a search. Each list has two exported
 * forms, which differ only in whether the filters come as KeyValuePair pointers or as text. Both
 * pack their arguments into a TypeSearch, add the vehicle type to make a ComponentSearch, and pass
 * it to one shared helper. The helper runs the list function inside a Call, so a change to a list
 * belongs there and reaches both forms.
 */
#include "VexaLibs/vehicle.h"
#include "core/frame.h"
#include "vehicle/national_lists.h"

using namespace vexa;

namespace {

// The search fills all five places of the format: the type filter, the vehicle type, the filters,
// the language and the country. A field added to what it passes needs a new place in all three
// helpers.
int Classes(const ComponentSearch& search, char* buffer, int* length) {
  return Call("GetCoClasses(%s,%d,%s,%s,%s)", search).Text(buffer, length, [&] {
    return ListComponentClasses(search);
  });
}

// The id takes the first place of the format, and the search the other five, as in Classes.
int Makes(int class_make_id, const ComponentSearch& search, char* buffer, int* length) {
  return Call("GetCoMakes(%d,%s,%d,%s,%s,%s)", class_make_id, search).Text(buffer, length, [&] {
    return ListComponentMakers(class_make_id, search);
  });
}

// Gives two texts in one call. ListComponents must return them in the order of the buffers here,
// types before values.
int Types(int maker_range_id, const ComponentSearch& search, Buffer types, Buffer values) {
  return Call("GetCoTypes(%d,%s,%d,%s,%s,%s)", maker_range_id, search).Texts({types, values}, [&] {
    return ListComponents(maker_range_id, search);
  });
}

}  // namespace

int GetCoClassesInt(const char* type_filter, const KeyValuePair* const* filters, int filter_count,
                    int vehicle_type_id, const char* language, const char* country, char* buffer,
                    int* length) {
  // The inner braces make the filter list, and the type of the pointer decides how it is read. The
  // fields are set by position, and language and country are both texts, so a swap would still
  // compile.
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  // The ComponentSearch is a temporary that lives until Classes returns, so the lambda there can
  // capture it by reference.
  return Classes({vehicle_type_id, search}, buffer, length);
}

int GetCoClassesInt1(const char* type_filter, const char* filters, int filter_count,
                     int vehicle_type_id, const char* language, const char* country, char* buffer,
                     int* length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Classes({vehicle_type_id, search}, buffer, length);
}

int GetCoMakesInt(int class_make_id, const char* type_filter, const KeyValuePair* const* filters,
                  int filter_count, int vehicle_type_id, const char* language, const char* country,
                  char* buffer, int* length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Makes(class_make_id, {vehicle_type_id, search}, buffer, length);
}

int GetCoMakesInt1(int class_make_id, const char* type_filter, const char* filters,
                   int filter_count, int vehicle_type_id, const char* language, const char* country,
                   char* buffer, int* length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Makes(class_make_id, {vehicle_type_id, search}, buffer, length);
}

int GetCoTypesInt(int maker_range_id, const char* type_filter, const KeyValuePair* const* filters,
                  int filter_count, int vehicle_type_id, const char* language, const char* country,
                  char* types, int* types_length, char* values, int* values_length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  // Each pointer and its length become one Buffer. The two pairs have the same types, so only
  // their order keeps the types and values apart.
  return Types(maker_range_id, {vehicle_type_id, search}, {types, types_length},
               {values, values_length});
}

int GetCoTypesInt1(int maker_range_id, const char* type_filter, const char* filters,
                   int filter_count, int vehicle_type_id, const char* language, const char* country,
                   char* types, int* types_length, char* values, int* values_length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Types(maker_range_id, {vehicle_type_id, search}, {types, types_length},
               {values, values_length});
}
