/* The tyre costs of the cost-of-ownership calculation. No id is checked; a missing price is 0. */
#ifndef VEXALIBS_COO_TYRES_H
#define VEXALIBS_COO_TYRES_H

#include "api.h"

/**
 * Lists, by id, the tyres that have a price of no particular make in the country. Row: TyreID,
 * application text, size, speed index, load index, rim width, offset, price, application.
 */
VEXA_API int VEXA_CALL Get_COO_TyresForSelect(const char* country, const char* language,
                                              char* buffer, int* length);

/**
 * Lists the tyre sets of a vehicle, priced for the package's tyre make. The prices and choices
 * saved with the calculation hold unless `ignore_stored` is set; otherwise the cheapest set of each
 * season is chosen, a winter set only when the package has a winter share. A vehicle without tyre
 * data has the saved tyres alone. Row: front rim, front tyre, front price, rear rim, rear tyre,
 * rear price, application text, axle text, front TyreID, rear TyreID, summer choice, winter choice,
 * application, 1 with a saved price.
 */
VEXA_API int VEXA_CALL Get_COO_TyresForType(int type_id, const char* country, const char* language,
                                            int ignore_stored, int calc_id, int package_id,
                                            char* buffer, int* length);

/**
 * Gives the cost of the chosen sets: summer front and rear, then winter front and rear. A factor
 * says how often the two tyres of that axle are renewed; one that is not finite gives 87. Row:
 * label, application text, tyre, an empty field, factor, price of one tyre, the season's share in
 * per cent, cost, 1 with a saved price, TyreID, summer choice, winter choice.
 */
VEXA_API int VEXA_CALL Get_COO_TyrePart(int type_id, const char* country, const char* language,
                                        float front_factor, float rear_factor, int ignore_stored,
                                        int calc_id, int package_id, char* buffer, int* length);

#endif
