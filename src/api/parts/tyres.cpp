/*
 * Reads tyre data and tyre prices: the tyre types and tyres of a vehicle, tyre details, makes, and
 * catalogue prices by size. The exports wrap their query in Call and choose how the answer leaves:
 * Text for rows, Number for an integer, Run where the callback writes a double itself. Two list
 * exports have a partner that returns the count for the same arguments, so list and count have to
 * be changed together.
 */
#include "VexaLibs/tyres.h"

#include "core/frame.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "parts/tyres.h"

using namespace vexa;

int GetTdHasVehicleInt(int type_id, const char* country, int* has_data) {
  // The query yields a number and the comparison reduces it to a flag: 3 gives 1, 0 gives 0.
  return Call("GetTdHasVehicleInt", type_id, country).Number(has_data, [&] {
    return g_VexaData.GetIntValue(GetTdHasVehicleQuery(type_id, GetCountryId(country))) > 0;
  });
}

int GetTdHasVehicle(int type_id, int* has_data) {
  return GetTdHasVehicleInt(type_id, kDefaultCountry, has_data);
}

int GetTdTyreTypes(int type_id, char* buffer, int* length) {
  return Call("GetTdTyreTypes(%d)", type_id).Text(buffer, length, [&] {
    RowWriter rows;
    for (const TyreTypeItem& type : ReadTyreTypes(type_id))
      rows.Add(type.tyre_type_id, type.abe, type.kba, type.vsn);
    return rows.Take();
  });
}

int GetTdTyreData(int tyre_type_id, const char* language, char* buffer, int* length) {
  return Call("GetTdTyreData(%d,%s)", tyre_type_id, language).Text(buffer, length, [&] {
    // Shares FormatTyreData with GetTdTyresForVehicle, so a change to the row layout affects both;
    // they differ in how the tyres are found.
    return FormatTyreData(ReadTyresOfTyreType(tyre_type_id, language));
  });
}

int GetTdTyresForVehicle(int type_id, const char* language, char* buffer, int* length) {
  return Call("GetTdTyresForVehicle(%d,%s,)", type_id, language).Text(buffer, length, [&] {
    return FormatTyreData(ReadTyresOfVehicle(type_id, language));
  });
}

int GetTdTyreData1(int tyre_type_id, const char* language, char* buffer, int* length) {
  return Call("GetTdTyreData1(%d,%s)", tyre_type_id, language).Text(buffer, length, [&] {
    // FormatTyreDetails takes the query itself, not tyres already read. GetTdTyreDataSmallestTyre
    // uses it as well, so both queries have to deliver the columns it expects.
    return FormatTyreDetails(GetTdTyreDataQuery6(tyre_type_id, language));
  });
}

int GetTdTyreData1PageCount(int tyre_type_id, const char* language, int* count) {
  return Call("GetTdTyreData1PageCount", tyre_type_id, language).Number(count, [&] {
    // Belongs to GetTdTyreData1. The integer from the query is returned as it is, with no division
    // into pages here.
    return g_VexaData.GetIntValue(GetTdTyreDataQuery6Count(tyre_type_id, language));
  });
}

int GetTdTyreDataSmallestTyre(int tyre_type_id, int application, const char* language, char* buffer,
                              int* length) {
  return Call("GetTdTyreDataSmallestTyre(%d,%d,%s)", tyre_type_id, application, language)
      .Text(buffer, length, [&] {
        return FormatTyreDetails(
            GetTdTyreDataSmallestTyreQuery(tyre_type_id, application, language));
      });
}

int GetTdTyreData2(const char* language, char* buffer, int* length) {
  return Call("GetTdTyreData2(%s)", language).Text(buffer, length, [&] {
    return FormatTyresForSelect(language);
  });
}

int GetTyreMakes(char* buffer, int* length) {
  return Call("GetTyreMakes()").Text(buffer, length, [] {
    RowWriter rows;
    // Column 0 is read as an integer and column 1 as text, so BuildTyreMakesQuery has to keep that
    // column order.
    for (const Row& row : g_VexaData.OpenSet(BuildTyreMakesQuery()))
      rows.Add(row.Int(0), row.View(1));
    return rows.Take();
  });
}

int CheckKbPricesForCountry(const char* country, int* exists) {
  return Call("CheckKbPricesForCountry", country).Number(exists, [&] {
    // Unlike GetTdHasVehicleInt, this passes the number on without comparing it with 0, so exists
    // receives the query's own value.
    return g_VexaData.GetIntValue(CheckKbPricesForCountryQuery(GetCountryId(country)));
  });
}

int GetTyrePrice(const char* aspect_ratio, const char* ean, const char* load_index,
                 const char* profile, const char* rim_diameter, int runflat, int application,
                 const char* speed_index, const char* design, const char* construction,
                 const char* make, const char* width, const char* article_group,
                 const char* country, double* price) {
  // Run takes just the callback, which therefore stores the price itself. The lookup finishes
  // before *price is assigned; if it throws, the caller's value is left as it was.
  return Call("GetTyrePrice", aspect_ratio, ean, load_index, profile, rim_diameter, runflat,
              application, speed_index, design, construction, make, width, article_group, country,
              price)
      .Run([&] {
        // The parameters arrive in another order than the size needs: aspect ratio comes first,
        // width near the end. For a 205/55 R16 tyre the size is {"205", "55", "R", "16"}. Naming
        // the fields keeps the many C strings apart, since the compiler would not notice two
        // swapped values. The names have to follow the declaration order of CatalogueTyre.
        const CatalogueTyre tyre = {.size = {width, aspect_ratio, construction, rim_diameter},
                                    .load_index = load_index,
                                    .speed_index = speed_index,
                                    .make = make,
                                    .profile = profile,
                                    .design = design,
                                    .ean = ean,
                                    .article_group = article_group,
                                    .runflat = runflat,
                                    .application = application};
        *price = g_VexaData.GetDoubleValue(GetTyrePriceQuery(tyre, GetCountryId(country)));
      });
}

int GetTyreKbRricesForTyre(const char* country, const char* width, const char* aspect_ratio,
                           const char* construction, const char* rim_diameter,
                           const char* load_index, const char* speed_index, int application,
                           char* buffer, int* length) {
  return Call("GetTyreKbRricesForTyre(%s,%s,%s,%s,%s,%s,%s,%d)", country, width, aspect_ratio,
              construction, rim_diameter, load_index, speed_index, application)
      .Text(buffer, length, [&] {
        const TyreSize size = {width, aspect_ratio, construction, rim_diameter};
        return FormatCatalogue(
            MakeCatalogueSearch(country, size, load_index, speed_index, application));
      });
}

int GetTyreKbRricesForTyrePageCount(const char* country, const char* width,
                                    const char* aspect_ratio, const char* construction,
                                    const char* rim_diameter, const char* load_index,
                                    const char* speed_index, int application, int* count) {
  return Call("GetTyreKbRricesForTyrePageCount", country, width, aspect_ratio, construction,
              rim_diameter, load_index, speed_index, application)
      .Number(count, [&] {
        // Size and search are built exactly as in GetTyreKbRricesForTyre, so the count belongs to
        // the same search; a filter added to one has to be added to the other.
        const TyreSize size = {width, aspect_ratio, construction, rim_diameter};
        return g_VexaData.GetIntValue(GetKbPricesForTyreCountQuery(
            MakeCatalogueSearch(country, size, load_index, speed_index, application)));
      });
}
