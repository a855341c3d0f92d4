/* Set-up, settings, general lookups, images, the cipher and code pages. */
#ifndef VEXALIBS_CORE_H
#define VEXALIBS_CORE_H

#include <stdint.h>

#include "api.h"

/* ---- Starting and connecting ---- */

/**
 * Starts the library, or resets the separators, the CSS format and labour-time caching. It ends no
 * held result, which keeps the separators under which it was made until another result, a write or
 * a connect ends it. `*connected` becomes 1 when a connection is open, else 0. The two texts are
 * not used.
 */
VEXA_API int VEXA_CALL InitVexaLibs(const char* unused1, const char* unused2, int* connected);

/**
 * Names the parts-price database for the next connect. The first text stays: a later call can only
 * empty it.
 */
VEXA_API int VEXA_CALL SetupPPDBConnection(const char* connection);

/** The same for the cost-of-ownership database. */
VEXA_API int VEXA_CALL SetupCOODBConnection(const char* connection);

/**
 * Closes the connection and opens a new one, which sets the default language to "en" and empties
 * the maintenance image path. A text "engine=sqlite;file=<path>;database=<name>" opens a file, one
 * that opens with "engine=" and another engine fails, and any other goes to ODBC. `wiring` may be
 * empty, and so may `images` when they lie with the vehicle data. A failure gives 10 and leaves the
 * library not connected; `message`, if not null, then holds the reason, cut to the
 * `*message_length` bytes that it has room for.
 */
VEXA_API int VEXA_CALL SetConnectionEx3(const char* vehicle_data, const char* wiring,
                                        const char* images, int timeout_seconds, char* message,
                                        int* message_length);

/** SetConnectionEx3 with a time-out of 15 seconds. */
VEXA_API int VEXA_CALL SetConnectionEx2(const char* vehicle_data, const char* wiring,
                                        const char* images, char* message, int* message_length);

/** SetConnectionEx2 without a message. */
VEXA_API int VEXA_CALL SetConnectionEx1(const char* vehicle_data, const char* wiring,
                                        const char* images);

/** SetConnectionEx1 with the images in the vehicle data. */
VEXA_API int VEXA_CALL SetConnectionEx(const char* vehicle_data, const char* wiring);

/** SetConnectionEx without wiring diagrams. */
VEXA_API int VEXA_CALL SetConnection(const char* vehicle_data);

/* ---- Settings. Only SetDefaultLanguage needs a connection. ---- */

/** Sets what follows every field. More than 31 characters give 234 and an empty separator. */
VEXA_API int VEXA_CALL SetFieldSeparator(const char* separator);

/** The same for what follows every row. */
VEXA_API int VEXA_CALL SetRowSeparator(const char* separator);

/** "VXW1" gives pages inline styles and short class names; any other text the built-in classes. */
VEXA_API int VEXA_CALL SetCssFormat(const char* format);

/** When on, labour-time, work-calculation and part rows carry further ids. */
VEXA_API int VEXA_CALL SetAdvancedLTOutput(int on);

/** When on, image files are written from the database. */
VEXA_API int VEXA_CALL SetImageInDB(int on);

/** When on, wiring drawings are written from the database. */
VEXA_API int VEXA_CALL SetWiringImageInDB(int on);

/** When on, the labour times of the vehicle last asked for stay in memory. */
VEXA_API int VEXA_CALL SetEnableLtCaching(int on);

/** Sets what stands before the image names of maintenance pages. */
VEXA_API int VEXA_CALL SetImagePathForMd(const char* path);

/** Sets the language of the exports that are given none. More than 3 characters give 111. */
VEXA_API int VEXA_CALL SetDefaultLanguage(const char* language);

/* ---- Languages, countries and texts ---- */

/** Lists the languages that have application texts. Row: code. */
VEXA_API int VEXA_CALL GetLanguages(char* buffer, int* length);

/**
 * Lists the languages with their names in `language`: "int" names each in itself, and "" stands for
 * the default language. Row: code, name, 1 when completely translated.
 */
VEXA_API int VEXA_CALL GetLanguageList(const char* language, char* buffer, int* length);

/** Lists the application texts. Row: id, text. */
VEXA_API int VEXA_CALL GetAppTexts(const char* language, char* buffer, int* length);

/** Lists the countries by code. Row: CountryID, code, name, currency. */
VEXA_API int VEXA_CALL GetCountries(const char* language, char* buffer, int* length);

/**
 * GetCountries with more fields. A "/" follows each value, and another stands before the row
 * separator. Row: CountryID, code, name, currency, ISO country code, ISO currency code, IBAN
 * format.
 */
VEXA_API int VEXA_CALL GetCountriesEx(const char* language, char* buffer, int* length);

/**
 * Lists the countries with complete ("COO") or new ("COONEW") cost-of-ownership data, or all of
 * them for any other module. Row: CountryID, name, code, currency, exchange rate (5 decimals).
 */
VEXA_API int VEXA_CALL GetCountriesForModul(const char* module, const char* language, char* buffer,
                                            int* length);

/** Gives the date of the data as it is stored, without separators. */
VEXA_API int VEXA_CALL GetDatabaseUpdateDate(char* buffer, int* length);

/**
 * Gives one text, without separators. `kind` says what `id` is:
 *   "App"                          an application text
 *   "AdMg", "AdSg", "ItemMpId"     a main group, a sub group, an item
 *   "KorId", "QualColId"           a kind of repair, a qualifier
 *   "WorkId"                       a work: its item and kind of repair
 *   "MakeId", "RangeId"            a make, a model range
 *   "MakeRange"                    a model range: "Make; Range"
 *   "TypeId", "TypeIdExt"          a type: "Make; Range; Type", and the same with its power
 *   "AdQuantity", "PartQuantity"   an item: the unit of its adjustment value, of its fill amount
 *   "TmManual"                     a manual: its title
 *   "TmManualQual"                 a manual, giving rows. Row: TypeID, qualifier text.
 *   "WdItemMpId", "WdManual", "WdManualQual"   the same from the wiring database
 * The ids of works and of the wiring database may have either sign. Any other kind gives the empty
 * text. Without a connection the status is 7001, not 5 or 10.
 */
VEXA_API int VEXA_CALL GetVexaTextInt(int id, const char* kind, const char* language,
                                      const char* country, char* buffer, int* length);

/** GetVexaTextInt for "DE". */
VEXA_API int VEXA_CALL GetVexaText(int id, const char* kind, const char* language, char* buffer,
                                   int* length);

/**
 * Gives the attribute, icon name or mode word that pages use for a style such as "CSS_ROW1", in the
 * current CSS format. Needs no connection.
 */
VEXA_API int VEXA_CALL GetCssStyle(const char* style, char* buffer, int* length);

/* ---- The topic tree. Class ids keep a list to the items of those vehicle classes. ----
 *
 * Each main group belongs to one domain, a tree of its own. The library's own lists take domain 1
 * for the labour times, 4 for the tyre data, 6 for the service positions and 8 for the SOS
 * manuals; other domains are trees of the data alone, such as those of adjustment data or technical
 * manuals. Only GetMainGroups1 and GetMainGroups list by `domain_id`, and a domain without main
 * groups gives an empty list. The other exports here take groups and items of any domain, and use
 * `domain_id` only to tell their held results apart.
 */

/** Lists the main groups of a domain. Row: MGID, text. */
VEXA_API int VEXA_CALL GetMainGroups1(int domain_id, const char* language, const int* class_ids,
                                      int count, char* buffer, int* length);

/** GetMainGroups1 for all classes. */
VEXA_API int VEXA_CALL GetMainGroups(int domain_id, const char* language, char* buffer,
                                     int* length);

/** Lists the sub groups of a main group. Row: MGID, SGRID, text. */
VEXA_API int VEXA_CALL GetSubGroups1(int domain_id, int main_group_id, const char* language,
                                     const int* class_ids, int count, char* buffer, int* length);

/** GetSubGroups1 for all classes. */
VEXA_API int VEXA_CALL GetSubGroups(int domain_id, int main_group_id, const char* language,
                                    char* buffer, int* length);

/**
 * Lists the items of a sub group with each kind of repair that has a labour time.
 * Row: MGID, SGRID, ItemMpID, KorID, item text, kind-of-repair text.
 */
VEXA_API int VEXA_CALL GetItems1(int domain_id, int main_group_id, int sub_group_id,
                                 const char* language, const int* class_ids, int count,
                                 char* buffer, int* length);

/** GetItems1 for all classes. */
VEXA_API int VEXA_CALL GetItems(int domain_id, int main_group_id, int sub_group_id,
                                const char* language, char* buffer, int* length);

/** Lists the places of an item in the tree. Row: MGID, SGRID, ItemMpID. */
VEXA_API int VEXA_CALL GetTopicIDs(int domain_id, int item_id, char* buffer, int* length);

/** The same with texts. Row: MGID, text, SGRID, text, ItemMpID, text. */
VEXA_API int VEXA_CALL GetTopicItemTexts(int item_id, const char* language, char* buffer,
                                         int* length);

/** Lists the places of a sub group in the tree. Row: MGID, text, SGRID, text. */
VEXA_API int VEXA_CALL GetTopicSubGroupTexts(int sub_group_id, const char* language, char* buffer,
                                             int* length);

/* ---- Images, of kind "DAT" or "Wiring". 1006: no such image. 547 stands in for 6000. ---- */

/**
 * Writes an image to `path`; 2 when that fails. Does nothing when a file is there already, or when
 * SetImageInDB or SetWiringImageInDB is off for the kind.
 */
VEXA_API int VEXA_CALL GetImage1(const char* name, const char* path, const char* kind);

/** GetImage1 of kind "DAT". */
VEXA_API int VEXA_CALL GetImage(const char* name, const char* path);

/**
 * Copies an image's bytes when `*size` is exactly their number. Otherwise sets `*size` and gives
 * 234, and keeps the image for the second call.
 */
VEXA_API int VEXA_CALL GetImageStream(const char* name, const char* kind, unsigned char* buffer,
                                      int* size);

/* ---- The cipher of the stored texts. These need no start and do nothing with a null pointer. ----
 */

/** Enciphers `length` bytes. `out` needs room for ((length + 3) / 4 + 1) * 7 + 1 bytes. */
VEXA_API void VEXA_CALL EncryptEx(const char* bytes, int length, char* out, const char* key);

/** EncryptEx of a whole text. */
VEXA_API void VEXA_CALL Encrypt(const char* text, char* out, const char* key);

/** Deciphers a text. `out` needs room for the cipher text's length plus one. */
VEXA_API void VEXA_CALL Decrypt(const char* cipher, char* out, const char* key);

/*
 * ---- Code pages. These need no start. ----
 * `*size` is the capacity of `out` in its units on entry, and the units written before the
 * terminator on return. They give 0 or the error code of Windows: 122 when the text does not fit,
 * 87 when it is empty. Outside Windows the ANSI code page is Windows-1252.
 */

/** Converts UTF-8 to UTF-16. */
VEXA_API int VEXA_CALL Utf8ToUnicode(const char* text, uint16_t* out, int* size);

/** Converts ANSI to UTF-16. */
VEXA_API int VEXA_CALL AnsiToUnicode(const char* text, uint16_t* out, int* size);

/** Converts UTF-16 to UTF-8. */
VEXA_API int VEXA_CALL UnicodeToUtf8(const uint16_t* text, char* out, int* size);

/** Converts UTF-16 to ANSI. */
VEXA_API int VEXA_CALL UnicodeToAnsi(const uint16_t* text, char* out, int* size);

/** Converts UTF-8 to ANSI. */
VEXA_API int VEXA_CALL Utf8ToAnsi(const char* text, char* out, int* size);

/** Converts ANSI to UTF-8. */
VEXA_API int VEXA_CALL AnsiToUtf8(const char* text, char* out, int* size);

#endif
