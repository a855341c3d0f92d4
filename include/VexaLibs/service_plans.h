/*
 * Service plans: what is to be done in a service and in the add-on works chosen with it.
 *
 * `work_id` is the service and `add_on_ids` holds `count` further works; their signs do not count,
 * and no id is checked. A service that no vehicle has gives an empty text. A link target stands
 * between two characters U+00DE: "i" and the ItemMpID of a technical manual, or "a" and that of an
 * adjustment item. Pages show "SelectBox.gif", which the host provides under the maintenance image
 * path, as their check box.
 */
#ifndef VEXALIBS_SERVICE_PLANS_H
#define VEXALIBS_SERVICE_PLANS_H

#include "api.h"

/**
 * Lists the lines of the plans. Row: WorkID (of the service without its sign, of an add-on work as
 * given), text, link target.
 */
VEXA_API int VEXA_CALL GetMdManualInt(int work_id, const int* add_on_ids, int count,
                                      const char* language, const char* country, char* buffer,
                                      int* length);

/** GetMdManualInt for "DE". */
VEXA_API int VEXA_CALL GetMdManual(int work_id, const int* add_on_ids, int count,
                                   const char* language, char* buffer, int* length);

/**
 * Gives the body of the service's check list. With `with_add_ons` other than 0, the add-on works,
 * the closing checks and a table for tyre readings follow.
 */
VEXA_API int VEXA_CALL GetMdManualHtmlExInt(int work_id, const int* add_on_ids, int count,
                                            int with_add_ons, const char* language,
                                            const char* country, char* buffer, int* length);

/** GetMdManualHtmlExInt for "DE". */
VEXA_API int VEXA_CALL GetMdManualHtmlEx(int work_id, const int* add_on_ids, int count,
                                         int with_add_ons, const char* language, char* buffer,
                                         int* length);

/** GetMdManualHtmlExInt in which each fill amount links to the grade of its fluid. */
VEXA_API int VEXA_CALL GetMdManualHtmlExIntWithADSpec(int work_id, const int* add_on_ids, int count,
                                                      int with_add_ons, const char* language,
                                                      const char* country, char* buffer,
                                                      int* length);

/** GetMdManualHtmlExInt without the line on the manufacturer's field actions. */
VEXA_API int VEXA_CALL GetMdManualHTMLWithoutFieldActionTexts(int work_id, const int* add_on_ids,
                                                              int count, int with_add_ons,
                                                              const char* language,
                                                              const char* country, char* buffer,
                                                              int* length);

/**
 * Writes the check list, with head and foot, to `path`; 2 when that fails. After any failure an
 * existing file is as it was.
 */
VEXA_API int VEXA_CALL GetMdManualHtmlInt(int work_id, const int* add_on_ids, int count,
                                          int with_add_ons, const char* language, const char* path,
                                          const char* country);

/** GetMdManualHtmlInt for "DE". */
VEXA_API int VEXA_CALL GetMdManualHtml(int work_id, const int* add_on_ids, int count,
                                       int with_add_ons, const char* language, const char* path);

#endif
