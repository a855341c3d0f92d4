/*
 * The fill amounts and the priced parts of a job.
 *
 * A negative work id is a maintenance work. `body_id` is a body's qualifier, or 0. `reserved` is
 * not used and must not be negative. Fields in brackets come only with the advanced labour-time
 * output. Without a parts-price database only the fill amounts are shown. After
 * SetupPPDBConnection("") the exports with separate amounts and parts give 7002, and the others
 * give it in every mode but VEXA_PARTS_AMOUNTS and VEXA_SPARES_AMOUNTS, or with `with_parts` set.
 */
#ifndef VEXALIBS_PART_INFO_H
#define VEXALIBS_PART_INFO_H

#include "api.h"

/**
 * What `mode` shows; any other value shows the parts without numbers and prices. The VEXA_PARTS
 * modes take the essential parts of a work and count a fill amount such as "2 - 3" as 0. The
 * VEXA_SPARES modes take its spare parts for maintenance and show such an amount as it is.
 */
enum VexaPartInfoMode {
  VEXA_PARTS_AMOUNTS = 0,
  VEXA_PARTS_NUMBERS = 1,
  VEXA_PARTS_PRICES = 2,
  VEXA_PARTS_ALL = 10,
  VEXA_SPARES_NUMBERS = 11,
  VEXA_SPARES_PRICES = 12,
  VEXA_SPARES_AMOUNTS = 13,
  VEXA_SPARES_ALL = 20
};

/**
 * Gives the amounts and the parts of works, in the order of the topic tree.
 * Row of `amounts`: WorkID, the item of the work that brought the part, ItemMpID, item text,
 * qualifier text, amount, unit, [QualColID].
 * Row of `parts`: ItemMpID, qualifier text, number, price, [QualColID].
 */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIds_OE(int type_id, int body_id, int reserved,
                                                 const int* work_ids, int count,
                                                 const char* language, const char* country,
                                                 int mode, char* amounts, int* amounts_length,
                                                 char* parts, int* parts_length);

/** The same with the service positions and their parts. A row of `parts` ends with its kind. */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIdsForCtrl_OE(int type_id, int body_id, int reserved,
                                                        const int* work_ids, int count,
                                                        const char* language, const char* country,
                                                        int mode, char* amounts,
                                                        int* amounts_length, char* parts,
                                                        int* parts_length);

/** The same for part items. WorkID and the work's item are 0; an unexpected failure gives 547. */
VEXA_API int VEXA_CALL GetInPartInfoByItemMpIds_OE(int type_id, int body_id, int reserved,
                                                   const int* item_ids, int count,
                                                   const char* language, const char* country,
                                                   int mode, char* amounts, int* amounts_length,
                                                   char* parts, int* parts_length);

/**
 * Gives the parts of works with their sets and amounts, item by item. An item without a part has
 * its negated id as set id and part id. A part that is the item itself has ItemMpID 0 and no texts.
 * The number of a part that cannot be ordered ends with "*".
 * Row: set id, the item, its text, the set's qualifier text, WorkID, IsSet, part id, the part's
 * ItemMpID, item text and qualifier text, number, price, the amount's QualColID and qualifier text,
 * amount, unit, [the QualColIDs of the set and of the part, the ItemMpID of the fill amount].
 */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIds2(int type_id, int body_id, int reserved,
                                               const int* work_ids, int count, const char* language,
                                               const char* country, int mode, char* buffer,
                                               int* length);

/**
 * The same with the service positions. An item that carries service parts shows only those. Where
 * parts are shown, a row ends with the part's kind.
 */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIds2ForCtrl(int type_id, int body_id, int reserved,
                                                      const int* work_ids, int count,
                                                      const char* language, const char* country,
                                                      int mode, char* buffer, int* length);

/** The same for part items. WorkID is 0; an unexpected failure gives 547. */
VEXA_API int VEXA_CALL GetInPartInfoByItemMpIds2(int type_id, int body_id, int reserved,
                                                 const int* item_ids, int count,
                                                 const char* language, const char* country,
                                                 int mode, char* buffer, int* length);

/* ---- The same with a flag: VEXA_PARTS_ALL when it is set, else VEXA_PARTS_AMOUNTS ---- */

/** As GetInPartInfoByWorkIds_OE. */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIds(int type_id, int body_id, int reserved,
                                              const int* work_ids, int count, const char* language,
                                              const char* country, int with_parts, char* amounts,
                                              int* amounts_length, char* parts, int* parts_length);

/** As GetInPartInfoByWorkIdsForCtrl_OE. */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIdsForCtrl(int type_id, int body_id, int reserved,
                                                     const int* work_ids, int count,
                                                     const char* language, const char* country,
                                                     int with_parts, char* amounts,
                                                     int* amounts_length, char* parts,
                                                     int* parts_length);

/** As GetInPartInfoByItemMpIds_OE. */
VEXA_API int VEXA_CALL GetInPartInfoByItemMpIds(int type_id, int body_id, int reserved,
                                                const int* item_ids, int count,
                                                const char* language, const char* country,
                                                int with_parts, char* amounts, int* amounts_length,
                                                char* parts, int* parts_length);

/** As GetInPartInfoByWorkIds2. */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIds1(int type_id, int body_id, int reserved,
                                               const int* work_ids, int count, const char* language,
                                               const char* country, int with_parts, char* buffer,
                                               int* length);

/** As GetInPartInfoByWorkIds2ForCtrl. */
VEXA_API int VEXA_CALL GetInPartInfoByWorkIds1ForCtrl(int type_id, int body_id, int reserved,
                                                      const int* work_ids, int count,
                                                      const char* language, const char* country,
                                                      int with_parts, char* buffer, int* length);

/** As GetInPartInfoByItemMpIds2. */
VEXA_API int VEXA_CALL GetInPartInfoByItemMpIds1(int type_id, int body_id, int reserved,
                                                 const int* item_ids, int count,
                                                 const char* language, const char* country,
                                                 int with_parts, char* buffer, int* length);

#endif
