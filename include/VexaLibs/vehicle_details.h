/*
 * The details and numbers of a vehicle type, and the lists of the tree that take no country.
 * None of these checks its ids. Build dates are numbers of the form YYYYMM.
 */
#ifndef VEXALIBS_VEHICLE_DETAILS_H
#define VEXALIBS_VEHICLE_DETAILS_H

#include "api.h"

/* ---- Details in a country ---- */

/**
 * Gives a type and its values. A type that the country does not know gives no rows.
 * Row of `types`: MakeID, TecDoc make, make name (of a component: its class), RangeID, TecDoc
 * range, range name, ClassID, TypeID, TecDoc type, type name, is a car, is a truck, is a
 * motorcycle.
 *
 * Row of `details`, for each key of the type's class: TypeID, key id, key name, value, 1.
 */
VEXA_API int VEXA_CALL GetVtTypeDetailsInt(int type_id, const char* language, const char* country,
                                           char* types, int* types_length, char* details,
                                           int* details_length);

/**
 * The same with more details. `item_ids` are adjustment items, and may be null.
 * Row of a component: TypeID, negated ClassID, class name, "Maker - Component", 2.
 * Row of an adjustment value: TypeID, ItemMpID, item text, value with its unit, 3.
 */
VEXA_API int VEXA_CALL GetVtTypeDetailsInt1(int type_id, const char* language, const char* country,
                                            int with_components, const int* item_ids, int count,
                                            char* types, int* types_length, char* details,
                                            int* details_length);

/** GetVtTypeDetailsInt for the types that have a national vehicle number of the country. */
VEXA_API int VEXA_CALL GetVtTypeDetailsByNatVehID(const char* number, const char* language,
                                                  const char* country, char* types,
                                                  int* types_length, char* details,
                                                  int* details_length);

/** GetVtTypeDetailsInt for several types, by id. The rows of `details` lack the closing 1. */
VEXA_API int VEXA_CALL GetVtTypeDetails2Int(const int* type_ids, int count, const char* language,
                                            const char* country, char* types, int* types_length,
                                            char* details, int* details_length);

/**
 * Gives the components of a vehicle and their values. Of the `count` rows of key and value in
 * `filters` only a "VIN" of 17 characters counts: in each class where it matches some components,
 * the others are left out. Row of `components`: MakeID of the class, (empty), class name, RangeID
 * of the maker, (empty), maker name, ClassID, TypeID, (empty), name. Row of `details`: TypeID of
 * the component, key id, key name, value.
 */
VEXA_API int VEXA_CALL GetCoTypeDetails(int type_id, const char* filters, int count,
                                        const char* language, const char* country, char* components,
                                        int* components_length, char* details, int* details_length);

/**
 * Says which modules hold data for the types. Row: TypeID, `country`, adjustment data, labour
 * times, maintenance, manuals, wiring diagrams, tyres, SOS manuals, cost of ownership (0 also when
 * its table cannot be read).
 */
VEXA_API int VEXA_CALL GetVtModuleDataForVehicles(const int* type_ids, int count,
                                                  const char* country, char* buffer, int* length);

/** The same for one type. */
VEXA_API int VEXA_CALL GetVtModuleDataForVehicle(int type_id, const char* country, char* buffer,
                                                 int* length);

/* ---- Keys and values, for search forms ---- */

/**
 * Lists the keys of vehicles (`of_components` 0) or components (1), of one class or of all (0), and
 * always each class of components under its negated id. Row: key id, name, belongs to the country,
 * allows several values, is an integer, is a decimal, every class has it, search window.
 */
VEXA_API int VEXA_CALL GetVtAddInfoKeys(const char* language, const char* country,
                                        int of_components, int class_id, char* buffer, int* length);

/** Lists the values of a key whose values are texts. Row: text. */
VEXA_API int VEXA_CALL GetVtIntAddInfoTexts(int key_id, const char* language, char* buffer,
                                            int* length);

/** Lists the versions of vehicles. Row: text. */
VEXA_API int VEXA_CALL GetVtVersions(const char* language, char* buffer, int* length);

/** Lists the versions of components, and leaves the held result alone. Row: text. */
VEXA_API int VEXA_CALL GetCoVersions(const char* language, char* buffer, int* length);

/** Lists the fuels. Row: text id, text. */
VEXA_API int VEXA_CALL GetVtIntFuelTypes(const char* language, char* buffer, int* length);

/* ---- Numbers. A single one that is not found is 0; several stay as they were. ---- */

/** Finds a type by its TecDoc number within a class. */
VEXA_API int VEXA_CALL GetVtTypeIdByTcd(int tcd_type, unsigned char class_id, int* type_id);

/** Gives a type's TecDoc number and class. */
VEXA_API int VEXA_CALL GetVtTcdByTypeId(int type_id, int* tcd_type, int* class_id);

/** Gives a type's make, range, class and TecDoc number. */
VEXA_API int VEXA_CALL GetVtIdsByTypeId(int type_id, int* make_id, int* range_id, int* class_id,
                                        int* tcd_type);

/** Gives a range's make and class. */
VEXA_API int VEXA_CALL GetVtMakeIdByRangeId(int range_id, int* make_id, int* class_id);

/** Gives a make's TecDoc number. */
VEXA_API int VEXA_CALL GetVtTcdMakeIdByMakeId(int make_id, int* tcd_make);

/** Finds a make by its TecDoc number. */
VEXA_API int VEXA_CALL GetVtMakeIdByTcdMakeId(int tcd_make, int* make_id);

/** Gives a range's TecDoc number. */
VEXA_API int VEXA_CALL GetVtTcdRangeIdByRangeId(int range_id, int* tcd_range);

/** Finds a range by its TecDoc number. */
VEXA_API int VEXA_CALL GetVtRangeIdByTcdRangeId(int tcd_range, int* range_id);

/** Gives the text id of a type's fuel, as GetVtIntFuelTypes lists it. */
VEXA_API int VEXA_CALL GetFuelTypeTextIdForType(int type_id, const char* country, int* text_id);

/** Finds the types with a KBA number, once for each value that holds it. Row: TypeID. */
VEXA_API int VEXA_CALL GetVtTypeIdByKBANo(const char* number, char* buffer, int* length);

/** Lists a type's KBA numbers. A language other than "de" gives 50. Row: number. */
VEXA_API int VEXA_CALL GetVtNumbers(int type_id, const char* language, char* buffer, int* length);

/*
 * ---- Without a country: names, values and restrictions are those of country 1 ----
 * The lists are sorted by name, and hold what has at least one type that passes every filter. A
 * text filter is a part of the range's name, the type's name, a KBA number, the version or the
 * axles, whatever its case, blanks and punctuation. The type must have been built in `year`, and
 * lie within 5 of `kw`, 100 of `ccm` and 1 of `tonnes`. An empty text or a 0 asks for nothing.
 * `reserved` is not used.
 */

/** Lists the makes of the classes asked for. Row: MakeID, name. */
VEXA_API int VEXA_CALL GetVtMakes(int car, int truck, int motorcycle, const char* range,
                                  const char* type, const char* number, const char* reserved,
                                  const char* version, int year, int kw, int ccm, int tonnes,
                                  const char* axles, int component_id, const char* language,
                                  char* buffer, int* length);

/** Lists the ranges of a make. Row: RangeID, name. */
VEXA_API int VEXA_CALL GetVtRanges(int make_id, int car, int truck, int motorcycle,
                                   const char* range, const char* type, const char* number,
                                   const char* reserved, const char* version, int year, int kw,
                                   int ccm, int tonnes, const char* axles, int component_id,
                                   const char* language, char* buffer, int* length);

/**
 * Lists the types of a range. Row: TypeID, name, ClassID, built from, built to (empty while still
 * built), kW, ccm, version, kg, axles.
 */
VEXA_API int VEXA_CALL GetVtTypes(int range_id, int car, int truck, int motorcycle,
                                  const char* type, const char* number, const char* reserved,
                                  const char* version, int year, int kw, int ccm, int tonnes,
                                  const char* axles, int component_id, const char* language,
                                  char* buffer, int* length);

/** Lists the classes of components, of all vehicles or of one. Row: MakeID of the class, name. */
VEXA_API int VEXA_CALL GetCoClasses(const char* type, int year, int kw, int ccm,
                                    const char* version, int vehicle_type_id, const char* language,
                                    char* buffer, int* length);

/** Lists the makers in a class. Row: RangeID of the maker, name. */
VEXA_API int VEXA_CALL GetCoMakes(int class_make_id, const char* type, int year, int kw, int ccm,
                                  const char* version, int vehicle_type_id, const char* language,
                                  char* buffer, int* length);

/** Lists a maker's components. Row: TypeID, name, built from, built to, kW, ccm, version. */
VEXA_API int VEXA_CALL GetCoTypes(int maker_range_id, const char* type, int year, int kw, int ccm,
                                  const char* version, int vehicle_type_id, const char* language,
                                  char* buffer, int* length);

/**
 * Gives a type, once for each of its KBA numbers. Row: MakeID, RangeID, TypeID, make name (of a
 * component: its class), range name, type name, TecDoc make, TecDoc range, TecDoc type, ClassID,
 * KBA number, built from, built to, kW, ccm, is a car, is a truck, is a motorcycle, version, kg,
 * axles.
 */
VEXA_API int VEXA_CALL GetVtTypeDetails(int type_id, const char* language, char* buffer,
                                        int* length);

/** The first 18 of those fields for several types, with international values and no restriction. */
VEXA_API int VEXA_CALL GetVtTypeDetails2(const int* type_ids, int count, char* buffer, int* length);

#endif
