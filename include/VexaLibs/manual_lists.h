/*
 * Browsing technical, SOS and wiring manuals: main groups, sub groups, items and their manuals.
 * These exports check no id.
 *
 * A "type manual" is written for one vehicle type. An "auto-type manual" holds for every type of a
 * class, build date and fuel, and gives way to a type manual of the same item and qualifier.
 *
 * What has no text in the language is left out. Where an export names a "Hint", that one row stands
 * in place of an empty list when there are manuals in some other language.
 */
#ifndef VEXALIBS_MANUAL_LISTS_H
#define VEXALIBS_MANUAL_LISTS_H

#include "api.h"

/* What a vehicle has */

/**
 * Sets `*has_manuals` to 1 when the type has technical manuals, else to 0. It keeps its value for a
 * type that is unknown or not sold in the country.
 */
VEXA_API int VEXA_CALL GetTmHasVehicleInt(int type_id, const char* country, int* has_manuals);
VEXA_API int VEXA_CALL GetTmHasVehicle(int type_id, int* has_manuals);

/**
 * Sets `*has_manuals` to 1 when the main group is shown and has a manual for the type, else to 0.
 */
VEXA_API int VEXA_CALL GetTmVehicleHasMaingroup(int type_id, const char* country, int main_group_id,
                                                int* has_manuals);

/** Sets `*has_manuals` to 1 when the type has SOS manuals in the country, else to 0. */
VEXA_API int VEXA_CALL GetSOSHasVehicle(int type_id, const char* country, int* has_manuals);

/** Sets `*has_diagrams` to 1 when the type has wiring diagrams in the country, else to 0. */
VEXA_API int VEXA_CALL GetTmVehicleHasWiringDiagramInt(int type_id, const char* country,
                                                       int* has_diagrams);
VEXA_API int VEXA_CALL GetTmVehicleHasWiringDiagram(int type_id, int* has_diagrams);

/**
 * Sets `*flag` to the type's wiring flag as it is stored. It keeps its value for a type that is
 * unknown or not sold in the country.
 */
VEXA_API int VEXA_CALL GetWdHasVehicleInt(int type_id, const char* country, int* flag);

/* Technical manuals. The sub groups that hold wiring diagrams are left to the GetWd exports. */

/** Lists the main groups in which the type has manuals. Row: MGID, text, image name. */
VEXA_API int VEXA_CALL GetTmMainGroupsInt(int type_id, const char* language, const char* country,
                                          char* buffer, int* length);
VEXA_API int VEXA_CALL GetTmMainGroups(int type_id, const char* language, char* buffer,
                                       int* length);

/**
 * Lists the sub groups with manuals of one main group, even of a hidden one. Row: SGRID, text,
 * image name.
 */
VEXA_API int VEXA_CALL GetTmSubGroupsInt(int type_id, int main_group_id, const char* language,
                                         const char* country, char* buffer, int* length);
VEXA_API int VEXA_CALL GetTmSubGroups(int type_id, int main_group_id, const char* language,
                                      char* buffer, int* length);

/**
 * Lists the sub groups with manuals of all main groups. Row: MGID, SortNr, SGRID, text, image name.
 */
VEXA_API int VEXA_CALL GetTmSubGroupsInt1(int type_id, const char* language, const char* country,
                                          char* buffer, int* length);

/**
 * Lists the manuals of a sub group, or of all for 0. Row: item text, qualifier text, ManualID.
 * Hint: "Manuals availible in another language", empty, 0.
 */
VEXA_API int VEXA_CALL GetTmItemsInt(int type_id, int sub_group_id, const char* language,
                                     const char* country, char* buffer, int* length);
VEXA_API int VEXA_CALL GetTmItems(int type_id, int sub_group_id, const char* language, char* buffer,
                                  int* length);

/**
 * Lists the manuals of all sub groups. Row: SGRID, SortNr, ManualID, item text, qualifier text.
 * Hint: 0, 0, 0, "Manuals availible in another language", empty.
 */
VEXA_API int VEXA_CALL GetTmItemsInt1(int type_id, const char* language, const char* country,
                                      char* buffer, int* length);

/**
 * Lists, work by work, the items that describe the labour-time works and have a manual for the
 * work's type. An item that is reached twice is listed twice. Row: ItemMpID, item text.
 */
VEXA_API int VEXA_CALL GetTmItemsExInt(const int* work_ids, int count, const char* language,
                                       const char* country, char* buffer, int* length);
VEXA_API int VEXA_CALL GetTmItemsEx(const int* work_ids, int count, const char* language,
                                    char* buffer, int* length);

/**
 * Lists the manuals of a sub group once for each manufacturer of their item. An item without one
 * has manufacturer 0, and only its type manuals. Row: item text, qualifier text, ManualID,
 * ManufacturerID. Hint, of three fields: "Manuals available in another language", empty, 0.
 */
VEXA_API int VEXA_CALL GetTmItemsWithManufacturer(int type_id, int sub_group_id,
                                                  const char* language, const char* country,
                                                  char* buffer, int* length);

/**
 * Lists the manuals of the items that belong to maintenance, in the order of the items. Row:
 * ItemMpID, item text, qualifier text, ManualID.
 */
VEXA_API int VEXA_CALL GetTmMdItemsInt(int type_id, const char* language, const char* country,
                                       char* buffer, int* length);
VEXA_API int VEXA_CALL GetTmMdItems(int type_id, const char* language, char* buffer, int* length);

/** Lists the manuals of an item, its type manuals first. Row: ManualID, qualifier text. */
VEXA_API int VEXA_CALL GetTmManualsInt(int type_id, int item_id, const char* language,
                                       const char* country, char* buffer, int* length);
VEXA_API int VEXA_CALL GetTmManuals(int type_id, int item_id, const char* language, char* buffer,
                                    int* length);

/** As GetTmManualsInt. Row: ManualID, qualifier text, QualColID. */
VEXA_API int VEXA_CALL GetTmManualsInt1(int type_id, int item_id, const char* language,
                                        const char* country, char* buffer, int* length);

/**
 * Lists the manuals of an item once for each of its manufacturers. Here an auto-type manual gives
 * way only to a type manual with the same id. Row: ManualID, qualifier text, ManufacturerID or
 * empty.
 */
VEXA_API int VEXA_CALL GetTmManualsWithManufacturer(int type_id, int item_id, const char* language,
                                                    const char* country, char* buffer, int* length);

/** Lists the manufacturers of items. Row: ManufacturerID, name. */
VEXA_API int VEXA_CALL GetItemManufacturers(char* buffer, int* length);

/** Lists the languages in which a manual exists. Row: language code. */
VEXA_API int VEXA_CALL GetTmAvailableLanguagesForManual(int manual_id, char* buffer, int* length);

/**
 * Lists the generic articles behind a hotspot of a picture, whose name counts with its case. Row:
 * GenArtNr, GenKritNr, GenKritValue.
 */
VEXA_API int VEXA_CALL GetTmHotGenArt(const char* picture, int hotspot_id, char* buffer,
                                      int* length);

/*
 * SOS manuals. They are type manuals, and the same in every country. With `narrow` set and a
 * `search_qualifier_id` other than -1, only the manuals found under that search qualifier count.
 * With `any_type` set, all manuals of all types count.
 */

/**
 * Lists the search qualifiers of the type's SOS manuals, after a first row with id -1 that stands
 * for all. Row: QualID, text.
 */
VEXA_API int VEXA_CALL GetSOSSearchQualifier(const char* language, int type_id, char* buffer,
                                             int* length);

/** Lists the main groups with SOS manuals. Row: MGID, text, image name. */
VEXA_API int VEXA_CALL GetSOSMainGroups(int type_id, const char* language, const char* country,
                                        int narrow, int search_qualifier_id, int any_type,
                                        char* buffer, int* length);

/**
 * Lists the sub groups with manuals of one main group, even of a hidden one. Row: SGRID, text,
 * image name.
 */
VEXA_API int VEXA_CALL GetSOSSubGroups(int type_id, int main_group_id, const char* language,
                                       const char* country, int narrow, int search_qualifier_id,
                                       int any_type, char* buffer, int* length);

/**
 * Lists the sub groups with SOS manuals of all main groups. Row: MGID, SortNr, SGRID, text, image
 * name.
 */
VEXA_API int VEXA_CALL GetSOSSubGroups1(int type_id, const char* language, const char* country,
                                        int narrow, int search_qualifier_id, int any_type,
                                        char* buffer, int* length);

/**
 * Lists the SOS manuals of a sub group, in the order of the items. Row: item text, qualifier text,
 * ManualID.
 */
VEXA_API int VEXA_CALL GetSOSItems(int type_id, int sub_group_id, const char* language,
                                   const char* country, int narrow, int search_qualifier_id,
                                   char* buffer, int* length);

/**
 * Lists the SOS manuals of all sub groups, with the auto-type manuals for class 0. Row: SGRID,
 * SortNr, ManualID, item text, qualifier text.
 */
VEXA_API int VEXA_CALL GetSOSItems1(int type_id, const char* language, const char* country,
                                    int narrow, int search_qualifier_id, char* buffer, int* length);

/*
 * Wiring manuals. Most of their ids come negated, so that a host can keep them in one tree with the
 * technical manuals. The legend of the cable colours is in no list of groups or items.
 */

/** Lists the main groups with wiring manuals. Row: -MGID, text, image name. */
VEXA_API int VEXA_CALL GetWdMainGroups(int type_id, const char* language, const char* country,
                                       char* buffer, int* length);

/**
 * Lists the sub groups with wiring manuals of all main groups. Row: -MGID, SortNr, -SGRID, text,
 * image name.
 */
VEXA_API int VEXA_CALL GetWdSubGroups(int type_id, const char* language, const char* country,
                                      char* buffer, int* length);

/**
 * Lists the sub groups of a wiring main group (id below 0), or those of a technical main group that
 * hold wiring diagrams. Row: SGRID with the sign of `main_group_id`, text, image name.
 */
VEXA_API int VEXA_CALL GetWdSubGroups1(int type_id, int main_group_id, const char* language,
                                       const char* country, char* buffer, int* length);

/**
 * Lists the wiring manuals of all sub groups. Row: -SGRID, SortNr, -ManualID, item text, qualifier
 * text.
 */
VEXA_API int VEXA_CALL GetWdItems(int type_id, const char* language, const char* country,
                                  char* buffer, int* length);

/**
 * Lists the manuals of a wiring sub group (id below 0), of which the type manuals have negated ids,
 * or the type manuals of a technical sub group that holds wiring diagrams. Row: item text,
 * qualifier text, ManualID. Hint, for a wiring sub group whose manuals have no text in the language
 * and for any other sub group with an id above 0: "Manuals available in other languages", empty, 0.
 */
VEXA_API int VEXA_CALL GetWdItems1(int type_id, int sub_group_id, const char* language,
                                   const char* country, char* buffer, int* length);

/**
 * Lists the wiring manuals of an item, its type manuals first. Row: ManualID, "item text -
 * qualifier text", QualColID.
 */
VEXA_API int VEXA_CALL GetWdManualsInt(int type_id, int item_id, const char* language,
                                       const char* country, char* buffer, int* length);

/**
 * Lists the wiring schemes of a type, for GetTmWiringData. Row: WiringSchemeID, make, range, type,
 * engine code.
 */
VEXA_API int VEXA_CALL GetTmWiringDiagram(int type_id, char* buffer, int* length);

#endif
