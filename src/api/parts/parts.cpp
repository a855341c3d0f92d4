/*
 * Looks up parts for an item, a vehicle type, a part number or a list of works, and also fill
 * amounts, generic articles and stock items, as text for the caller's buffer. The exports are
 * thin: they fix a signature and defaults, then pass through a shared helper or straight to Call.
 * Searches that depend on the parts-price database go through PricedText; the others run without
 * that check. Where a country is given, GetCountryId turns it into an id inside the callback.
 */
#include "VexaLibs/parts.h"

#include "core/frame.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "parts/part_lists.h"
#include "parts/part_queries.h"
#include "parts/part_search.h"

using namespace vexa;

namespace {

// Without a parts-price database nothing is found, which is no failure.
int PricedText(Call& call, char* buffer, int* length, FunctionRef<std::string()> compute) {
  // The flag is read inside the callback, when Text runs it. If it is unset, compute is not called
  // and the text is empty, so the caller sees an ordinary empty result.
  return call.Text(buffer, length, [&] { return g_PpdbConnectionSet ? compute() : ""; });
}

int PartsOfItem(const char* signature, int type_id, int item_id, int body_id, const char* language,
                const char* country, char* buffer, int* length) {
  // The Call needs a name because PricedText takes it by non-const reference, which a temporary
  // could not bind to.
  Call call(signature, type_id, item_id, body_id, language, country);
  return PricedText(call.Ids(type_id, body_id), buffer, length, [&] {
    return ListPartsOfItem({type_id, body_id, language, GetCountryId(country)}, item_id);
  });
}

// Serves both part number searches within a type; partial is passed on to GetInPartsList and is
// what separates them. The scope gets body 0, as these exports take no body id.
int PartsOfType(const char* signature, bool partial, int type_id, const char* part_nr,
                const char* language, const char* country, char* buffer, int* length) {
  Call call(signature, type_id, part_nr, language, country);
  return PricedText(call.Ids(type_id), buffer, length, [&] {
    return GetInPartsList({type_id, 0, language, GetCountryId(country)}, part_nr, partial);
  });
}

// The list parameter refers to a function with exactly the type of ListPartItems, so
// ListPartItemsEx fits only while both keep the same parameters and result.
int PartItemsOfWorks(const char* signature, decltype(ListPartItems)& list, int type_id, int body_id,
                     int reserved, Array<int> works, const char* language, const char* country,
                     char* buffer, int* length) {
  return Call(signature, type_id, body_id, reserved, works, language, country)
      .Ids(type_id, body_id, reserved)
      .Text(buffer, length, [&] {
        return list({type_id, body_id, language, GetCountryId(country)}, works);
      });
}

}  // namespace

int GetInPart(int type_id, int item_id, const char* language, const char* country, char* buffer,
              int* length) {
  // This export takes no body id and passes 0; GetInPart1 is the same lookup with the caller's
  // body id.
  return PartsOfItem("GetInPart(%d,%d,%s,%s)", type_id, item_id, 0, language, country, buffer,
                     length);
}

int GetInPart1(int type_id, int item_id, int body_id, const char* language, const char* country,
               char* buffer, int* length) {
  return PartsOfItem("GetInPart1(%d,%d,%d,%s,%s)", type_id, item_id, body_id, language, country,
                     buffer, length);
}

int GetInParts(const char* part_nr, const char* language, const char* country, char* buffer,
               int* length) {
  Call call("GetInParts(%s,%s,%s)", part_nr, language, country);
  return PricedText(call, buffer, length,
                    [&] { return ListPartsByNumber(part_nr, GetCountryId(country), language); });
}

int GetInParts1(int type_id, const char* part_nr, const char* language, const char* country,
                char* buffer, int* length) {
  return PartsOfType("GetInParts1(%d,%s,%s,%s)", false, type_id, part_nr, language, country, buffer,
                     length);
}

int GetInParts1Partial(int type_id, const char* part_nr, const char* language, const char* country,
                       char* buffer, int* length) {
  return PartsOfType("GetInParts1Partial(%d,%s,%s,%s)", true, type_id, part_nr, language, country,
                     buffer, length);
}

int GetInPartByOENr(const char* part_nr, int make_id, const char* country, const char* language,
                    char* buffer, int* length) {
  // Country comes before language here, the reverse of GetInParts. Both are plain C strings, so
  // swapped arguments would still compile.
  Call call("GetInPartByOENr(%s,%d,%s,%s)", part_nr, make_id, country, language);
  return PricedText(call, buffer, length, [&] {
    return ListOePrices({part_nr, make_id}, GetCountryId(country), language);
  });
}

int GetInPartList(int type_id, int body_id, int reserved, const int* work_ids, int count,
                  const char* language, const char* country, char* buffer, int* length) {
  return PartItemsOfWorks("GetInPartList(%d,%d,%d,%s,%d,%s,%s)", ListPartItems, type_id, body_id,
                          reserved, {work_ids, count}, language, country, buffer, length);
}

int GetInPartListEx(int type_id, int body_id, int reserved, const int* work_ids, int count,
                    const char* language, const char* country, char* buffer, int* length) {
  return PartItemsOfWorks("GetInPartListEx(%d,%d,%d,%s,%d,%s,%s)", ListPartItemsEx, type_id,
                          body_id, reserved, {work_ids, count}, language, country, buffer, length);
}

int GetInPartDetail(int type_id, int body_id, int reserved, int item_id, int reserved2,
                    int set_qualifier_id, int fill_qualifier_id, const char* country,
                    const char* language, char* buffer, int* length) {
  // Both reserved values go to Call, and the first one also to Ids, but neither is passed to
  // DescribePart.
  return Call("GetInPartDetail(%d,%d,%d,%d,%d,%d,%d,%s,%s)", type_id, body_id, reserved, item_id,
              reserved2, set_qualifier_id, fill_qualifier_id, country, language)
      .Ids(type_id, body_id, reserved)
      .Text(buffer, length, [&] {
        return DescribePart({type_id, body_id, language, GetCountryId(country)}, item_id,
                            set_qualifier_id, fill_qualifier_id);
      });
}

int GetInPartAmountList(int type_id, const int* item_ids, int count, const char* language,
                        const char* country, char* buffer, int* length) {
  // Ids and count travel as one Array, which serves both as a Call argument and as the input of
  // ListFillAmounts. GetInPartAmountExInt and GetInPartAmountEx end up here too, so they share
  // this signature text.
  const Array items{item_ids, count};
  return Call("GetInPartAmountEx(%d,%s,%d,%s,%s)", type_id, items, language, country)
      .Ids(type_id)
      .Text(buffer, length, [&] {
        return ListFillAmounts({type_id, 0, language, GetCountryId(country)}, items);
      });
}

int GetInPartAmountExInt(int type_id, int item_id, const char* language, const char* country,
                         char* buffer, int* length) {
  // Treats the single id as a list of one. The pointer refers to the by-value parameter, which
  // lives only until this function returns, so nothing further down may keep it.
  return GetInPartAmountList(type_id, &item_id, 1, language, country, buffer, length);
}

int GetInPartAmountEx(int type_id, int item_id, const char* language, char* buffer, int* length) {
  // Fixes the country to kDefaultCountry; a caller who needs another one uses
  // GetInPartAmountExInt.
  return GetInPartAmountExInt(type_id, item_id, language, kDefaultCountry, buffer, length);
}

// Yields 0 whatever the first argument is. The callback reads no data, so the call can do without
// initialisation and a connection.
int GetInPartAmount(int /*unused*/, int* amount) {
  return Call("GetInPartAmount").WithoutInitialisation().WithoutConnection().Number(amount, [] {
    return 0;
  });
}

int GetInGenArtList(int work_id, char* buffer, int* length) {
  // Takes a work id, while GetInGenArtListEx takes an item id; both are ints, so a mix-up would
  // still compile.
  return Call("GetInGenArtList(%d)", work_id).Text(buffer, length, [&] {
    return ListGenericArticlesOfWork(work_id);
  });
}

int GetInGenArtListEx(int item_id, char* buffer, int* length) {
  return Call("GetInGenArtListEx(%d)", item_id).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetInGenArtListExQuery(item_id)));
  });
}

int GetInStockItems(const char* language, char* buffer, int* length) {
  return Call("GetInStockItems(%s)", language).Text(buffer, length, [&] {
    return FormatRecordsetAll(g_VexaData.OpenSet(GetInStockItemsQuery(language)));
  });
}
