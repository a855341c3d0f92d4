/*
 * Adjustment data: the set values, torques and fill amounts of a vehicle type, filed under main
 * groups, sub groups and items. A group or item is listed only if it has a value in the country.
 * These exports check no id.
 */
#ifndef VEXALIBS_ADJUSTMENT_H
#define VEXALIBS_ADJUSTMENT_H

#include "api.h"

/* ---- Groups ---- */

/** Sets `*has_data` to 1 when the type has adjustment data in the country, else to 0. */
VEXA_API int VEXA_CALL GetAdHasVehicleInt(int type_id, const char* country, int* has_data);

/** GetAdHasVehicleInt for "DE". */
VEXA_API int VEXA_CALL GetAdHasVehicle(int type_id, int* has_data);

/** Lists the main groups. Row: MGID, text, image name. */
VEXA_API int VEXA_CALL GetAdMainGroupsInt(int type_id, const char* language, const char* country,
                                          char* buffer, int* length);

/** GetAdMainGroupsInt for "DE". */
VEXA_API int VEXA_CALL GetAdMainGroups(int type_id, const char* language, char* buffer,
                                       int* length);

/** GetAdMainGroupsInt for the items that belong to the maintenance data. */
VEXA_API int VEXA_CALL GetAdMdMainGroupsInt(int type_id, const char* language, const char* country,
                                            char* buffer, int* length);

/** GetAdMdMainGroupsInt for "DE". */
VEXA_API int VEXA_CALL GetAdMdMainGroups(int type_id, const char* language, char* buffer,
                                         int* length);

/** Lists the sub groups of a main group. Row: SGRID, text, image name. */
VEXA_API int VEXA_CALL GetAdSubGroupsInt(int type_id, int main_group_id, const char* language,
                                         const char* country, char* buffer, int* length);

/** GetAdSubGroupsInt for "DE". */
VEXA_API int VEXA_CALL GetAdSubGroups(int type_id, int main_group_id, const char* language,
                                      char* buffer, int* length);

/** Lists all sub groups. Row: MGID, SGRID, text, image name, sort number. */
VEXA_API int VEXA_CALL GetAdSubGroupsInt1(int type_id, const char* language, const char* country,
                                          char* buffer, int* length);

/* ---- Items and values ---- */

/**
 * Lists the values of a sub group's items. Row: ItemMpID, item text, qualifier text, value, unit,
 * additional text, image kind, image name. The image kind is 0 without a name, 1 for an image file
 * and 2 for any other name, such as the id of a technical manual.
 */
VEXA_API int VEXA_CALL GetAdItemsInt(int type_id, int sub_group_id, const char* language,
                                     const char* country, char* buffer, int* length);

/** GetAdItemsInt for "DE". */
VEXA_API int VEXA_CALL GetAdItems(int type_id, int sub_group_id, const char* language, char* buffer,
                                  int* length);

/** Lists the values that belong to the maintenance data, in the rows of GetAdItemsInt. */
VEXA_API int VEXA_CALL GetAdMdItemsInt(int type_id, const char* language, const char* country,
                                       char* buffer, int* length);

/** GetAdMdItemsInt for "DE". */
VEXA_API int VEXA_CALL GetAdMdItems(int type_id, const char* language, char* buffer, int* length);

/** Lists the values of an item. Row: SGRID, then the fields of GetAdItemsInt. */
VEXA_API int VEXA_CALL GetAdItemInt(int type_id, int item_id, const char* language,
                                    const char* country, char* buffer, int* length);

/** GetAdItemInt with QualColID as a last field. */
VEXA_API int VEXA_CALL GetAdItemInt1(int type_id, int item_id, const char* language,
                                     const char* country, char* buffer, int* length);

/** Lists all items, sub group by sub group. Row: SGRID, sort number, ItemMpID, item text. */
VEXA_API int VEXA_CALL GetAdItemsInt1(int type_id, const char* language, const char* country,
                                      char* buffer, int* length);

/** Lists the image files of a main group's values. Row: image name. */
VEXA_API int VEXA_CALL GetAdImagesInt(int type_id, int main_group_id, const char* country,
                                      char* buffer, int* length);

/** GetAdImagesInt for "DE". */
VEXA_API int VEXA_CALL GetAdImages(int type_id, int main_group_id, char* buffer, int* length);

/**
 * Lists the items of a manufacturer, whose whole name is given in the ANSI code page and in any
 * case. Row: ItemMpID, item text, the manufacturer's name for the item, DomainID.
 */
VEXA_API int VEXA_CALL GetAdItemMpForManufacturer(const char* manufacturer, const char* language,
                                                  char* buffer, int* length);

/*
 * ---- Pages ----
 *
 * Where images come from the database, a page stores its images in `image_folder`, which must
 * exist. It gives 1006 for an image that is missing, and 2 for one that cannot be written or whose
 * name would leave the folder. The page's addresses begin with `image_prefix`, or with the folder
 * when that is empty. The host provides the icons there that the CSS format names.
 *
 * With `embed` other than 0, images and technical manuals stand in the page. Otherwise it links to
 * them: between two characters U+00DE stands "p" and the image, or "m" and a ManualID.
 */

/**
 * Gives the body of a main group's page, with a heading for each sub group. A page without values
 * is "</table>".
 */
VEXA_API int VEXA_CALL GetAdHtmlExInt(int type_id, int main_group_id, const char* language,
                                      const char* image_folder, const char* image_prefix, int embed,
                                      const char* country, char* buffer, int* length);

/** GetAdHtmlExInt for "DE" and without an image prefix. */
VEXA_API int VEXA_CALL GetAdHtmlEx(int type_id, int main_group_id, const char* language,
                                   const char* image_folder, int embed, char* buffer, int* length);

/** Gives the body of a sub group's page. */
VEXA_API int VEXA_CALL GetAdSubGrpHtmlExInt(int type_id, int sub_group_id, const char* language,
                                            const char* image_folder, const char* image_prefix,
                                            int embed, const char* country, char* buffer,
                                            int* length);

/** Gives the body of an item's page. */
VEXA_API int VEXA_CALL GetAdItemHtmlExInt(int type_id, int item_id, const char* language,
                                          const char* image_folder, const char* image_prefix,
                                          int embed, const char* country, char* buffer,
                                          int* length);

/**
 * GetAdHtmlExInt for the items that belong to the maintenance data. The page is never held, and
 * leaves the held result alone.
 */
VEXA_API int VEXA_CALL GetAdMdHtmlExInt(int type_id, int main_group_id, const char* language,
                                        const char* image_folder, const char* image_prefix,
                                        int embed, const char* country, char* buffer, int* length);

/** GetAdMdHtmlExInt for "DE" and without an image prefix. */
VEXA_API int VEXA_CALL GetAdMdHtmlEx(int type_id, int main_group_id, const char* language,
                                     const char* image_folder, int embed, char* buffer,
                                     int* length);

/**
 * Writes a main group's page, with head and foot, to `path`; 2 when that fails. After any failure
 * an existing file is as it was.
 */
VEXA_API int VEXA_CALL GetAdHtmlInt(int type_id, int main_group_id, const char* language,
                                    const char* path, const char* image_folder,
                                    const char* image_prefix, int embed, const char* country);

/** GetAdHtmlInt for "DE" and without an image prefix. */
VEXA_API int VEXA_CALL GetAdHtml(int type_id, int main_group_id, const char* language,
                                 const char* path, const char* image_folder, int embed);

/** GetAdHtmlInt for the items that belong to the maintenance data. */
VEXA_API int VEXA_CALL GetAdMdHtmlInt(int type_id, int main_group_id, const char* language,
                                      const char* path, const char* image_folder,
                                      const char* image_prefix, int embed, const char* country);

/** GetAdMdHtmlInt for "DE" and without an image prefix. */
VEXA_API int VEXA_CALL GetAdMdHtml(int type_id, int main_group_id, const char* language,
                                   const char* path, const char* image_folder, int embed);

#endif
