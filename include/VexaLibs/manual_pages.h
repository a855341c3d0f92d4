/*
 * Technical, SOS and wiring manuals as HTML, and the files of a wiring scheme. These exports check
 * no id.
 *
 * Images. With SetImageInDB on (SetWiringImageInDB for wiring manuals), a page's images are written
 * to `image_folder` unless they are there. The page addresses them by `image_prefix` and their
 * name, or by their path when the prefix is empty. An image that the database lacks gives 1006; one
 * that cannot be written, or whose name would lead out of the folder, gives 2.
 *
 * Links. The host resolves what stands between two characters U+00DE, a letter and an id: "i" an
 * item that has a manual for the vehicle, "t" a target that the data names, "e" a manual with error
 * codes, and "w" an item that has a wiring manual.
 *
 * Labour times. A page is written for a type, not for a body. An element of labour times gives the
 * works of its item and kind of repair that hold for every body (BodyQualColID 0), and those of one
 * body: of the bodies that have such a work in the country, the one with the highest id. The works
 * of other bodies are left out. Each line names that body unless it is 0, then the work's qualifier
 * and the hours, with a decimal comma in every language and the texts as stored:
 * "Van 2.0 with air cond. 1,25 h".
 *
 * A text that the language lacks gives 13, and a table or list that contains itself 6000.
 */
#ifndef VEXALIBS_MANUAL_PAGES_H
#define VEXALIBS_MANUAL_PAGES_H

#include "api.h"

/* ---- Technical and SOS manuals ---- */

/**
 * Gives the body of a manual's page, with the adjustment values and labour times of the type in the
 * country. An unknown manual has an empty body.
 */
VEXA_API int VEXA_CALL GetTmManualHtmlExInt(int type_id, int manual_id, const char* language,
                                            const char* image_folder, const char* image_prefix,
                                            const char* country, char* buffer, int* length);

/** GetTmManualHtmlExInt for "DE" and without an image prefix. */
VEXA_API int VEXA_CALL GetTmManualHtmlEx(int type_id, int manual_id, const char* language,
                                         const char* image_folder, char* buffer, int* length);

/** Another name of GetTmManualHtmlExInt. */
VEXA_API int VEXA_CALL GetSOSManualHtml(int type_id, int manual_id, const char* language,
                                        const char* image_folder, const char* image_prefix,
                                        const char* country, char* buffer, int* length);

/**
 * Writes a manual's page, with head and foot, to `path`; 2 when that fails. After any failure an
 * existing file is as it was.
 */
VEXA_API int VEXA_CALL GetTmManualHtmlInt(int type_id, int manual_id, const char* language,
                                          const char* path, const char* image_folder,
                                          const char* image_prefix, const char* country);

/** GetTmManualHtmlInt for "DE" and without an image prefix. */
VEXA_API int VEXA_CALL GetTmManualHtml(int type_id, int manual_id, const char* language,
                                       const char* path, const char* image_folder);

/** Lists each use of an image or drawing in a manual, in the page's order. Row: image name. */
VEXA_API int VEXA_CALL GetTmManualImages(int manual_id, char* buffer, int* length);

/** Another name of GetTmManualImages. */
VEXA_API int VEXA_CALL GetSOSManualImages(int manual_id, char* buffer, int* length);

/**
 * Searches the error codes in a type's manuals for those whose MID, PID or FMI contains the text,
 * without regard to case and blanks. Gives the body of a page with a link to the manual and the
 * table's row for each, or with a sentence that nothing was found.
 */
VEXA_API int VEXA_CALL GetTmErrorCodeManualHtml(int type_id, const char* search_text,
                                                const char* language, const char* image_folder,
                                                const char* image_prefix, const char* country,
                                                char* buffer, int* length);

/* ---- Wiring manuals: both signs of an id name the same manual ---- */

/**
 * Gives the body of a wiring manual's page for the screen. The elements of a drawing show their
 * names and follow their links, provided that page and drawing come from the same origin. A
 * component list calls the host's script function zeigeTeil.
 */
VEXA_API int VEXA_CALL GetWdManualHtmlExInt(int type_id, int manual_id, const char* language,
                                            const char* image_folder, const char* image_prefix,
                                            const char* country, char* buffer, int* length);

/**
 * The same for print: drawings and component lists begin a new sheet and have legends. With a
 * negative id the first of them begins none. The mark "###SVG###" before a component list is the
 * host's to replace.
 */
VEXA_API int VEXA_CALL GetWdManualHtmlPrint(int type_id, int manual_id, const char* language,
                                            const char* image_folder, const char* image_prefix,
                                            const char* country, char* buffer, int* length);

/** GetTmManualImages for a wiring manual. */
VEXA_API int VEXA_CALL GetWdManualImages(int manual_id, char* buffer, int* length);

/* ---- Wiring schemes ---- */

/**
 * Writes the files of a scheme for the host's viewer below the existing folder `root`:
 *
 *   <language>/model/<scheme_id>.xml   the drawings as a tree, unless the file is there
 *   <language>/xml/<drawing>.xml       the components of each drawing
 *   svg/<drawing>.svg                  along with the tree, each drawing that is not there
 *
 * Gives the viewer's address, "<language>/index.htm?veh=<scheme_id>". The text is empty, with
 * status 0, when the scheme has no drawings or no components in the language, or when reading or
 * writing failed; after a failure the next call tries again. Gives 87 for a null or empty root, a
 * null language or one that would lead out of the root, and an id below 0.
 */
VEXA_API int VEXA_CALL GetTmWiringData(const char* root, const char* language, int scheme_id,
                                       char* buffer, int* length);

#endif
