#include "maintenance/adjustment_lists.h"

#include "VexaLibs/adjustment.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"

using namespace vexa;

namespace {

int MainGroups(const char* signature, bool maintenance_only, int type_id, const char* language,
               const char* country, char* buffer, int* length) {
  return Call(signature, type_id, language, country).Text(buffer, length, [&] {
    const Sql query =
        GetAdMainGroupsQuery({type_id, language, GetCountryId(country)}, maintenance_only);
    return FormatRecordsetAll(g_VexaData.OpenSet(query), {"MGID", "TextStr", "ImageName"});
  });
}

int Item(const char* signature, bool with_qualifier_id, int type_id, int item_id,
         const char* language, const char* country, char* buffer, int* length) {
  return Call(signature, type_id, item_id, language, country).Text(buffer, length, [&] {
    return ListAdItem({type_id, language, GetCountryId(country)}, item_id, with_qualifier_id);
  });
}

}  // namespace

int GetAdHasVehicleInt(int type_id, const char* country, int* has_data) {
  return Call("GetAdHasVehicleInt", type_id, country).Number(has_data, [&] {
    return g_VexaData.GetIntValue(GetAdHasVehicleQuery(type_id, GetCountryId(country))) > 0;
  });
}

int GetAdHasVehicle(int type_id, int* has_data) {
  return GetAdHasVehicleInt(type_id, kDefaultCountry, has_data);
}

int GetAdMainGroupsInt(int type_id, const char* language, const char* country, char* buffer,
                       int* length) {
  return MainGroups("GetAdMainGroupsInt(%d,%s,%s)", /*maintenance_only=*/false, type_id, language,
                    country, buffer, length);
}

int GetAdMainGroups(int type_id, const char* language, char* buffer, int* length) {
  return GetAdMainGroupsInt(type_id, language, kDefaultCountry, buffer, length);
}

int GetAdMdMainGroupsInt(int type_id, const char* language, const char* country, char* buffer,
                         int* length) {
  return MainGroups("GetAdMdMainGroupsInt(%d,%s,%s)", /*maintenance_only=*/true, type_id, language,
                    country, buffer, length);
}

int GetAdMdMainGroups(int type_id, const char* language, char* buffer, int* length) {
  return GetAdMdMainGroupsInt(type_id, language, kDefaultCountry, buffer, length);
}

int GetAdSubGroupsInt(int type_id, int main_group_id, const char* language, const char* country,
                      char* buffer, int* length) {
  return Call("GetAdSubGroupsInt(%d,%d,%s,%s)", type_id, main_group_id, language, country)
      .Text(buffer, length, [&] {
        const Sql query = GetAdSubGroupsQuery({type_id, language, GetCountryId(country)},
                                              AdSubGroups::kOfMainGroup, main_group_id);
        return FormatRecordsetAll(g_VexaData.OpenSet(query), {"SGRID", "TextStr", "ImageName"});
      });
}

int GetAdSubGroups(int type_id, int main_group_id, const char* language, char* buffer,
                   int* length) {
  return GetAdSubGroupsInt(type_id, main_group_id, language, kDefaultCountry, buffer, length);
}

int GetAdSubGroupsInt1(int type_id, const char* language, const char* country, char* buffer,
                       int* length) {
  return Call("GetAdSubGroupsInt1(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(
        GetAdSubGroupsQuery({type_id, language, GetCountryId(country)}, AdSubGroups::kAll)));
  });
}

int GetAdItemInt(int type_id, int item_id, const char* language, const char* country, char* buffer,
                 int* length) {
  return Item("GetAdItemInt(%d,%d,%s,%s)", /*with_qualifier_id=*/false, type_id, item_id, language,
              country, buffer, length);
}

int GetAdItemInt1(int type_id, int item_id, const char* language, const char* country, char* buffer,
                  int* length) {
  return Item("GetAdItemInt1(%d,%d,%s,%s)", /*with_qualifier_id=*/true, type_id, item_id, language,
              country, buffer, length);
}

int GetAdItemsInt(int type_id, int sub_group_id, const char* language, const char* country,
                  char* buffer, int* length) {
  return Call("GetAdItemsInt(%d,%d,%s,%s)", type_id, sub_group_id, language, country)
      .Text(buffer, length, [&] {
        return ListAdItems({type_id, language, GetCountryId(country)}, AdItems::kOfSubGroup,
                           sub_group_id);
      });
}

int GetAdItems(int type_id, int sub_group_id, const char* language, char* buffer, int* length) {
  return GetAdItemsInt(type_id, sub_group_id, language, kDefaultCountry, buffer, length);
}

int GetAdMdItemsInt(int type_id, const char* language, const char* country, char* buffer,
                    int* length) {
  return Call("GetAdMdItemsInt(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListAdItems({type_id, language, GetCountryId(country)}, AdItems::kMaintenance);
  });
}

int GetAdMdItems(int type_id, const char* language, char* buffer, int* length) {
  return GetAdMdItemsInt(type_id, language, kDefaultCountry, buffer, length);
}

int GetAdItemsInt1(int type_id, const char* language, const char* country, char* buffer,
                   int* length) {
  return Call("GetAdItemsInt1(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(
        GetAdItemsQuery({type_id, language, GetCountryId(country)}, AdItems::kIndex)));
  });
}

int GetAdImagesInt(int type_id, int main_group_id, const char* country, char* buffer, int* length) {
  return Call("GetAdImagesInt(%d,%d,%s)", type_id, main_group_id, country)
      .Text(buffer, length,
            [&] { return ListAdImages(type_id, main_group_id, GetCountryId(country)); });
}

int GetAdImages(int type_id, int main_group_id, char* buffer, int* length) {
  return GetAdImagesInt(type_id, main_group_id, kDefaultCountry, buffer, length);
}

int GetAdItemMpForManufacturer(const char* manufacturer, const char* language, char* buffer,
                               int* length) {
  return Call("GetAdItemMpForManufacturer(%s,%s)", manufacturer, language)
      .Text(buffer, length, [&] { return ListManufacturerItems(manufacturer, language); });
}
