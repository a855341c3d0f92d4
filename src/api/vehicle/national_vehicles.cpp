/*
 * Lists the makes, ranges and types of vehicles that fit a search. Each level has four exported
 * forms: the filters come as KeyValuePair pointers or as text, and the module is a parameter or is
 * filled in here. The forms without a module parameter call the ones that have it; those pack
 * their arguments into a VehicleSearch and pass it to the helper of their level. The three helpers
 * make the Call, so every path to a level ends in the same place. A make id narrows the ranges,
 * and a range id the types.
 */
#include "VexaLibs/vehicle.h"
#include "core/frame.h"
#include "vehicle/national_lists.h"

using namespace vexa;

namespace {

// The forms with and without a module parameter both end here, so both appear under the one name
// in the format. Its ten places are filled by the range filter and the nine values of the search.
int Makes(const char* range_filter, const VehicleSearch& search, char* buffer, int* length) {
  return Call("GetVtMakesInt(%d,%d,%d,%s,%s,%d,%s,%s,%s,%s)", range_filter, search)
      .Text(buffer, length, [&] { return ListMakes(range_filter, search); });
}

// The make id and the range filter travel beside the search because not every level has them:
// Makes has no make id, and Types has neither.
int Ranges(int make_id, const char* range_filter, const VehicleSearch& search, char* buffer,
           int* length) {
  return Call("GetVtRangesInt(%d,%d,%d,%d,%s,%s,%d,%s,%s,%s,%s)", make_id, range_filter, search)
      .Text(buffer, length, [&] { return ListRanges(make_id, range_filter, search); });
}

// Gives two texts from one run of ListTypes, which must return them in the order of the buffers,
// types before values. The range id fills the first place of the format, and the search the other
// nine.
int Types(int range_id, const VehicleSearch& search, Buffer types, Buffer values) {
  return Call("GetVtTypesInt(%d,%d,%d,%d,%s,%d,%s,%s,%s,%s)", range_id, search)
      .Texts({types, values}, [&] { return ListTypes(range_id, search); });
}

}  // namespace

// Passes its arguments on unchanged and adds only the module, which stands between the country and
// the buffer.
int GetVtMakesInt(int car, int truck, int motorcycle, const char* range_filter,
                  const char* type_filter, int component_type_id,
                  const KeyValuePair* const* filters, int filter_count, const char* language,
                  const char* country, char* buffer, int* length) {
  return GetVtMakesIntForModul(car, truck, motorcycle, range_filter, type_filter, component_type_id,
                               filters, filter_count, language, country, "", buffer, length);
}

// The text form has to call the other text form: its filters are a char pointer, which does not
// convert to the KeyValuePair pointers of GetVtMakesIntForModul.
int GetVtMakesInt1(int car, int truck, int motorcycle, const char* range_filter,
                   const char* type_filter, int component_type_id, const char* filters,
                   int filter_count, const char* language, const char* country, char* buffer,
                   int* length) {
  return GetVtMakesIntForModul1(car, truck, motorcycle, range_filter, type_filter,
                                component_type_id, filters, filter_count, language, country, "",
                                buffer, length);
}

int GetVtMakesIntForModul(int car, int truck, int motorcycle, const char* range_filter,
                          const char* type_filter, int component_type_id,
                          const KeyValuePair* const* filters, int filter_count,
                          const char* language, const char* country, const char* module,
                          char* buffer, int* length) {
  // Holds the part of the search that the component lists use as well. It is filled by position,
  // and the type filter, language and country are all C strings, so their order must be kept.
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  // The three class flags form the first inner group. They are all ints, so only their order tells
  // them apart: 1, 0, 1 sets car and motorcycle and leaves truck at 0.
  return Makes(range_filter, {{car, truck, motorcycle}, component_type_id, module, search}, buffer,
               length);
}

// Has the same body as GetVtMakesIntForModul, but here the filter list is built from text. A new
// search field has to be added to both.
int GetVtMakesIntForModul1(int car, int truck, int motorcycle, const char* range_filter,
                           const char* type_filter, int component_type_id, const char* filters,
                           int filter_count, const char* language, const char* country,
                           const char* module, char* buffer, int* length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Makes(range_filter, {{car, truck, motorcycle}, component_type_id, module, search}, buffer,
               length);
}

// The make id comes first and the rest follows the order of GetVtMakesInt, so the two levels can
// be called with the same search.
int GetVtRangesInt(int make_id, int car, int truck, int motorcycle, const char* range_filter,
                   const char* type_filter, int component_type_id,
                   const KeyValuePair* const* filters, int filter_count, const char* language,
                   const char* country, char* buffer, int* length) {
  return GetVtRangesIntForModul(make_id, car, truck, motorcycle, range_filter, type_filter,
                                component_type_id, filters, filter_count, language, country, "",
                                buffer, length);
}

int GetVtRangesInt1(int make_id, int car, int truck, int motorcycle, const char* range_filter,
                    const char* type_filter, int component_type_id, const char* filters,
                    int filter_count, const char* language, const char* country, char* buffer,
                    int* length) {
  return GetVtRangesIntForModul1(make_id, car, truck, motorcycle, range_filter, type_filter,
                                 component_type_id, filters, filter_count, language, country, "",
                                 buffer, length);
}

// The make id and range filter go to Ranges directly; everything else that restricts the list goes
// into the search.
int GetVtRangesIntForModul(int make_id, int car, int truck, int motorcycle,
                           const char* range_filter, const char* type_filter, int component_type_id,
                           const KeyValuePair* const* filters, int filter_count,
                           const char* language, const char* country, const char* module,
                           char* buffer, int* length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  // The VehicleSearch built here is a temporary. It lasts until Ranges returns, which is long
  // enough for the lambda that holds it by reference.
  return Ranges(make_id, range_filter,
                {{car, truck, motorcycle}, component_type_id, module, search}, buffer, length);
}

// Must stay in step with GetVtRangesIntForModul, since the two differ only in the type of the
// filters.
int GetVtRangesIntForModul1(int make_id, int car, int truck, int motorcycle,
                            const char* range_filter, const char* type_filter,
                            int component_type_id, const char* filters, int filter_count,
                            const char* language, const char* country, const char* module,
                            char* buffer, int* length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Ranges(make_id, range_filter,
                {{car, truck, motorcycle}, component_type_id, module, search}, buffer, length);
}

// Takes a range id in place of the range filter of the upper levels, and two buffers in place of
// one. Both buffers are passed through with their lengths, so the inner call fills them directly.
int GetVtTypesInt(int range_id, int car, int truck, int motorcycle, const char* type_filter,
                  int component_type_id, const KeyValuePair* const* filters, int filter_count,
                  const char* language, const char* country, char* types, int* types_length,
                  char* values, int* values_length) {
  return GetVtTypesIntForModul(range_id, car, truck, motorcycle, type_filter, component_type_id,
                               filters, filter_count, language, country, "", types, types_length,
                               values, values_length);
}

int GetVtTypesInt1(int range_id, int car, int truck, int motorcycle, const char* type_filter,
                   int component_type_id, const char* filters, int filter_count,
                   const char* language, const char* country, char* types, int* types_length,
                   char* values, int* values_length) {
  return GetVtTypesIntForModul1(range_id, car, truck, motorcycle, type_filter, component_type_id,
                                filters, filter_count, language, country, "", types, types_length,
                                values, values_length);
}

// Both forms of the types list need a search and two buffers, and this one builds the filter list
// from an array of pointers.
int GetVtTypesIntForModul(int range_id, int car, int truck, int motorcycle, const char* type_filter,
                          int component_type_id, const KeyValuePair* const* filters,
                          int filter_count, const char* language, const char* country,
                          const char* module, char* types, int* types_length, char* values,
                          int* values_length) {
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  // The pointers are paired with their lengths here. Types and values have the same type, so a
  // swapped pair would compile and exchange the two texts for the caller.
  return Types(range_id, {{car, truck, motorcycle}, component_type_id, module, search},
               {types, types_length}, {values, values_length});
}

int GetVtTypesIntForModul1(int range_id, int car, int truck, int motorcycle,
                           const char* type_filter, int component_type_id, const char* filters,
                           int filter_count, const char* language, const char* country,
                           const char* module, char* types, int* types_length, char* values,
                           int* values_length) {
  // The count goes with the text into the filter list, just as it goes with the array in the other
  // form.
  const TypeSearch search = {type_filter, {filters, filter_count}, language, country};
  return Types(range_id, {{car, truck, motorcycle}, component_type_id, module, search},
               {types, types_length}, {values, values_length});
}
