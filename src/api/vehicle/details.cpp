/*
 * Answers questions about vehicle types, their additional information and their components as text
 * rows. Each function hands its work to a Call as a lambda, which builds a statement, reads it
 * from g_VexaData and gives the text for the caller's buffer. Simple lists go through PlainRows.
 * The functions that describe types with two buffers collect their rows with ReadTypeDetails, may
 * append more details, and give up both texts through TextsOf. Country texts are turned into ids
 * inside the lambda, before the statements that need them are built.
 */
#include "vehicle/details.h"

#include "VexaLibs/vehicle_details.h"
#include "core/cipher.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/state.h"
#include "maintenance/adjustment_queries.h"
#include "platform/text.h"
#include "vehicle/classic_queries.h"
#include "vehicle/detail_queries.h"
#include "vehicle/filter_queries.h"

using namespace vexa;

namespace {

// The types come first and the details second, which is the order in which the callers list their
// buffers. The rows are taken by value because Take gives up their texts.
Answer TextsOf(TypeDetails rows) { return {rows.types.Take(), rows.details.Take()}; }

// Appends one detail for each listed adjustment item, behind the rows that the writer already
// holds. The type id comes from the scope, not from the row, so the statement need not select it.
void AddAdjustmentDetails(RowWriter& details, const AdScope& scope, std::span<const int> item_ids) {
  // With no ids the statement is neither built nor run. GetVtTypeDetailsInt relies on this, as it
  // passes no items.
  if (item_ids.empty()) return;
  for (const Row& row : g_VexaData.OpenSet(GetAdItemsQuery(scope, AdItems::kListed, 0, item_ids))) {
    // Columns 0 to 2 are stored encrypted, and column 3 is a plain number. The last two texts
    // become one: "12" and "mm" give "12 mm", and an empty last text still leaves the space.
    details.Add(scope.type_id, row.Int(3), DecryptText(row.View(0)),
                DecryptText(row.View(1)) + ' ' + DecryptText(row.View(2)), kAdjustmentDetail);
  }
}

}  // namespace

int GetVtTypeDetails(int type_id, const char* language, char* buffer, int* length) {
  return Call("GetVtTypeDetails(%d,%s)", type_id, language).Text(buffer, length, [&] {
    // Vehicles and components have separate statements, so a first one decides which applies. Only
    // the value 1 picks the component statement.
    const bool is_component = g_VexaData.GetIntValue(GetVtTypeDetailsQuery1(type_id)) == 1;
    return PlainRows(is_component ? GetVtTypeDetailsQuery3(type_id, language)
                                  : GetVtTypeDetailsQuery2(type_id, language));
  });
}

int GetVtTypeDetails2(const int* type_ids, int count, char* buffer, int* length) {
  const Array types{type_ids, count};
  return Call("GetVtTypeDetails2(%s)", types).Text(buffer, length, [&] {
    return PlainRows(GetVtTypeDetails2Query(types));
  });
}

// Finds the types by a national number, which GetNationalNumberFilter turns into the filter that
// ReadTypeDetails applies.
int GetVtTypeDetailsByNatVehID(const char* number, const char* language, const char* country,
                               char* types, int* types_length, char* details, int* details_length) {
  return Call("GetVtTypeDetailsByNatVehID(%s;%s;%s)", number, language, country)
      .Texts({{types, types_length}, {details, details_length}}, [&] {
        // Looked up once and used twice: the number's filter and the details must refer to the
        // same country.
        const int country_id = GetCountryId(country);
        return TextsOf(ReadTypeDetails(GetNationalNumberFilter(number, country_id, language),
                                       language, country_id, kValueDetail));
      });
}

int GetVtTypeDetails2Int(const int* type_ids, int count, const char* language, const char* country,
                         char* types, int* types_length, char* details, int* details_length) {
  const Array ids{type_ids, count};
  return Call("GetVtTypeDetails2Int(%s;%s;%s)", ids, language, country)
      .Texts({{types, types_length}, {details, details_length}}, [&] {
        // The filter starts with AND and uses the alias t, so it fits only behind a condition in a
        // statement that gives the type table that alias. The values go out as kUnmarkedValue,
        // where the functions for one type or number use kValueDetail.
        return TextsOf(ReadTypeDetails(Fragment("AND t.TypeID IN ({})", IdList(ids)), language,
                                       GetCountryId(country), kUnmarkedValue));
      });
}

// Puts up to three kinds of details into one writer: values, then components if with_components is
// not 0, then adjustments. The order of the calls is the order of the rows.
int GetVtTypeDetailsInt1(int type_id, const char* language, const char* country,
                         int with_components, const int* item_ids, int count, char* types,
                         int* types_length, char* details, int* details_length) {
  // A null pointer counts as an empty list whatever the count says: nullptr with 3 gives a length
  // of 0.
  const Array items{item_ids, item_ids != nullptr ? count : 0};
  return Call("GetVtTypeDetailsInt(%d;%s;%s;%d;%s;%d)", type_id, language, country, with_components,
              items)
      .Texts({{types, types_length}, {details, details_length}}, [&] {
        const int country_id = GetCountryId(country);
        TypeDetails rows = ReadTypeDetails(Fragment("AND t.TypeID = {}", type_id), language,
                                           country_id, kValueDetail);
        if (with_components != 0) AddComponentDetails(rows.details, type_id, language, country_id);
        AddAdjustmentDetails(rows.details, {type_id, language, country_id}, items);
        // TextsOf takes its rows by value, and they are not needed here any more, so they are
        // moved.
        return TextsOf(std::move(rows));
      });
}

int GetVtTypeDetailsInt(int type_id, const char* language, const char* country, char* types,
                        int* types_length, char* details, int* details_length) {
  return GetVtTypeDetailsInt1(type_id, language, country, 0, nullptr, 0, types, types_length,
                              details, details_length);
}

// Two statements fill the two buffers. They get the same type, country and vehicle number, so that
// components and details belong to the same selection; only the details depend on the language.
int GetCoTypeDetails(int type_id, const char* filters, int count, const char* language,
                     const char* country, char* components, int* components_length, char* details,
                     int* details_length) {
  const FilterList list{filters, count};
  return Call("GetCoTypeDetails(%d;%s;%s;%s)", type_id, language, country, list)
      .Texts({{components, components_length}, {details, details_length}}, [&] {
        const int country_id = GetCountryId(country);
        // The map is a temporary that ends with this statement, so the number is copied into a
        // string that lasts for both queries.
        const std::string vin(FindVin(BuildVehicleFilterMap(list)));
        return Answer(PlainRows(GetCoTypeDetailsQuery1(type_id, country_id, vin)),
                      PlainRows(GetCoTypeDetailsQuery2(type_id, country_id, vin, language)));
      });
}

int GetVtAddInfoKeys(const char* language, const char* country, int of_components, int class_id,
                     char* buffer, int* length) {
  return Call("GetVtAddInfoKeys(%s,%s,%d,%d)", language, country, of_components, class_id)
      .Text(buffer, length, [&] {
        RowWriter rows;
        for (const Row& row : g_VexaData.OpenSet(
                 GetVtAddInfoKeysQuery(language, GetCountryId(country), of_components, class_id))) {
          rows.Add(row.Int(0), row.View(1), row.Bool(2), row.Int(3), row.View(4) == "I",
                   row.View(4) == "F", row.Int(5), row.Int(6));
        }
        return rows.Take();
      });
}

int GetVtIntAddInfoTexts(int key_id, const char* language, char* buffer, int* length) {
  return Call("GetVtIntAddInfoTexts(%d,%s)", key_id, language).Text(buffer, length, [&] {
    return PlainRows(GetVtIntAddInfoTextsQuery(key_id, language));
  });
}

int GetVtVersions(const char* language, char* buffer, int* length) {
  return Call("GetVtVersions(%s)", language).Text(buffer, length, [&] {
    return PlainRows(GetVtVersionsQuery(language));
  });
}

int GetCoVersions(const char* language, char* buffer, int* length) {
  return Call("GetCoVersions", language).IgnoresHeldResult().Text(buffer, length, [&] {
    return PlainRows(GetCoVersionsQuery(language));
  });
}

int GetVtIntFuelTypes(const char* language, char* buffer, int* length) {
  return Call("GetVtIntFuelTypes(%s)", language).Text(buffer, length, [&] {
    return PlainRows(getVtIntFuelTypesQuery(language));
  });
}

int GetVtNumbers(int type_id, const char* language, char* buffer, int* length) {
  return Call("GetVtNumbers(%d,%s)", type_id, language).Text(buffer, length, [&] {
    // The comparison ignores case, so DE passes like de. Another language throws before the
    // database is asked.
    if (ToLower(language) != "de")
      throw CVexaException(VEXA_LANGUAGE_NOT_SUPPORTED, "KBA numbers are German");
    return PlainRows(GetVtNumbersQueryDe(type_id));
  });
}
