/*
 * Kinds of repair and qualifiers. A qualifier (QualColID) is found under search terms (QualID),
 * each in a search group (QualGrpID). A term is listed once, with its first group. No export checks
 * an id.
 */
#ifndef VEXALIBS_QUALIFIERS_H
#define VEXALIBS_QUALIFIERS_H

#include "api.h"

/** The data in which a qualifier is used. */
enum VexaQualifierUse {
  VEXA_USED_BY_BODIES = 0, /**< As the body of a labour time. */
  VEXA_USED_BY_WORKS = 1,
  VEXA_USED_BY_PARTS = 2,   /**< Needs the parts-price database. */
  VEXA_USED_BY_PARTS_2 = 3, /**< The same as 2. */
  VEXA_USED_BY_ADJUSTMENTS = 4
};

/** Lists the kinds of repair. Row: KorID, text. */
VEXA_API int VEXA_CALL GetKindOfRepair(const char* language, char* buffer, int* length);

/** Lists the search groups. Row: QualGrpID, text. */
VEXA_API int VEXA_CALL GetQualGroupList(const char* language, char* buffer, int* length);

/**
 * Describes a qualifier; all three results are empty when it has no search term. Row of
 * `qualifiers`: QualColID, text. Row of `terms`: QualColID, QualID, text, QualGrpID. Row of
 * `groups`: QualGrpID, text.
 */
VEXA_API int VEXA_CALL GetQualCol(int qualifier_id, const char* language, char* qualifiers,
                                  int* qualifiers_length, char* terms, int* terms_length,
                                  char* groups, int* groups_length);

/**
 * Lists the qualifiers of a search group, or of all for 0, that have one of the `uses`. Unknown
 * codes are ignored, and without a known one the use does not matter. Row of `qualifiers`, one for
 * each search term: QualColID, text, QualID. Row of `terms`: QualID, text, QualGrpID. Row of
 * `groups`: QualGrpID, text; a group without a text counts as 0. Each result is copied when it fits
 * its own buffer, the status is 234 when any does not, and none is held.
 */
VEXA_API int VEXA_CALL GetQualCols(const char* language, const int* uses, int count, int group_id,
                                   char* qualifiers, int* qualifiers_length, char* terms,
                                   int* terms_length, char* groups, int* groups_length);

#endif
