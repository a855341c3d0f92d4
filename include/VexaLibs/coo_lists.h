/*
 * The lists around a cost-of-ownership calculation. A type has one or more service schedules, each
 * named by a qualifier: the `schedule_id`. Intervals are in kilometres and months, 0 where not set.
 * No id is checked.
 */
#ifndef VEXALIBS_COO_LISTS_H
#define VEXALIBS_COO_LISTS_H

#include "api.h"

/* Vehicles */

/** Gives 1 when the type's cost data is complete for the country, else 0. */
VEXA_API int VEXA_CALL Get_COO_VehicleHasData(int type_id, const char* country, int* has_data);

/**
 * Lists, by name, the types with complete cost data that are sold in the country. Row: make, range,
 * TypeID, type with its power, 1 when the data is new.
 */
VEXA_API int VEXA_CALL Get_COO_VehicleList(const char* country, const char* language, char* buffer,
                                           int* length);

/** Lists the schedules of a type. Row: QualColID (the `schedule_id`), text, COOID. */
VEXA_API int VEXA_CALL Get_COO_GroupQualCols(int type_id, const char* language, char* buffer,
                                             int* length);

/** Gives "make; range; type; (power);schedule;body;", without separators. */
VEXA_API int VEXA_CALL Get_COO_TypeString(int type_id, int schedule_id, int body_id,
                                          const char* country, const char* language, char* buffer,
                                          int* length);

/* Defaults for the settings of a company or package */

/**
 * Lists the groups of wear parts whose interval a company may set. Row: ItemGroupID, text,
 * kilometres, months. A group without an interval has a note and an empty field in their place.
 */
VEXA_API int VEXA_CALL Get_COO_GlobalLtItemsList(const char* language, char* buffer, int* length);

/** Lists the fluids whose price a package may set. Row: SortNr, ItemMpID, text. */
VEXA_API int VEXA_CALL Get_COO_FuelListForPackage(const char* language, char* buffer, int* length);

/**
 * Gives the interval of the group's wear part that has the shortest work. When the type has none,
 * both numbers stay as they are. Ends the held result.
 */
VEXA_API int VEXA_CALL Get_COO_Default_Intervall(int type_id, int item_group_id,
                                                 const char* country, int* km, int* months);

/** Gives the hourly wage of a make's workshops, or 0. Ends the held result. */
VEXA_API int VEXA_CALL Get_COO_Default_WorkCost(int make_id, const char* country, float* wage);

/**
 * Gives the make's lowest price of a fluid, or 0. Ends the held result. Without a parts-price
 * database, and after SetupPPDBConnection(""), it gives 7001.
 */
VEXA_API int VEXA_CALL Get_COO_Default_FuelPrice(int make_id, int item_id, const char* country,
                                                 float* price);

/* Intervals */

/**
 * Lists the services of a schedule and the type's wear parts, by item. A service that only other
 * schedules have comes without ServiceID and intervals. Row: 1 when it applies, 1 when it applies
 * only elsewhere, ServiceID (0 for a wear part), the ServiceID that it includes, ItemMpID, KorID,
 * QualColID, km and month interval, km and month minimum, km and month maximum, condition. With
 * nothing to list there is one row of zeros.
 */
VEXA_API int VEXA_CALL Get_COO_IntervalForType(int type_id, int schedule_id, const char* country,
                                               char* buffer, int* length);

/**
 * The same rows for one work, whose sign does not count. A service that differs from the work only
 * in its qualifier applies elsewhere, and comes with its intervals but without ids.
 */
VEXA_API int VEXA_CALL Get_COO_IntervalForTypeAndWork(int type_id, int work_id, int schedule_id,
                                                      const char* country, char* buffer,
                                                      int* length);

/*
 * The plan behind a calculation. A period that ends at 0 kilometres or 0 months gives an empty
 * result. The WorkID of a service is negative, and the kind of a work is "ServiceSubGroup",
 * "AdditionalSubGroup", "WearPartGroup" or "TyreInfo".
 */

/**
 * Lists the services and wear parts that have an interval or a minimum. Unless `skip_company` is
 * set, the company's items, the intervals saved with the calculation and the package's interval
 * addition apply. With `interpolate`, an interval that is still running counts with the part that
 * has passed. Row: position, text, km and month interval, km and month minimum, km and month
 * maximum, times due (weighted), hours each time, hours in all, kind, WorkID, an empty field, 1
 * each for saved kilometres, months and hours, ItemMpID, KorID, 1 with the company's interval, 1
 * when a calculation leaves the work out. Without a parts-price database, and after
 * SetupPPDBConnection(""), it gives 7002.
 */
VEXA_API int VEXA_CALL Get_COO_WorkStepsList(int type_id, int schedule_id, int body_id,
                                             const char* country, const char* language, int end_km,
                                             int start_km, int end_month, int start_month,
                                             int skip_company, int interpolate, int calc_id,
                                             int package_id, int company_id, char* buffer,
                                             int* length);

/**
 * Lists, by mileage, the works that fall due from new, by the vehicle data alone. A work with a
 * maximum is listed up to that, even beyond the period. `without_wear_parts` keeps the tyres, and
 * `reserved` is not used. Row: kilometres, month, WorkID, kind.
 */
VEXA_API int VEXA_CALL Get_COO_IntervallWorkList(int type_id, int schedule_id, int body_id,
                                                 int reserved, const char* country,
                                                 const char* language, int end_km, int end_month,
                                                 int without_wear_parts, int without_tyres,
                                                 char* buffer, int* length);

/**
 * The same with every variant of a wear part, and with those that another work displaces. Row:
 * kilometres, month, WorkID, kind, ItemMpID, KorID, QualColID.
 */
VEXA_API int VEXA_CALL Get_COO_IntervallHistory(int type_id, int schedule_id, int body_id,
                                                int reserved, const char* country,
                                                const char* language, int end_km, int end_month,
                                                int without_wear_parts, int without_tyres,
                                                char* buffer, int* length);

/**
 * Lists every variant of the parts and fluids that one work needs, but no tyres. `factor` says how
 * often the work falls due. The package's fluid prices and the prices and choices saved with the
 * calculation hold unless `ignore_stored` is set. Row: variant text, part number, text, quantity,
 * factor, price, cost, 1 on the variant that is charged, PartID, ItemMpID, 1 with a saved price,
 * the variant's QualColID, 1 with the package's price. Without a parts-price database, and after
 * SetupPPDBConnection(""), it gives 7002.
 */
VEXA_API int VEXA_CALL Get_COO_Parts(int type_id, int schedule_id, int body_id, const char* country,
                                     const char* language, int work_id, float factor,
                                     int ignore_stored, int calc_id, int package_id, char* buffer,
                                     int* length);

/* The job comparison: the vehicle data as it stands, without any customer's settings */

/**
 * Lists every service and wear part; one without a labour time has no texts and the WorkID 0. Row:
 * text, position, ItemMpID, KorID, QualColID, WorkID, hours, km interval, minimum and maximum,
 * month interval, minimum and maximum, condition, 1 when due only once, 1 for a service, sort code,
 * hourly wage.
 */
VEXA_API int VEXA_CALL Get_COO_JobCompareWorks(int type_id, int schedule_id, int body_id,
                                               const char* country, const char* language,
                                               char* buffer, int* length);

/**
 * Lists what those works need: the tyres that each axle can carry, then every part with each of its
 * fill amounts. An item that several works need comes once. Row: text, the needed ItemMpID, WorkID,
 * the part's own ItemMpID, quantity, price, price of the set, 1 for a fluid, 1 for a tyre, 1 for a
 * service's part, part number, price date, supplier, the part's QualColID, the fill amount's
 * QualColID, sort code. Without a parts-price database, and after SetupPPDBConnection(""), it
 * gives 7002.
 */
VEXA_API int VEXA_CALL Get_COO_JobCompareParts(int type_id, int schedule_id, int body_id,
                                               const char* country, const char* language,
                                               char* buffer, int* length);

/* The calculation log */

/** Writes two values, rounded to whole numbers, into a log row. An unexpected failure gives 6. */
VEXA_API int VEXA_CALL Upd_COO_CalcLog(const char* session_id, float orig_value, float ctrl_value);

#endif
