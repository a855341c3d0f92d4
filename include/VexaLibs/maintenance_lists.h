/*
 * What a host asks before it opens the maintenance data of a type, and the works that it then
 * offers. Each export gives 6006 unless `type_id` is above 0 and `body_id` not below 0.
 */
#ifndef VEXALIBS_MAINTENANCE_LISTS_H
#define VEXALIBS_MAINTENANCE_LISTS_H

#include "api.h"

/* ---- The vehicle ---- */

/** Gives 1 when the type has maintenance data and is sold in the country, else 0. */
VEXA_API int VEXA_CALL GetMdHasVehicleInt(int type_id, const char* country, int* has_data);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdHasVehicle(int type_id, int* has_data);

/** Tells in that way whether its maintenance data has adjustment values. */
VEXA_API int VEXA_CALL GetMdHasAdDataInt(int type_id, const char* country, int* has_data);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdHasAdData(int type_id, int* has_data);

/** Tells in that way whether its maintenance data has technical manuals. */
VEXA_API int VEXA_CALL GetMdHasTmDataInt(int type_id, const char* country, int* has_data);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdHasTmData(int type_id, int* has_data);

/** Gives the manual with the manufacturer's general information on the type, or 0. */
VEXA_API int VEXA_CALL GetMdMakeInfoId(int type_id, int* manual_id);

/** Lists all manuals with the manufacturer's information. Row: ManualID, qualifier text. */
VEXA_API int VEXA_CALL GetMdMakeInfo(int type_id, const char* language, char* buffer, int* length);

/**
 * Gives 1 when the service plan of a work, of either sign, has the line on field actions, else 0.
 */
VEXA_API int VEXA_CALL GetMdManualHTMLHasFieldAction(int work_id, int* has_text);

/* ---- Generic articles, searched as labourtime.h describes ---- */

/**
 * Lists the items of an article. Row: ItemMpID. Without any, the result is "0", a tab and a line
 * feed, whatever the separators.
 */
VEXA_API int VEXA_CALL GetMdItemForGenArt(int article, int criterion, const char* value,
                                          char* buffer, int* length);

/** Lists the type's works on those items, or else one row of zeros. Row: ItemMpID, KorID. */
VEXA_API int VEXA_CALL GetItemsForGenArt1(int type_id, int article, int criterion,
                                          const char* value, char* buffer, int* length);

/* ---- Services and additional service works ---- */

/*
 * These leave out the works that the country excludes. A name of kind of repair 4 is the item's
 * text and a blank. `kind` is a VexaSearchKind (labour_lists.h), and here the language precedes the
 * country.
 */

/** Lists the services in their order. Row: ItemMpID, KorID, name. */
VEXA_API int VEXA_CALL GetMdServiceListInt(int type_id, int body_id, const char* language,
                                           const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdServiceList(int type_id, int body_id, const char* language,
                                        char* buffer, int* length);

/** Lists those that a search finds. A part counts for each service that includes or excludes it. */
VEXA_API int VEXA_CALL GetMdServiceList2Int(int type_id, int body_id, const char* text, int kind,
                                            const char* language, const char* country, char* buffer,
                                            int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdServiceList2(int type_id, int body_id, const char* text, int kind,
                                         const char* language, char* buffer, int* length);

/**
 * Lists the additional works in their order. Row: ItemMpID, KorID, name, adjustment values. The
 * values, each of qualifier, text and unit, are joined by "; ". A work that has values, but none
 * in this country, is left out.
 */
VEXA_API int VEXA_CALL GetMdAddonListInt(int type_id, int body_id, const char* language,
                                         const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdAddonList(int type_id, int body_id, const char* language, char* buffer,
                                      int* length);

/**
 * Lists those that a search finds, with the values joined by ";". A part counts for a work on its
 * item, and for one that takes it as an essential part or a service spare.
 */
VEXA_API int VEXA_CALL GetMdAddonList2Int(int type_id, int body_id, const char* text, int kind,
                                          const char* language, const char* country, char* buffer,
                                          int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetMdAddonList2(int type_id, int body_id, const char* text, int kind,
                                       const char* language, char* buffer, int* length);

#endif
