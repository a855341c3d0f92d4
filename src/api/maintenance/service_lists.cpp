#include "maintenance/service_lists.h"

#include "VexaLibs/maintenance_lists.h"
#include "labourtime/navigation.h"

using namespace vexa;

int GetMdServiceListInt(int type_id, int body_id, const char* language, const char* country,
                        char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdServiceList(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return ListServices(WorksOf(request));
  });
}

int GetMdServiceList(int type_id, int body_id, const char* language, char* buffer, int* length) {
  return GetMdServiceListInt(type_id, body_id, language, kDefaultCountry, buffer, length);
}

int GetMdServiceList2Int(int type_id, int body_id, const char* text, int kind, const char* language,
                         const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdServiceList2(%d,%d,%s,%d,%s,%s)", request, text, kind)
      .Text(buffer, length, [&] { return ListServices(SearchedWorks(request, text, kind)); });
}

int GetMdServiceList2(int type_id, int body_id, const char* text, int kind, const char* language,
                      char* buffer, int* length) {
  return GetMdServiceList2Int(type_id, body_id, text, kind, language, kDefaultCountry, buffer,
                              length);
}

int GetMdAddonListInt(int type_id, int body_id, const char* language, const char* country,
                      char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdAddonList(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return ListAddOns(WorksOf(request), ValueList::kSpaced);
  });
}

int GetMdAddonList(int type_id, int body_id, const char* language, char* buffer, int* length) {
  return GetMdAddonListInt(type_id, body_id, language, kDefaultCountry, buffer, length);
}

int GetMdAddonList2Int(int type_id, int body_id, const char* text, int kind, const char* language,
                       const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdAddonList2(%d,%d,%s,%d,%s,%s)", request, text, kind)
      .Text(buffer, length,
            [&] { return ListAddOns(SearchedWorks(request, text, kind), ValueList::kCompact); });
}

int GetMdAddonList2(int type_id, int body_id, const char* text, int kind, const char* language,
                    char* buffer, int* length) {
  return GetMdAddonList2Int(type_id, body_id, text, kind, language, kDefaultCountry, buffer,
                            length);
}
