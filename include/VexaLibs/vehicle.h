/*
 * Choosing a vehicle or a component by walking the tree in a country's names. No id is checked.
 *
 * A list holds the types that are sold in the country and pass everything below, or the makes and
 * ranges that have such a type. GetVtTypesInt and its forms leave out a type without a row of
 * values, so a range can be listed whose types are not.
 *
 * `car`, `truck` and `motorcycle` choose vehicle classes; with all three 0 the list is empty.
 * `range_filter` and `type_filter` are parts of a name, whatever its case, blanks and dots, or
 * empty. `component_type_id` is a component that the vehicles must have, or 0.
 *
 * `filters` is a list of `filter_count` pairs, and may be null when that is 0. The exports that end
 * in 1 take it as a text with a row for each pair: key, field separator, value. The first pair of a
 * key counts, and an empty value narrows nothing. The keys, whose case matters:
 *
 *   "VIN"       A vehicle identification number. It is ignored unless it has 17 characters, and
 *               narrows the list as far as it identifies make, range and type.
 *   "NatVehID"  The country's national vehicle number.
 *   "Build"     A year in which the type was built.
 *   "Engine", "Gearbox", "Axle", "Brake"   Part of the name of such a component of the type.
 *   "-9"        Type ids, with ";" between them.
 *   "3", "4"    The earliest year in which production began, and the latest in which it ended.
 *   a number    Any other AddInfoKeyID, such as "5" for kW. A text must be equal but for case,
 *               blanks and dots; a number must lie within the key's FilterRange.
 */
#ifndef VEXALIBS_VEHICLE_H
#define VEXALIBS_VEHICLE_H

#include "api.h"

/** One entry of a filter list. */
typedef struct KeyValuePair {
  const char* key;
  const char* value;
} KeyValuePair;

/* ---- Vehicles ---- */

/** Lists the makes by name. Row: MakeID, name. */
VEXA_API int VEXA_CALL GetVtMakesInt(int car, int truck, int motorcycle, const char* range_filter,
                                     const char* type_filter, int component_type_id,
                                     const KeyValuePair* const* filters, int filter_count,
                                     const char* language, const char* country, char* buffer,
                                     int* length);

/** GetVtMakesInt with the filters as a text. */
VEXA_API int VEXA_CALL GetVtMakesInt1(int car, int truck, int motorcycle, const char* range_filter,
                                      const char* type_filter, int component_type_id,
                                      const char* filters, int filter_count, const char* language,
                                      const char* country, char* buffer, int* length);

/**
 * GetVtMakesInt for the vehicles that a module has data for: "AD" adjustment data, "LT" labour
 * times, "MD" maintenance, "TM" manuals, "WD" wiring diagrams, "TD" tyres, "SOS" SOS manuals,
 * "Ctrl" controls lists, "COO" and "COONEW" the country's complete and new costs of ownership. Any
 * other text narrows nothing.
 */
VEXA_API int VEXA_CALL GetVtMakesIntForModul(int car, int truck, int motorcycle,
                                             const char* range_filter, const char* type_filter,
                                             int component_type_id,
                                             const KeyValuePair* const* filters, int filter_count,
                                             const char* language, const char* country,
                                             const char* module, char* buffer, int* length);

/** GetVtMakesIntForModul with the filters as a text. */
VEXA_API int VEXA_CALL GetVtMakesIntForModul1(int car, int truck, int motorcycle,
                                              const char* range_filter, const char* type_filter,
                                              int component_type_id, const char* filters,
                                              int filter_count, const char* language,
                                              const char* country, const char* module, char* buffer,
                                              int* length);

/** Lists the model ranges of a make by name. Row: RangeID, name, ClassID. */
VEXA_API int VEXA_CALL GetVtRangesInt(int make_id, int car, int truck, int motorcycle,
                                      const char* range_filter, const char* type_filter,
                                      int component_type_id, const KeyValuePair* const* filters,
                                      int filter_count, const char* language, const char* country,
                                      char* buffer, int* length);

/** GetVtRangesInt with the filters as a text. */
VEXA_API int VEXA_CALL GetVtRangesInt1(int make_id, int car, int truck, int motorcycle,
                                       const char* range_filter, const char* type_filter,
                                       int component_type_id, const char* filters, int filter_count,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/** GetVtRangesInt for the vehicles of a module, as in GetVtMakesIntForModul. */
VEXA_API int VEXA_CALL GetVtRangesIntForModul(int make_id, int car, int truck, int motorcycle,
                                              const char* range_filter, const char* type_filter,
                                              int component_type_id,
                                              const KeyValuePair* const* filters, int filter_count,
                                              const char* language, const char* country,
                                              const char* module, char* buffer, int* length);

/** GetVtRangesIntForModul with the filters as a text. */
VEXA_API int VEXA_CALL GetVtRangesIntForModul1(int make_id, int car, int truck, int motorcycle,
                                               const char* range_filter, const char* type_filter,
                                               int component_type_id, const char* filters,
                                               int filter_count, const char* language,
                                               const char* country, const char* module,
                                               char* buffer, int* length);

/**
 * Lists the types of a range by name, and the additional information of each.
 * Row of `types`: TypeID, name, ClassID.
 * Row of `values`: TypeID, AddInfoKeyID, key name, value (empty where the type has none). A
 * component has as key minus the ClassID of its range, such as -4 for an engine, -5 a gearbox, -6
 * an axle and -7 a brake, as key name its class's name, and its own name as value.
 * A type has rows, and is listed, only when its range's class has a key whose name is in the
 * language itself, not in "0", and that is not kept to other countries; or when the type has a
 * component with an international name whose range's class has a name in the language or in "0".
 */
VEXA_API int VEXA_CALL GetVtTypesInt(int range_id, int car, int truck, int motorcycle,
                                     const char* type_filter, int component_type_id,
                                     const KeyValuePair* const* filters, int filter_count,
                                     const char* language, const char* country, char* types,
                                     int* types_length, char* values, int* values_length);

/** GetVtTypesInt with the filters as a text. */
VEXA_API int VEXA_CALL GetVtTypesInt1(int range_id, int car, int truck, int motorcycle,
                                      const char* type_filter, int component_type_id,
                                      const char* filters, int filter_count, const char* language,
                                      const char* country, char* types, int* types_length,
                                      char* values, int* values_length);

/** GetVtTypesInt for the vehicles of a module, as in GetVtMakesIntForModul. */
VEXA_API int VEXA_CALL GetVtTypesIntForModul(int range_id, int car, int truck, int motorcycle,
                                             const char* type_filter, int component_type_id,
                                             const KeyValuePair* const* filters, int filter_count,
                                             const char* language, const char* country,
                                             const char* module, char* types, int* types_length,
                                             char* values, int* values_length);

/** GetVtTypesIntForModul with the filters as a text. */
VEXA_API int VEXA_CALL GetVtTypesIntForModul1(int range_id, int car, int truck, int motorcycle,
                                              const char* type_filter, int component_type_id,
                                              const char* filters, int filter_count,
                                              const char* language, const char* country,
                                              const char* module, char* types, int* types_length,
                                              char* values, int* values_length);

/* ---- Components ---- */

/*
 * Here `type_filter` and `filters` apply to the components, and a VIN is ignored. `vehicle_type_id`
 * is a vehicle whose components alone are wanted, or 0.
 */

/** Lists the classes of components, such as engines. Row: MakeID, class name. */
VEXA_API int VEXA_CALL GetCoClassesInt(const char* type_filter, const KeyValuePair* const* filters,
                                       int filter_count, int vehicle_type_id, const char* language,
                                       const char* country, char* buffer, int* length);

/** GetCoClassesInt with the filters as a text. */
VEXA_API int VEXA_CALL GetCoClassesInt1(const char* type_filter, const char* filters,
                                        int filter_count, int vehicle_type_id, const char* language,
                                        const char* country, char* buffer, int* length);

/** Lists the makers of a class by name. Row: RangeID, name, ClassID. */
VEXA_API int VEXA_CALL GetCoMakesInt(int class_make_id, const char* type_filter,
                                     const KeyValuePair* const* filters, int filter_count,
                                     int vehicle_type_id, const char* language, const char* country,
                                     char* buffer, int* length);

/** GetCoMakesInt with the filters as a text. */
VEXA_API int VEXA_CALL GetCoMakesInt1(int class_make_id, const char* type_filter,
                                      const char* filters, int filter_count, int vehicle_type_id,
                                      const char* language, const char* country, char* buffer,
                                      int* length);

/**
 * Lists the components of a maker by name, and the parameters of each.
 * Row of `types`: TypeID, name, ClassID.
 * Row of `values`: TypeID, AddInfoKeyID, parameter name, value (empty where there is none).
 */
VEXA_API int VEXA_CALL GetCoTypesInt(int maker_range_id, const char* type_filter,
                                     const KeyValuePair* const* filters, int filter_count,
                                     int vehicle_type_id, const char* language, const char* country,
                                     char* types, int* types_length, char* values,
                                     int* values_length);

/** GetCoTypesInt with the filters as a text. */
VEXA_API int VEXA_CALL GetCoTypesInt1(int maker_range_id, const char* type_filter,
                                      const char* filters, int filter_count, int vehicle_type_id,
                                      const char* language, const char* country, char* types,
                                      int* types_length, char* values, int* values_length);

#endif
