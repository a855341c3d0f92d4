/*
 * Runs the part and price queries on the parts-price database and packs their rows into result
 * text. Columns are read by position, so the indexes used here must follow the column order of the
 * queries. Item, body and qualifier texts are decrypted on the way, while part numbers pass
 * through as they are. Both searches by number share one formatter, and the search within a type
 * turns to the make's price list when it finds no part.
 */
#include "parts/part_search.h"

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "parts/part_queries.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

constexpr int kNotSoldTextId = 28;

RecordSet OpenPrices(const Sql& query) { return g_VexaData.OpenSet(query, Source::kPpdb); }

// A part that cannot be ordered has a star behind its number, or a remark if it has none.
std::string MarkedNumber(const std::string& part_nr, bool not_to_order, std::string_view language) {
  if (!not_to_order) return part_nr;
  return part_nr.empty() ? GetApplicationText(kNotSoldTextId, language) : part_nr + '*';
}

std::string VariantText(std::string_view body_cipher, std::string_view qualifier_cipher) {
  const std::string body = DecryptText(body_cipher);
  return (body.empty() ? body : body + ", ") + DecryptText(qualifier_cipher);
}

// The price of a set is shown for one piece of each member.
std::string FormatFoundParts(const RecordSet& parts, std::string_view language) {
  RowWriter rows;
  for (const Row& row : parts) {
    // A set with a quantity of 0 counts as one piece, which keeps the division below defined. A
    // set at 60.00 with a quantity of 4 shows 15.00.
    const int pieces = row.Bool(4) && row.Int(6) != 0 ? row.Int(6) : 1;
    rows.Add(0, row.Int(0), row.Int(3), DecryptText(row.View(7)),
             VariantText(row.View(8), row.View(9)),
             MarkedNumber(row.Text(2), row.Bool(1), language), Fixed{row.Double(5) / pieces});
  }
  return rows.Take();
}

}  // namespace

std::string ListPartsOfItem(const PartScope& scope, int item_id) {
  RowWriter rows;
  for (const Row& row : OpenPrices(GetInPartQuery(scope, item_id))) {
    rows.Add(row.Int(0), VariantText(row.View(4), row.View(5)),
             MarkedNumber(row.Text(2), row.Bool(1), scope.language), Fixed{row.Double(3)});
  }
  return rows.Take();
}

std::string ListPartsByNumber(std::string_view part_nr, int country_id, std::string_view language) {
  return FormatFoundParts(OpenPrices(GetInPartsQuery(part_nr, country_id, language)), language);
}

std::string GetInPartsList(const PartScope& scope, std::string_view part_nr, bool partial) {
  const int make_id = g_VexaData.GetIntValue(GetVtMakeIDByTypeID(scope.type_id));
  const PartNumberSearch search = {part_nr, make_id, partial};
  const RecordSet parts = OpenPrices(GetInPartsByNrQuery(scope, search));
  if (!parts.empty()) return FormatFoundParts(parts, scope.language);

  RowWriter rows;
  for (const Row& row :
       OpenPrices(GetInPartByOENrQuery(search, scope.country_id, scope.language))) {
    const std::string item_text = DecryptText(row.View(2));
    // A price list entry is no part, so its negated PartPriceID stands where FormatFoundParts puts
    // the item: entry 812 gives -812. Without an item text the part number is shown in its place.
    rows.Add(0, -row.Int(3), 0, item_text.empty() ? row.View(0) : item_text, "", row.View(0),
             Fixed{row.Double(1)});
  }
  return rows.Take();
}

std::string ListOePrices(const PartNumberSearch& search, int country_id,
                         std::string_view language) {
  RowWriter rows;
  for (const Row& row : OpenPrices(GetInPartByOENrQuery(search, country_id, language)))
    rows.Add(row.View(0), Fixed{row.Double(1)}, DecryptText(row.View(2)));
  return rows.Take();
}

}  // namespace vexa
