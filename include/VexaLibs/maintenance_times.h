/*
 * The labour times of services. The terms and id checks are those of labourtime.h.
 *
 * Maintenance-only works take the place of an item's ordinary works, and one that the country
 * excludes leaves the item without any. The WorkID of a maintenance work is given negated, and
 * taken with either sign.
 */
#ifndef VEXALIBS_MAINTENANCE_TIMES_H
#define VEXALIBS_MAINTENANCE_TIMES_H

#include "api.h"

/* ---- Times ---- */

/*
 * The time is that of the work and of all works that it excludes. Row: WorkID, time, name,
 * qualifier text, [position], [ItemMpID, KorID, QualColID].
 */

/** Lists the maintenance works of an item and kind of repair. */
VEXA_API int VEXA_CALL GetMdItems(int type_id, int body_id, int item_id, int kor_id,
                                  const char* language, const char* country, char* buffer,
                                  int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetMdItemsEx(int type_id, int body_id, int item_id, int kor_id,
                                    const char* language, const char* country, char* buffer,
                                    int* length);

/**
 * GetMdItems, narrowed when `text` is not empty. Mode 2 keeps the works with exactly that
 * position. In mode 3 the text is the QualColID of a cost-of-ownership group, and the works of the
 * qualifier that its service has are kept (of qualifier 0 when it has no such service).
 */
VEXA_API int VEXA_CALL GetMdItems1(int type_id, int body_id, int item_id, int kor_id,
                                   const char* language, const char* country, const char* text,
                                   int mode, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetMdItems1Ex(int type_id, int body_id, int item_id, int kor_id,
                                     const char* language, const char* country, const char* text,
                                     int mode, char* buffer, int* length);

/** Lists all services and additional service works, with the position. */
VEXA_API int VEXA_CALL GetMdItems2(int type_id, int body_id, const char* language,
                                   const char* country, char* buffer, int* length);

/* ---- Excluded works ---- */

/*
 * These list, for each work that excludes others, those and then the work, each with its own time.
 * Row: WorkID asked for, WorkID listed, time, name, an empty field, [ItemMpID, KorID, QualColID].
 */

/** Lists the works that one work excludes, and then itself. The rows lack the first field. */
VEXA_API int VEXA_CALL GetMdExclusive(int type_id, int body_id, int work_id, const char* language,
                                      const char* country, char* buffer, int* length);

/**
 * For the works of an item and kind of repair: those of all bodies when there are any, else those
 * of the body. With body 0 asked, those of the item's lowest body.
 */
VEXA_API int VEXA_CALL GetMdExclusive1(int type_id, int body_id, int item_id, int kor_id,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/** For all services and additional service works. */
VEXA_API int VEXA_CALL GetMdExclusive2(int type_id, int body_id, const char* language,
                                       const char* country, char* buffer, int* length);

/* ---- Exclusion qualifiers ---- */

/*
 * Row: WorkID asked for, WorkID of the variant (not negated), time, name, an empty field,
 * [position], [ItemMpID, KorID, QualColID].
 */

/** Lists the exclusion qualifiers of one work. The rows lack the first field. */
VEXA_API int VEXA_CALL GetMdExclQuals(int type_id, int body_id, int work_id, const char* language,
                                      const char* country, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetMdExclQualsEx(int type_id, int body_id, int work_id, const char* language,
                                        const char* country, char* buffer, int* length);

/** For the works of an item and kind of repair, chosen as by GetMdExclusive1. */
VEXA_API int VEXA_CALL GetMdExclQuals1(int type_id, int body_id, int item_id, int kor_id,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetMdExclQuals1Ex(int type_id, int body_id, int item_id, int kor_id,
                                         const char* language, const char* country, char* buffer,
                                         int* length);

/** For the first item of GetMdItems2 only, with the position. */
VEXA_API int VEXA_CALL GetMdExclQuals2(int type_id, int body_id, const char* language,
                                       const char* country, char* buffer, int* length);

/**
 * Lists the bodies that make a difference to the type's services: those of the service works and of
 * what these include and exclude. Row: BodyQualColID, text. Without any, the one row is body 0.
 */
VEXA_API int VEXA_CALL GetMdBodiesInt(int type_id, const char* language, const char* country,
                                      char* buffer, int* length);

/** GetMdBodiesInt for "DE". */
VEXA_API int VEXA_CALL GetMdBodies(int type_id, const char* language, char* buffer, int* length);

#endif
