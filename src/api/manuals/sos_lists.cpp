#include "VexaLibs/manual_lists.h"
#include "core/frame.h"
#include "manuals/item_queries.h"
#include "manuals/lists.h"

using namespace vexa;

namespace {

// SOS manuals don't depend on the kind of vehicle, so its auto-type key stays zero.
TmScope Scope(int type_id, const char* language) { return {type_id, {}, language}; }

std::optional<int> Search(int narrow, int search_qualifier_id) {
  if (!narrow || search_qualifier_id == kAnySearchQualifier) return std::nullopt;
  return search_qualifier_id;
}

ManualCatalogue Catalogue(int type_id, const char* language, std::optional<int> search,
                          int any_type) {
  return any_type ? SosCatalogueOfAllTypes(language)
                  : SosCatalogue(Scope(type_id, language), search);
}

}  // namespace

int GetSOSSearchQualifier(const char* language, int type_id, char* buffer, int* length) {
  return Call("GetSOSSearchQualifier(%s,%d)", language, type_id).Text(buffer, length, [&] {
    return ListSosSearchQualifiers(type_id, language);
  });
}

int GetSOSMainGroups(int type_id, const char* language, const char* country, int narrow,
                     int search_qualifier_id, int any_type, char* buffer, int* length) {
  return Call("GetSOSMainGroups(%d,%s,%s,%d,%d,%d)", type_id, language, country, narrow,
              search_qualifier_id, any_type)
      .Text(buffer, length, [&] {
        return ListManualMainGroups(
            Catalogue(type_id, language, Search(narrow, search_qualifier_id), any_type));
      });
}

int GetSOSSubGroups(int type_id, int main_group_id, const char* language, const char* country,
                    int narrow, int search_qualifier_id, int any_type, char* buffer, int* length) {
  return Call("GetSOSSubGroups(%d,%d,%s,%s,%d,%d,%d)", type_id, main_group_id, language, country,
              narrow, search_qualifier_id, any_type)
      .Text(buffer, length, [&] {
        return ListManualSubGroups(
            Catalogue(type_id, language, Search(narrow, search_qualifier_id), any_type),
            main_group_id);
      });
}

int GetSOSSubGroups1(int type_id, const char* language, const char* country, int narrow,
                     int search_qualifier_id, int any_type, char* buffer, int* length) {
  return Call("GetSOSSubGroups1(%d,%s,%s,%d,%d,%d)", type_id, language, country, narrow,
              search_qualifier_id, any_type)
      .Text(buffer, length, [&] {
        return ListAllManualSubGroups(
            Catalogue(type_id, language, Search(narrow, search_qualifier_id), any_type));
      });
}

int GetSOSItems(int type_id, int sub_group_id, const char* language, const char* country,
                int narrow, int search_qualifier_id, char* buffer, int* length) {
  return Call("GetSOSItems(%d,%d,%s,%s,%d,%d)", type_id, sub_group_id, language, country, narrow,
              search_qualifier_id)
      .Text(buffer, length, [&] {
        return ListManualItems(GetSOSItemsQuery(Scope(type_id, language), sub_group_id,
                                                Search(narrow, search_qualifier_id)));
      });
}

int GetSOSItems1(int type_id, const char* language, const char* country, int narrow,
                 int search_qualifier_id, char* buffer, int* length) {
  return Call("GetSOSItems1(%d,%s,%s,%d,%d)", type_id, language, country, narrow,
              search_qualifier_id)
      .Text(buffer, length, [&] {
        return ListPlacedManualItems(GetTmItemsQuery3(Scope(type_id, language), kSosManuals,
                                                      std::nullopt,
                                                      Search(narrow, search_qualifier_id)));
      });
}
