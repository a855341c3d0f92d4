/*
 * The tyres approved for a vehicle, and the tyre catalogue with its prices. No id is checked.
 *
 * A vehicle has tyre types (its approvals), and each tyre type has equipments: a front tyre, and a
 * rear tyre where that differs. An application is 41635 (summer), 41634 (winter) or 41633
 * (all-season).
 */
#ifndef VEXALIBS_TYRES_H
#define VEXALIBS_TYRES_H

#include "api.h"

/* ---- The tyres of a vehicle ---- */

/** `*has_data` becomes 1 when the type has tyre data and is sold in the country, else 0. */
VEXA_API int VEXA_CALL GetTdHasVehicleInt(int type_id, const char* country, int* has_data);

/** GetTdHasVehicleInt for "DE". */
VEXA_API int VEXA_CALL GetTdHasVehicle(int type_id, int* has_data);

/** Lists the tyre types with an ABE number. Row: TTypeID, ABE, KBA number, VSN. */
VEXA_API int VEXA_CALL GetTdTyreTypes(int type_id, char* buffer, int* length);

/**
 * Lists the equipments of a tyre type. The rear repeats the front where they do not differ.
 * Row: front rim ("6.50 x 16 ET 45.0", or "*" when unknown), front tyre ("205/55 R16 91V"), rear
 * rim, rear tyre, application text, axle text.
 */
VEXA_API int VEXA_CALL GetTdTyreData(int tyre_type_id, const char* language, char* buffer,
                                     int* length);

/** GetTdTyreData over all tyre types of a vehicle. */
VEXA_API int VEXA_CALL GetTdTyresForVehicle(int type_id, const char* language, char* buffer,
                                            int* length);

/**
 * Lists the equipments of a tyre type field by field. Row: for the front and then the rear: rim
 * width, rim diameter, offset, tyre width, aspect ratio, construction, load index, speed index;
 * then application text, axle text, application, 46089 with a separate rear tyre or else 0.
 */
VEXA_API int VEXA_CALL GetTdTyreData1(int tyre_type_id, const char* language, char* buffer,
                                      int* length);

/** Counts the rows of GetTdTyreData1. */
VEXA_API int VEXA_CALL GetTdTyreData1PageCount(int tyre_type_id, const char* language, int* count);

/**
 * Gives the equipment of an application with the smallest front tyre (by width, aspect ratio, rim,
 * load index and speed index) among all tyre types of the same vehicle. Row: as GetTdTyreData1.
 */
VEXA_API int VEXA_CALL GetTdTyreDataSmallestTyre(int tyre_type_id, int application,
                                                 const char* language, char* buffer, int* length);

/**
 * Lists all radial tyres that have a load and a speed index. Row: application text, width, aspect
 * ratio, construction, rim diameter, load index, speed index, application.
 */
VEXA_API int VEXA_CALL GetTdTyreData2(const char* language, char* buffer, int* length);

/* ---- The catalogue ---- */

/** Lists the tyre makes. Row: TyreMakeID, name. */
VEXA_API int VEXA_CALL GetTyreMakes(char* buffer, int* length);

/** `*exists` becomes 1 when the catalogue holds tyres of the country, else 0. */
VEXA_API int VEXA_CALL CheckKbPricesForCountry(const char* country, int* exists);

/**
 * Gives the price of the catalogue tyre that matches in every field, or 0. An empty `load_index`,
 * `design` or `construction` also matches a tyre that has none.
 */
VEXA_API int VEXA_CALL GetTyrePrice(const char* aspect_ratio, const char* ean,
                                    const char* load_index, const char* profile,
                                    const char* rim_diameter, int runflat, int application,
                                    const char* speed_index, const char* design,
                                    const char* construction, const char* make, const char* width,
                                    const char* article_group, const char* country, double* price);

/**
 * Lists the catalogue tyres of a size with at least that load and speed index. A pair of load
 * indices such as "91/89" counts as 91.89, which a request rounds to 92; an unknown speed index
 * admits all known ones. Row: price, article group, width, aspect ratio, construction, rim
 * diameter, load index, second load index, speed index, make, TyreMakeID, profile, design, tube, 1
 * for runflat, EAN, the make's article number, profile image, KbPriceID.
 */
VEXA_API int VEXA_CALL GetTyreKbRricesForTyre(const char* country, const char* width,
                                              const char* aspect_ratio, const char* construction,
                                              const char* rim_diameter, const char* load_index,
                                              const char* speed_index, int application,
                                              char* buffer, int* length);

/** Counts the rows of GetTyreKbRricesForTyre. */
VEXA_API int VEXA_CALL GetTyreKbRricesForTyrePageCount(
    const char* country, const char* width, const char* aspect_ratio, const char* construction,
    const char* rim_diameter, const char* load_index, const char* speed_index, int application,
    int* count);

#endif
