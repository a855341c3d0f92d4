#include "maintenance/bodies.h"

#include "VexaLibs/maintenance_times.h"
#include "core/frame.h"
#include "core/lookups.h"

using namespace vexa;

int GetMdBodiesInt(int type_id, const char* language, const char* country, char* buffer,
                   int* length) {
  return Call("GetMdBodies(%d,%s,%s)", type_id, language, country)
      .Ids(type_id)
      .Text(buffer, length, [&] { return ListMdBodies(type_id, language, GetCountryId(country)); });
}

int GetMdBodies(int type_id, const char* language, char* buffer, int* length) {
  return GetMdBodiesInt(type_id, language, kDefaultCountry, buffer, length);
}
