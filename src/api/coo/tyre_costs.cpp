#include "coo/calculation/tyre_costs.h"

#include "VexaLibs/coo_tyres.h"
#include "core/frame.h"
#include "core/lookups.h"

using namespace vexa;

namespace {

TyreRequest RequestOfPackage(int type_id, const char* country, const char* language,
                             int ignore_stored, int calc_id, int package_id) {
  const int country_id = GetCountryId(country);
  const TyreSettings settings = ReadTyreSettings(package_id);
  return {type_id,         language, country_id, ignore_stored != 0, calc_id, settings.winter_share,
          settings.make_id};
}

}  // namespace

int Get_COO_TyresForSelect(const char* country, const char* language, char* buffer, int* length) {
  return Call("GetCOOTyresForSelect(%s;%s)", country, language).Text(buffer, length, [&] {
    return FormatCooTyresForSelect(GetCountryId(country), language);
  });
}

int Get_COO_TyresForType(int type_id, const char* country, const char* language, int ignore_stored,
                         int calc_id, int package_id, char* buffer, int* length) {
  return Call("GetCOOTyres(%d;%s;%s;%d;%d;%d)", type_id, country, language, ignore_stored, calc_id,
              package_id)
      .Text(buffer, length, [&] {
        return FormatCooTyreSets(
            RequestOfPackage(type_id, country, language, ignore_stored, calc_id, package_id));
      });
}

int Get_COO_TyrePart(int type_id, const char* country, const char* language, float front_factor,
                     float rear_factor, int ignore_stored, int calc_id, int package_id,
                     char* buffer, int* length) {
  return Call("GetCOOTyres(%d;%s;%s;%f;%f;%d;%d;%d))", type_id, country, language, front_factor,
              rear_factor, ignore_stored, calc_id, package_id)
      .Text(buffer, length, [&] {
        return FormatCooTyreCosts(
            RequestOfPackage(type_id, country, language, ignore_stored, calc_id, package_id),
            front_factor, rear_factor);
      });
}
