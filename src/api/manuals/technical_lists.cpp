#include "VexaLibs/manual_lists.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "manuals/lists.h"
#include "manuals/lookup_queries.h"

using namespace vexa;

int GetTmMainGroupsInt(int type_id, const char* language, const char* country, char* buffer,
                       int* length) {
  return Call("GetTmMainGroups(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListManualMainGroups(TechnicalCatalogue(ReadTmScope(type_id, language, country)));
  });
}

int GetTmMainGroups(int type_id, const char* language, char* buffer, int* length) {
  return GetTmMainGroupsInt(type_id, language, kDefaultCountry, buffer, length);
}

int GetTmSubGroupsInt(int type_id, int main_group_id, const char* language, const char* country,
                      char* buffer, int* length) {
  return Call("GetTmSubGroups(%d,%d,%s,%s)", type_id, main_group_id, language, country)
      .Text(buffer, length, [&] {
        return ListManualSubGroups(TechnicalCatalogue(ReadTmScope(type_id, language, country)),
                                   main_group_id);
      });
}

int GetTmSubGroups(int type_id, int main_group_id, const char* language, char* buffer,
                   int* length) {
  return GetTmSubGroupsInt(type_id, main_group_id, language, kDefaultCountry, buffer, length);
}

int GetTmSubGroupsInt1(int type_id, const char* language, const char* country, char* buffer,
                       int* length) {
  return Call("GetTmSubGroups(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListAllManualSubGroups(TechnicalCatalogue(ReadTmScope(type_id, language, country)));
  });
}

int GetTmItemsInt(int type_id, int sub_group_id, const char* language, const char* country,
                  char* buffer, int* length) {
  return Call("GetTmItems(%d,%d,%s,%s)", type_id, sub_group_id, language, country)
      .Text(buffer, length,
            [&] { return ListTmItems(ReadTmScope(type_id, language, country), sub_group_id); });
}

int GetTmItems(int type_id, int sub_group_id, const char* language, char* buffer, int* length) {
  return GetTmItemsInt(type_id, sub_group_id, language, kDefaultCountry, buffer, length);
}

int GetTmItemsInt1(int type_id, const char* language, const char* country, char* buffer,
                   int* length) {
  return Call("GetTmItems(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListAllTmItems(ReadTmScope(type_id, language, country));
  });
}

int GetTmItemsExInt(const int* work_ids, int count, const char* language, const char* country,
                    char* buffer, int* length) {
  const Array works{work_ids, count};
  return Call("GetTmItemsEx(%s,%d,%s,%s)", works, language, country).Text(buffer, length, [&] {
    return ListTmItemsOfWorks(works, GetCountryId(country), language);
  });
}

int GetTmItemsEx(const int* work_ids, int count, const char* language, char* buffer, int* length) {
  return GetTmItemsExInt(work_ids, count, language, kDefaultCountry, buffer, length);
}

int GetTmItemsWithManufacturer(int type_id, int sub_group_id, const char* language,
                               const char* country, char* buffer, int* length) {
  return Call("GetTmItemsWithManufacturer(%d,%d,%s,%s)", type_id, sub_group_id, language, country)
      .Text(buffer, length, [&] {
        return ListTmItemsWithManufacturer(ReadTmScope(type_id, language, country), sub_group_id);
      });
}

int GetTmMdItemsInt(int type_id, const char* language, const char* country, char* buffer,
                    int* length) {
  return Call("GetTmMdItems(%d,%s, %s)", type_id, language, country).Text(buffer, length, [&] {
    return ListTmMdItems(ReadTmScope(type_id, language, country));
  });
}

int GetTmMdItems(int type_id, const char* language, char* buffer, int* length) {
  return GetTmMdItemsInt(type_id, language, kDefaultCountry, buffer, length);
}

int GetTmManualsInt(int type_id, int item_id, const char* language, const char* country,
                    char* buffer, int* length) {
  return Call("GetTmManuals(%d,%d,%s,%s)", type_id, item_id, language, country)
      .Text(buffer, length, [&] {
        return ListTmManuals(ReadTmScope(type_id, language, country), item_id,
                             /*with_qualifier_id=*/false);
      });
}

int GetTmManuals(int type_id, int item_id, const char* language, char* buffer, int* length) {
  return GetTmManualsInt(type_id, item_id, language, kDefaultCountry, buffer, length);
}

int GetTmManualsInt1(int type_id, int item_id, const char* language, const char* country,
                     char* buffer, int* length) {
  return Call("GetTmManualsInt1(%d,%d,%s,%s)", type_id, item_id, language, country)
      .Text(buffer, length, [&] {
        return ListTmManuals(ReadTmScope(type_id, language, country), item_id,
                             /*with_qualifier_id=*/true);
      });
}

int GetTmManualsWithManufacturer(int type_id, int item_id, const char* language,
                                 const char* country, char* buffer, int* length) {
  return Call("GetTmManualsWithManufacturer(%d,%d,%s,%s)", type_id, item_id, language, country)
      .Text(buffer, length, [&] {
        return ListTmManualsWithManufacturer(ReadTmScope(type_id, language, country), item_id);
      });
}

int GetItemManufacturers(char* buffer, int* length) {
  return Call("GetItemManufacturers()").Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetItemManufacturersQuery()));
  });
}

int GetTmAvailableLanguagesForManual(int manual_id, char* buffer, int* length) {
  return Call("GetTmAvailableLanguagesForManual(%d)", manual_id).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetTmAvailableLanguagesForManualQuery(manual_id)));
  });
}

int GetTmHotGenArt(const char* picture, int hotspot_id, char* buffer, int* length) {
  return Call("GetTmHotGenArt(%s,%d)", picture, hotspot_id).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetTmHotGenArtQuery(picture, hotspot_id)));
  });
}
