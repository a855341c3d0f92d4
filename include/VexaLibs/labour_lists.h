/*
 * The labour-time tree of a vehicle: bodies, main groups, sub groups and works. The terms are those
 * of labourtime.h.
 *
 * A list shows the works of the body and of all bodies, of the country and of all countries, and
 * the groups that hold such works. It leaves out maintenance-only works, exclusion qualifiers and
 * the maintenance main groups, but not the works that a country excludes. Each export gives 6006
 * unless `type_id` is above 0 and `body_id` not below 0.
 *
 * `articles` are `count` generic articles, of which an item must have one; count 0 keeps all items.
 * `filter` must occur in a row's text or name, without regard to case and blanks; null or empty
 * keeps all rows.
 */
#ifndef VEXALIBS_LABOUR_LISTS_H
#define VEXALIBS_LABOUR_LISTS_H

#include "api.h"

/** What a search looks for. Any other kind, and an empty number or position, keeps all works. */
enum VexaSearchKind {
  /**
   * Works with a part of that number, or of one that it replaces or that replaced it. Without a
   * parts-price database it finds nothing, and after SetupPPDBConnection("") it gives 7002.
   */
  VEXA_SEARCH_PART_NUMBER = 1,
  /** Works with exactly that position. */
  VEXA_SEARCH_POSITION = 2,
  /**
   * Works that count towards the running cost. In the labour-time tree these are the wear parts,
   * and the text is ignored. In the maintenance lists they are the services of the schedule whose
   * QualColID the text gives, or of all schedules when it is empty.
   */
  VEXA_SEARCH_RUNNING_COST = 3,
  /** As 1, but the text may stand anywhere in the number. */
  VEXA_SEARCH_PARTIAL_NUMBER = 4
};

/* ---- The vehicle ---- */

/** Gives 1 when the type has labour times and is sold in the country, else 0. */
VEXA_API int VEXA_CALL GetLtHasVehicleInt(int type_id, const char* country, int* has_data);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtHasVehicle(int type_id, int* has_data);

/**
 * Lists the bodies that the repairs of the type name in any country, or else body 0 alone. Row:
 * BodyQualColID, text.
 */
VEXA_API int VEXA_CALL GetLtBodiesInt(int type_id, const char* language, const char* country,
                                      char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtBodies(int type_id, const char* language, char* buffer, int* length);

/**
 * GetLtBodiesInt, but where the repairs name no body, those of the type's parts are listed. Then,
 * without a parts-price database, body 0 stands alone, and after SetupPPDBConnection("") the status
 * is 7001.
 */
VEXA_API int VEXA_CALL GetLtBodiesForCOO(int type_id, const char* language, const char* country,
                                         char* buffer, int* length);

/* ---- Main groups ---- */

/** Lists the main groups in their order. Row: MGID, text, image name. */
VEXA_API int VEXA_CALL GetLtMainGroupsInt(int type_id, int body_id, const char* language,
                                          const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtMainGroups(int type_id, int body_id, const char* language, char* buffer,
                                       int* length);

/** Another name for GetLtMainGroupsInt. */
VEXA_API int VEXA_CALL GetLtMainGroups3Int(int type_id, int body_id, const char* language,
                                           const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtMainGroups3(int type_id, int body_id, const char* language,
                                        char* buffer, int* length);

/** Lists the main groups narrowed by articles and filter. */
VEXA_API int VEXA_CALL GetLtMainGroupsExInt1(int type_id, int body_id, const int* articles,
                                             int count, const char* filter, const char* language,
                                             const char* country, char* buffer, int* length);

/**
 * The same, but when none is left the filter is dropped, and the vehicle's main groups that hold
 * any item with the articles are listed; all of them when no item in the tree has the articles.
 */
VEXA_API int VEXA_CALL GetLtMainGroupsExInt(int type_id, int body_id, const int* articles,
                                            int count, const char* filter, const char* language,
                                            const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtMainGroupsEx(int type_id, int body_id, const int* articles, int count,
                                         const char* filter, const char* language, char* buffer,
                                         int* length);

/** Lists the main groups in which a search finds works. The country precedes the language. */
VEXA_API int VEXA_CALL GetLtMainGroups2(int type_id, int body_id, const char* text, int kind,
                                        const char* country, const char* language, char* buffer,
                                        int* length);

/* ---- Sub groups ---- */

/** Lists the sub groups of a main group in their order. Row: SGRID, text, image name. */
VEXA_API int VEXA_CALL GetLtSubGroupsInt(int type_id, int body_id, int main_group_id,
                                         const char* language, const char* country, char* buffer,
                                         int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtSubGroups(int type_id, int body_id, int main_group_id,
                                      const char* language, char* buffer, int* length);

/** Lists them narrowed by articles and filter, and falls back as GetLtMainGroupsExInt does. */
VEXA_API int VEXA_CALL GetLtSubGroupsExInt(int type_id, int body_id, int main_group_id,
                                           const int* articles, int count, const char* filter,
                                           const char* language, const char* country, char* buffer,
                                           int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtSubGroupsEx(int type_id, int body_id, int main_group_id,
                                        const int* articles, int count, const char* filter,
                                        const char* language, char* buffer, int* length);

/** Lists those in which a search finds works. The country precedes the language. */
VEXA_API int VEXA_CALL GetLtSubGroups2(int type_id, int body_id, int main_group_id,
                                       const char* text, int kind, const char* country,
                                       const char* language, char* buffer, int* length);

/** Lists the sub groups of all main groups, by MGID. Row: MGID, SGRID, text, image name. */
VEXA_API int VEXA_CALL GetLtSubGroups3Int(int type_id, int body_id, const char* language,
                                          const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtSubGroups3(int type_id, int body_id, const char* language, char* buffer,
                                       int* length);

/** Those rows narrowed by articles and filter, by their sort numbers alone. */
VEXA_API int VEXA_CALL GetLtSubGroupsExInt1(int type_id, int body_id, const int* articles,
                                            int count, const char* filter, const char* language,
                                            const char* country, char* buffer, int* length);

/* ---- Works ---- */

/** Lists the works of a sub group in their order. Row: ItemMpID, KorID, name. */
VEXA_API int VEXA_CALL GetLtWorkListInt(int type_id, int body_id, int sub_group_id,
                                        const char* language, const char* country, char* buffer,
                                        int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtWorkList(int type_id, int body_id, int sub_group_id,
                                     const char* language, char* buffer, int* length);

/** Lists them narrowed by articles and filter; when none is left, by the filter alone. */
VEXA_API int VEXA_CALL GetLtWorkListExInt(int type_id, int body_id, int sub_group_id,
                                          const int* articles, int count, const char* filter,
                                          const char* language, const char* country, char* buffer,
                                          int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtWorkListEx(int type_id, int body_id, int sub_group_id,
                                       const int* articles, int count, const char* filter,
                                       const char* language, char* buffer, int* length);

/** Lists those that a search finds. The country precedes the language. */
VEXA_API int VEXA_CALL GetLtWorkList2(int type_id, int body_id, int sub_group_id, const char* text,
                                      int kind, const char* country, const char* language,
                                      char* buffer, int* length);

/** Lists the works of all sub groups, by SGRID. Row: SGRID, ItemMpID, KorID, name. */
VEXA_API int VEXA_CALL GetLtWorkList3Int(int type_id, int body_id, const char* language,
                                         const char* country, char* buffer, int* length);

/** The same for "DE". */
VEXA_API int VEXA_CALL GetLtWorkList3(int type_id, int body_id, const char* language, char* buffer,
                                      int* length);

/** Those rows narrowed by articles and filter, by their sort numbers alone. */
VEXA_API int VEXA_CALL GetLtWorkListExInt1(int type_id, int body_id, const int* articles, int count,
                                           const char* filter, const char* language,
                                           const char* country, char* buffer, int* length);

/**
 * Describes one work, and checks no id. The time is its own, without the works that it excludes,
 * times the make's factor in the country. Row: WorkID, TypeID, ItemMpID, KorID, BodyQualColID,
 * name, qualifier text, time, position.
 */
VEXA_API int VEXA_CALL GetLtItem(int work_id, const char* language, const char* country,
                                 char* buffer, int* length);

/* ---- Tree controls: the rows are those of the lists above ---- */

/** Lists the main groups, the maintenance groups too. The tyre sub groups do not count. */
VEXA_API int VEXA_CALL Get_Ctrl_LtMainGroups(int type_id, int body_id, const char* language,
                                             const char* country, char* buffer, int* length);

/** Lists the sub groups of any main group, except the tyre sub groups and the invisible ones. */
VEXA_API int VEXA_CALL Get_Ctrl_LtSubGroups(int type_id, int body_id, int main_group_id,
                                            const char* language, const char* country, char* buffer,
                                            int* length);

/** Lists the main groups of the tyre tree, and those of the service positions. */
VEXA_API int VEXA_CALL Get_Ctrl_TdMainGroups(int type_id, int body_id, const char* language,
                                             const char* country, char* buffer, int* length);

/** Lists the visible sub groups of a main group, and always those of the service positions. */
VEXA_API int VEXA_CALL Get_Ctrl_TdSubGroups(int type_id, int body_id, int main_group_id,
                                            const char* language, const char* country, char* buffer,
                                            int* length);

/** GetLtWorkListInt for the labour-time tree. */
VEXA_API int VEXA_CALL Get_Ctrl_LtWorkList(int type_id, int body_id, int sub_group_id,
                                           const char* language, const char* country, char* buffer,
                                           int* length);

/** GetLtWorkListInt for the tyre tree. */
VEXA_API int VEXA_CALL Get_Ctrl_TdWorkList(int type_id, int body_id, int sub_group_id,
                                           const char* language, const char* country, char* buffer,
                                           int* length);

/**
 * Lists the works of a sub group, and the service positions that are not among them. Row: ItemMpID,
 * KorID, name, 0 for a work or 1 for a service position.
 */
VEXA_API int VEXA_CALL Get_Ctrl_LtWorkListInt(int type_id, int body_id, int sub_group_id,
                                              const char* language, const char* country,
                                              char* buffer, int* length);

/**
 * Lists all service positions; one that renews a part has a row for each of its parts. Row:
 * ItemMpID, KorID, QualColID, the texts of those three, the part's QualColID (0 without a part) and
 * its text.
 */
VEXA_API int VEXA_CALL GetLtServicePositions(const char* language, char* buffer, int* length);

/**
 * Gives the qualifier when it names a service schedule of the type, else the one that names the
 * type's schedule `schedule_id` (COOID), else -1. Fails with VEXA_DB_STATEMENT_FAILED when several
 * name that schedule, and checks no id.
 */
VEXA_API int VEXA_CALL Get_Ctrl_CheckedCOOGroupQualColID(int type_id, int qualifier_id,
                                                         int schedule_id, int* checked_id);

#endif
