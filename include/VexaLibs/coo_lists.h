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

/** Gives the make's lowest price of a fluid, or 0. Ends the held result. */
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

/* The calculation log */

/** Writes two values, rounded to whole numbers, into a log row. An unexpected failure gives 6. */
VEXA_API int VEXA_CALL Upd_COO_CalcLog(const char* session_id, float orig_value, float ctrl_value);

#endif
