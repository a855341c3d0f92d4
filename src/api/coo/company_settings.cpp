/*
 * Reads, writes and deletes a company's own currency rates and item settings in the store.
 * Countries arrive as text and are turned into ids before they reach a query. Deleting comes in
 * two widths: by company alone, or narrowed by the further key fields.
 */
#include "VexaLibs/coo_store.h"
#include "coo/store/company_setting_queries.h"
#include "coo/store/store.h"
#include "core/cipher.h"
#include "core/frame.h"
#include "core/lookups.h"

using namespace vexa;

int Get_COO_Currency(int company_id, const char* language, char* buffer, int* length) {
  return Call("Get_COO_Currency(%d;%s)", company_id, language).Text(buffer, length, [&] {
    // Rows are built by hand because the second column is stored encrypted and has to be decrypted
    // before it is listed.
    return ListStore(Get_COO_Currency_Query(company_id, language),
                     [](RowWriter& rows, const Row& row) {
                       rows.Add(row.Text(0), DecryptText(row.View(1)), Fixed{row.Float(2), 5});
                     });
  });
}

int Set_COO_Currency(int company_id, const char* country, float rate) {
  return Call("Set_COO_Currency", country).Write([&] {
    // The country lookup runs inside the callback, so its errors are handled by the same frame as
    // those of the store.
    WriteStore(Set_COO_Currency_Query(company_id, GetCountryId(country), rate));
  });
}

int Del_COO_Currency(int company_id) {
  return Call("Del_COO_Currency").Write([&] { WriteStore(Del_COO_Currency_Query(company_id)); });
}

int Del_COO_Currency1(int company_id, const char* country) {
  return Call("Del_COO_Currency1", country).Write([&] {
    WriteStore(Del_COO_Currency1_Query(company_id, GetCountryId(country)));
  });
}

int Get_COO_LT_Items(int company_id, char* buffer, int* length) {
  return Call("Get_COO_Lt_Items(%d)", company_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Lt_Items_Query(company_id), {7 * kIntField, kDecimalField});
  });
}

int Set_COO_LT_Items(int company_id, int item_group_id, int make_id, int range_id, int type_id,
                     int km, int months, int deleted, float weighting) {
  // The five integers are filled by position, so their order has to match CompanyItemKey; the
  // compiler would not notice a swap.
  const CompanyItemKey key{company_id, item_group_id, make_id, range_id, type_id};
  return Call("Set_COO_LT_Items").Write([&] {
    // `deleted` is written as a value beside the limits and the weighting, so setting it does not
    // run either of the delete queries.
    WriteStore(Set_COO_Lt_Items_Query_Query(key, {km, months, deleted, weighting}));
  });
}

int Del_COO_LT_Items(int company_id) {
  return Call("Del_COO_LT_Items").Write([&] { WriteStore(Del_COO_Lt_Items_Query(company_id)); });
}

int Del_COO_LT_Items1(int company_id, int item_group_id, int make_id, int range_id, int type_id) {
  // Takes the same five fields as Set_COO_LT_Items, so an entry is addressed for deletion by the
  // values it was set with.
  const CompanyItemKey key{company_id, item_group_id, make_id, range_id, type_id};
  return Call("Del_COO_LT_Items1").Write([&] { WriteStore(Del_COO_Lt_Items1_Query(key)); });
}
