/*
 * Parts, their numbers, prices and fill amounts.
 *
 * A work id is signed as the work lists hand it out: a negative one is a maintenance work.
 * `body_id` is a body's qualifier, or 0. `reserved` is not used and must not be negative. Prices
 * have two decimals.
 */
#ifndef VEXALIBS_PARTS_H
#define VEXALIBS_PARTS_H

#include "api.h"

/* ---- Parts and prices ----
 *
 * These give an empty result without a parts-price database, that is while SetupPPDBConnection has
 * not been called, and after SetupPPDBConnection("") they give 7001; GetInPartDetail gives 7002 in
 * both cases. "Variant" is the text of the body, if any, and that of the qualifier. A part that
 * cannot be ordered has "*" behind its number, or a remark in place of a missing number.
 */

/**
 * Lists the parts of an item for all bodies, each under the newest number that has a price. A set
 * has no number and the price 0. Row: part id, variant, number, price.
 */
VEXA_API int VEXA_CALL GetInPart(int type_id, int item_id, const char* language,
                                 const char* country, char* buffer, int* length);

/** The same for one body. */
VEXA_API int VEXA_CALL GetInPart1(int type_id, int item_id, int body_id, const char* language,
                                  const char* country, char* buffer, int* length);

/**
 * Finds the priced parts of all types that have a number, an older or a newer one, each once at its
 * latest price (the lowest of one date). The price of a set is divided by each member's quantity.
 * Row: 0, ItemMpID, QualColID, item text, variant, the part's own number, price.
 */
VEXA_API int VEXA_CALL GetInParts(const char* part_nr, const char* language, const char* country,
                                  char* buffer, int* length);

/**
 * The same for one type, showing the number of the price. When no part is found, the make's price
 * list is searched, whose rows have the negated price id in place of the ItemMpID.
 */
VEXA_API int VEXA_CALL GetInParts1(int type_id, const char* part_nr, const char* language,
                                   const char* country, char* buffer, int* length);

/** The same for the numbers that contain `part_nr`. */
VEXA_API int VEXA_CALL GetInParts1Partial(int type_id, const char* part_nr, const char* language,
                                          const char* country, char* buffer, int* length);

/** Looks a number up in a make's price list, at its latest price. Row: number, price, item text. */
VEXA_API int VEXA_CALL GetInPartByOENr(const char* part_nr, int make_id, const char* country,
                                       const char* language, char* buffer, int* length);

/**
 * Describes the first part of an item; this one needs the parts-price database. It reads the prices
 * through the vehicle data, and gives 7002 without a parts-price database and after
 * SetupPPDBConnection(""). A qualifier of -1 matches any, and `reserved2` is not used.
 * Row: ItemMpID, item text, the fill amount's qualifier text, amount, unit, `fill_qualifier_id`,
 * the part's qualifier text, number, price, `set_qualifier_id`.
 */
VEXA_API int VEXA_CALL GetInPartDetail(int type_id, int body_id, int reserved, int item_id,
                                       int reserved2, int set_qualifier_id, int fill_qualifier_id,
                                       const char* country, const char* language, char* buffer,
                                       int* length);

/* ---- The part items of works ---- */

/**
 * Lists, each once, the items that works renew, include as parts, or need through the works that
 * they exclude. Row: ItemMpID, text.
 */
VEXA_API int VEXA_CALL GetInPartList(int type_id, int body_id, int reserved, const int* work_ids,
                                     int count, const char* language, const char* country,
                                     char* buffer, int* length);

/**
 * The same with a row for each pairing of an item's fill amounts and generic articles.
 * Row: ItemMpID, text, QualColID, qualifier text, fill amount, GenArtNr, GenKritNr, GenKritValue.
 */
VEXA_API int VEXA_CALL GetInPartListEx(int type_id, int body_id, int reserved, const int* work_ids,
                                       int count, const char* language, const char* country,
                                       char* buffer, int* length);

/** Lists the generic articles of a work's part items. Row: GenArtNr, GenKritNr, GenKritValue. */
VEXA_API int VEXA_CALL GetInGenArtList(int work_id, char* buffer, int* length);

/** The same for one item. */
VEXA_API int VEXA_CALL GetInGenArtListEx(int item_id, char* buffer, int* length);

/** Lists the items that a workshop keeps in stock. Row: ItemMpID, text. */
VEXA_API int VEXA_CALL GetInStockItems(const char* language, char* buffer, int* length);

/* ---- Fill amounts ---- */

/**
 * Lists the fill amounts of items. A range such as "2 - 3" counts as 0. An amount that is converted
 * to the unit in which it is sold has three decimals.
 * Row: ItemMpID, item text, qualifier text, amount.
 */
VEXA_API int VEXA_CALL GetInPartAmountList(int type_id, const int* item_ids, int count,
                                           const char* language, const char* country, char* buffer,
                                           int* length);

/** The same for one item. */
VEXA_API int VEXA_CALL GetInPartAmountExInt(int type_id, int item_id, const char* language,
                                            const char* country, char* buffer, int* length);
VEXA_API int VEXA_CALL GetInPartAmountEx(int type_id, int item_id, const char* language,
                                         char* buffer, int* length);

/** Sets `*amount` to 0. It needs neither initialisation nor a connection. */
VEXA_API int VEXA_CALL GetInPartAmount(int unused, int* amount);

#endif
