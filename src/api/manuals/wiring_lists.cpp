/*
 * Answers queries on wiring manuals as text: main groups, sub groups, items, manuals and the
 * wiring diagram of a vehicle type. Each export gives its signature and arguments to Call, then
 * hands Text a callback that produces the text for the caller's buffer and length. Apart from the
 * diagram, the callbacks turn type, language and country into one scope through ReadTmScope. Group
 * and item lists also need the cable colour item id, which they fetch inside the callback.
 */
#include "VexaLibs/manual_lists.h"
#include "core/frame.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "manuals/item_queries.h"
#include "manuals/lists.h"
#include "manuals/lookup_queries.h"
#include "manuals/wiring_page.h"
#include "platform/text.h"

using namespace vexa;

int GetWdMainGroups(int type_id, const char* language, const char* country, char* buffer,
                    int* length) {
  // Scope and cable colour item are looked up only when Text runs the callback. It captures the
  // parameters by reference, so it must not outlive this call.
  return Call("GetWdMainGroups(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListManualMainGroups(
        WiringCatalogue(ReadTmScope(type_id, language, country), GetCableColorItemId()),
        Source::kWiring);
  });
}

int GetWdSubGroups(int type_id, const char* language, const char* country, char* buffer,
                   int* length) {
  return Call("GetWdSubGroups(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListAllManualSubGroups(
        WiringCatalogue(ReadTmScope(type_id, language, country), GetCableColorItemId()),
        Source::kWiring);
  });
}

int GetWdSubGroups1(int type_id, int main_group_id, const char* language, const char* country,
                    char* buffer, int* length) {
  return Call("GetWdSubGroups1(%d,%d,%s,%s)", type_id, main_group_id, language, country)
      .Text(buffer, length, [&] {
        // The sign of the id picks the catalogue and AbsoluteId then drops it: -12 lists the sub
        // groups of 12 from WiringCatalogue, 12 those from TechnicalWiringCatalogue. Zero counts
        // as technical.
        const auto catalogue = main_group_id < 0 ? WiringCatalogue : TechnicalWiringCatalogue;
        return ListManualSubGroups(
            catalogue(ReadTmScope(type_id, language, country), GetCableColorItemId()),
            AbsoluteId(main_group_id), Source::kWiring);
      });
}

int GetWdItems(int type_id, const char* language, const char* country, char* buffer, int* length) {
  return Call("GetWdItems(%d,%s,%s)", type_id, language, country).Text(buffer, length, [&] {
    return ListPlacedManualItems(
        GetWdItemsQuery(ReadTmScope(type_id, language, country), GetCableColorItemId()),
        Source::kWiring);
  });
}

int GetWdItems1(int type_id, int sub_group_id, const char* language, const char* country,
                char* buffer, int* length) {
  return Call("GetWdItems1(%d,%d,%s,%s)", type_id, sub_group_id, language, country)
      .Text(buffer, length, [&] {
        // Unlike the main group id in GetWdSubGroups1, sub_group_id is passed on with its sign
        // intact.
        return ListWdItems(ReadTmScope(type_id, language, country), sub_group_id,
                           GetCableColorItemId());
      });
}

int GetWdManualsInt(int type_id, int item_id, const char* language, const char* country,
                    char* buffer, int* length) {
  return Call("GetWdManualsInt(%d,%d,%s,%s)", type_id, item_id, language, country)
      .Text(buffer, length,
            [&] { return ListWdManuals(ReadTmScope(type_id, language, country), item_id); });
}

int GetTmWiringDiagram(int type_id, char* buffer, int* length) {
  return Call("GetTmWiringDiagram(%d)", type_id).Text(buffer, length, [&] {
    return FormatRecordsetAll(
        g_VexaData.OpenSet(GetTmWiringDiagramQuery(type_id), Source::kWiring));
  });
}
