/*
 * The work calculation: from the works selected for a job to the lines to charge.
 *
 * A work is charged with its own time plus that of the works it excludes. With `full_calc` set,
 * whatever several works share is charged once: a work contained in another gets time 0, and a
 * shared step stays with a maintenance work before a labour-time work, and otherwise with the first
 * service or the longest work. With `full_calc` 0, each work is charged as if it were alone.
 *
 * `body_lt` is the body for labour-time works and `body_md` that for maintenance works. `type_id`
 * must be above 0 and neither body below 0.
 *
 * Row: WorkID, work position, KindOfWorkID, 1 maintenance or 2 labour-time work, kind of line, own
 * time, time to charge, text. A charged line (kind 0) is followed by the works that it includes (1)
 * and then by those that it excludes (2); only the charged line has a time to charge, and a
 * negative WorkID for a maintenance work. Times are hours.
 *
 * Long rows, which SetAdvancedLTOutput turns on, go on with: ItemMpID, KorID, QualColID, item text,
 * kind-of-repair text, qualifier text, 1 for a reduced or composite time, the charged line's
 * WorkID.
 */
#ifndef VEXALIBS_WORK_CALC_H
#define VEXALIBS_WORK_CALC_H

#include "api.h"

/**
 * Calculates `count` works, in the order of a job sheet. A negative id selects a maintenance work.
 * Unknown ids are left out, and so is one whose sign fits none of its item's sub groups.
 */
VEXA_API int VEXA_CALL GetInWorkCalc(int type_id, int body_lt, int body_md, const int* work_ids,
                                     int count, int full_calc, const char* language,
                                     const char* country, char* buffer, int* length);

/** GetInWorkCalc with long rows, whatever the setting. */
VEXA_API int VEXA_CALL GetInWorkCalcExt(int type_id, int body_lt, int body_md, const int* work_ids,
                                        int count, int full_calc, const char* language,
                                        const char* country, char* buffer, int* length);

/**
 * Calculates the works of a data set, service positions among them. The data set is written with
 * the separators of the results, a row for each position: ItemMpID, KorID, QualColID, 1 for a
 * maintenance position, 1 to leave kind of repair 18 and the items 7036 to 7038 out of the full
 * calculation of that work. Missing fields are 0, and `count` is not used. Works are found by
 * `body_md`; a position without one gives 6008. The full calculation lists the works by their
 * signed ids, the simple one in the order given.
 */
VEXA_API int VEXA_CALL GetInWorkCalcByDataset(int type_id, int body_lt, int body_md,
                                              const char* dataset, int count, int full_calc,
                                              const char* language, const char* country,
                                              char* buffer, int* length);

/**
 * Gives the rows of such a data set that find no work, as they were written but without row
 * separators.
 */
VEXA_API int VEXA_CALL GetInMissinWorkPosByDataset(int type_id, int body_lt, int body_md,
                                                   const char* dataset, int count, int full_calc,
                                                   const char* language, const char* country,
                                                   char* buffer, int* length);

#endif
