/*
 * Labour times: how long a work takes, and what comes on top of it.
 *
 * A work is an item (ItemMpID) and a kind of repair (KorID) on one vehicle type, for one body or
 * for all (body 0), in the variant that its qualifier (QualColID) names. Times are hours with two
 * decimals, multiplied by the factor of the make in the country. A country's own works hide the
 * international ones of their item and kind of repair. The name of a work with a composite time
 * ends in a note in parentheses.
 *
 * Each export gives 6006 unless `type_id` is above 0 and `body_id` not below 0. With advanced
 * output on, rows end in the ItemMpID, KorID and QualColID of the work listed, three fields that
 * the rows below show as "[ItemMpID, KorID, QualColID]".
 *
 * A search by generic articles goes by article, criterion and value. While it has found nothing it
 * drops the value and then the criterion; an empty value or criterion 0 drops them at once.
 *
 * The Get_Ctrl_ exports also know the service positions: works that are the same for every type,
 * with ids above those of all real works and the position "**".
 */
#ifndef VEXALIBS_LABOURTIME_H
#define VEXALIBS_LABOURTIME_H

#include "api.h"

/* ---- Times ---- */

/*
 * The time is that of the work and of all works that it excludes. Row: WorkID, time, name,
 * qualifier text, [position], [ItemMpID, KorID, QualColID].
 */

/** Lists the works of an item and kind of repair. */
VEXA_API int VEXA_CALL GetLtItems(int type_id, int body_id, int item_id, int kor_id,
                                  const char* language, const char* country, char* buffer,
                                  int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtItemsEx(int type_id, int body_id, int item_id, int kor_id,
                                    const char* language, const char* country, char* buffer,
                                    int* length);

/** GetLtItemsEx with the service positions. */
VEXA_API int VEXA_CALL Get_Ctrl_LtItems(int type_id, int body_id, int item_id, int kor_id,
                                        const char* language, const char* country, char* buffer,
                                        int* length);

/**
 * GetLtItems, narrowed when `text` is not empty: mode 2 keeps the works with exactly that
 * position, mode 3 those of the qualifiers that cost of ownership counts as wear.
 */
VEXA_API int VEXA_CALL GetLtItems1(int type_id, int body_id, int item_id, int kor_id,
                                   const char* language, const char* country, const char* text,
                                   int mode, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtItems1Ex(int type_id, int body_id, int item_id, int kor_id,
                                     const char* language, const char* country, const char* text,
                                     int mode, char* buffer, int* length);

/** Lists the works on the items of a generic article. */
VEXA_API int VEXA_CALL GetLtItems2(int type_id, int body_id, int article, int criterion,
                                   const char* value, const char* language, const char* country,
                                   char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtItems2Ex(int type_id, int body_id, int article, int criterion,
                                     const char* value, const char* language, const char* country,
                                     char* buffer, int* length);

/** Lists the works on the items of several generic articles. */
VEXA_API int VEXA_CALL GetLtItems3(int type_id, int body_id, const int* articles, int count,
                                   int criterion, const char* value, const char* language,
                                   const char* country, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtItems3Ex(int type_id, int body_id, const int* articles, int count,
                                     int criterion, const char* value, const char* language,
                                     const char* country, char* buffer, int* length);

/** Lists the works of a sub group, always with ItemMpID and KorID. */
VEXA_API int VEXA_CALL GetLtItems4(int type_id, int body_id, int sub_group_id, const char* language,
                                   const char* country, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtItems4Ex(int type_id, int body_id, int sub_group_id,
                                     const char* language, const char* country, char* buffer,
                                     int* length);

/** Lists the works and service positions of a sub group, with all fields. */
VEXA_API int VEXA_CALL Get_Ctrl_LtItems4(int type_id, int body_id, int sub_group_id,
                                         const char* language, const char* country, char* buffer,
                                         int* length);

/**
 * Lists, with all fields, the works and service positions that `list` names in rows of ItemMpID,
 * KorID and QualColID. A missing field keeps the value of the row before. `sub_group_id` is not
 * used.
 */
VEXA_API int VEXA_CALL Get_Ctrl_LtItems5(int type_id, int body_id, const char* list,
                                         int sub_group_id, const char* language,
                                         const char* country, char* buffer, int* length);

/* ---- Excluded works ---- */

/*
 * These list each work that excludes others, followed by those, each with its own time. Row:
 * WorkID asked for, WorkID listed, time, name, an empty field, [ItemMpID, KorID, QualColID].
 */

/** Lists one work and those that it excludes. The rows lack the first field. */
VEXA_API int VEXA_CALL GetLtExclusive(int type_id, int body_id, int work_id, const char* language,
                                      const char* country, char* buffer, int* length);

/** For the works of an item and kind of repair. */
VEXA_API int VEXA_CALL GetLtExclusive1(int type_id, int body_id, int item_id, int kor_id,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/**
 * For the works of a generic article. The rows of an item and kind of repair come once for each
 * body and qualifier that it has.
 */
VEXA_API int VEXA_CALL GetLtExclusive2(int type_id, int body_id, int article, int criterion,
                                       const char* value, const char* language, const char* country,
                                       char* buffer, int* length);

/** For the works of several generic articles, without repeats. */
VEXA_API int VEXA_CALL GetLtExclusive3(int type_id, int body_id, const int* articles, int count,
                                       int criterion, const char* value, const char* language,
                                       const char* country, char* buffer, int* length);

/** For the works of a sub group. */
VEXA_API int VEXA_CALL GetLtExclusive4(int type_id, int body_id, int sub_group_id,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/** For the works and service positions of a sub group, always with the ids. */
VEXA_API int VEXA_CALL Get_Ctrl_LtExclusive4(int type_id, int body_id, int sub_group_id,
                                             const char* language, const char* country,
                                             char* buffer, int* length);

/**
 * The same for a list as Get_Ctrl_LtItems5 takes it. An item counts with the kind of repair of its
 * first row, and for all qualifiers.
 */
VEXA_API int VEXA_CALL Get_Ctrl_LtExclusive5(int type_id, int body_id, const char* list,
                                             int sub_group_id, const char* language,
                                             const char* country, char* buffer, int* length);

/* ---- Exclusion qualifiers ---- */

/*
 * These list extra times that depend on the equipment: the host picks the variants that apply. A
 * work of one body has the variants of exactly that body. Row: WorkID asked for, WorkID of the
 * variant, time, name, an empty field, [position], [ItemMpID, KorID, QualColID].
 */

/** Lists the exclusion qualifiers of one work. The rows lack the first field. */
VEXA_API int VEXA_CALL GetLtExclQuals(int type_id, int body_id, int work_id, const char* language,
                                      const char* country, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtExclQualsEx(int type_id, int body_id, int work_id, const char* language,
                                        const char* country, char* buffer, int* length);

/** For the works of an item and kind of repair. */
VEXA_API int VEXA_CALL GetLtExclQuals1(int type_id, int body_id, int item_id, int kor_id,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtExclQuals1Ex(int type_id, int body_id, int item_id, int kor_id,
                                         const char* language, const char* country, char* buffer,
                                         int* length);

/** For the works of a generic article. */
VEXA_API int VEXA_CALL GetLtExclQuals2(int type_id, int body_id, int article, int criterion,
                                       const char* value, const char* language, const char* country,
                                       char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtExclQuals2Ex(int type_id, int body_id, int article, int criterion,
                                         const char* value, const char* language,
                                         const char* country, char* buffer, int* length);

/** For the works of several generic articles, without repeats. */
VEXA_API int VEXA_CALL GetLtExclQuals3(int type_id, int body_id, const int* articles, int count,
                                       int criterion, const char* value, const char* language,
                                       const char* country, char* buffer, int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtExclQuals3Ex(int type_id, int body_id, const int* articles, int count,
                                         int criterion, const char* value, const char* language,
                                         const char* country, char* buffer, int* length);

/** For the works of a sub group. The body picks the items; their works of every body are listed. */
VEXA_API int VEXA_CALL GetLtExclQuals4(int type_id, int body_id, int sub_group_id,
                                       const char* language, const char* country, char* buffer,
                                       int* length);

/** The same with the position. */
VEXA_API int VEXA_CALL GetLtExclQuals4Ex(int type_id, int body_id, int sub_group_id,
                                         const char* language, const char* country, char* buffer,
                                         int* length);

/** GetLtExclQuals4Ex, where service positions may be variants too. */
VEXA_API int VEXA_CALL Get_Ctrl_LtExclQuals4(int type_id, int body_id, int sub_group_id,
                                             const char* language, const char* country,
                                             char* buffer, int* length);

/** The same for a list as Get_Ctrl_LtExclusive5 takes it. */
VEXA_API int VEXA_CALL Get_Ctrl_LtExclQuals5(int type_id, int body_id, const char* list,
                                             int sub_group_id, const char* language,
                                             const char* country, char* buffer, int* length);

#endif
