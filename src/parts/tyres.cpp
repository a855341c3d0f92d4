/*
 * Reads tyre rows from the database, deciphers their texts and writes them out as result texts.
 * Equipments take two steps: ReadTyreData turns rows into TyreDataItem values, which
 * FormatTyreData writes later. Details, the selection list and the catalogue go straight from the
 * row to a RowWriter, where Fields extends the current row and Add completes it. The readers use
 * column positions, so they depend on the column order of the statements in tyre_queries.
 */
#include "parts/tyres.h"

#include <algorithm>

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Marks an equipment whose rear tyre differs from the front one.
constexpr int kSeparateRearTyreMarker = 46089;

// "205/55 R16 91V" leaves "16 91V" behind the mark and gives "16". Without a blank the whole rest
// is taken. The result is a view into `size` and must not outlive it.
std::string_view RimDiameterText(std::string_view size) {
  const std::string_view rest = TrimLeft(AfterRadialMark(size));
  return rest.substr(0, rest.find(' '));
}

// "6.5", "205/55 R16" and "45" give "6.50 x 16 ET 45.0". An unknown width gives "*" even when the
// offset is known.
std::string RimText(std::string_view width, std::string_view size, std::string_view offset) {
  if (width.empty()) return "*";
  std::string text = Format("{:.2f} x {}", ToDouble(width), RimDiameterText(size));
  if (!offset.empty()) Append(text, " ET {:.1f}", ToDouble(offset));
  return text;
}

// `first` is the column where the tyre's block of six starts, so one function serves front and
// rear. Size and speed index are stored enciphered, the other columns are not. A load index of 0
// counts as unknown and is left out of the text: "205/55 R16 V" instead of "205/55 R16 91V".
Tyre ReadTyre(const Row& row, int first) {
  Tyre tyre;
  tyre.id = row.Int(first);
  tyre.size = DecryptText(row.View(first + 1));
  tyre.speed_index = DecryptText(row.View(first + 2));
  tyre.load_index = row.Int(first + 3);
  tyre.text = Format("{} {}{}", tyre.size, tyre.load_index != 0 ? IntToString(tyre.load_index) : "",
                     tyre.speed_index);
  tyre.rim_text = RimText(row.Text(first + 4), tyre.size, row.Text(first + 5));
  return tyre;
}

CTbTdTyreData ReadTyreData(const Sql& query) {
  CTbTdTyreData equipments;
  for (const Row& row : g_VexaData.OpenSet(query)) {
    TyreDataItem& item = equipments.emplace_back();
    item.front = ReadTyre(row, kDataFrontTyre);
    item.rear = row.Int(kDataRearTyre) != 0 ? ReadTyre(row, kDataRearTyre) : item.front;
    item.application = row.Int(kDataApplication);
    item.application_text = DecryptText(row.View(kDataApplicationText));
    item.fr_text = DecryptText(row.View(kDataAxleText));
  }
  return equipments;
}

// The rim's width, diameter and offset, then the five fields of the tyre.
void WriteTyreDetail(RowWriter& rows, const Row& row, int first) {
  rows.Fields(Fixed{row.Float(first + 1)}, row.Text(first + 6), Fixed{row.Float(first + 2)});
  // Column 6, the rim diameter, has already gone out with the rim. The second load and speed
  // indices, 9 and 10, are not written.
  for (const int column : {3, 4, 5, 7, 8}) rows.Fields(row.Text(first + column));
}

// The index and all faster ones; every index when the ranking does not know it.
std::vector<std::string> SpeedIndicesFrom(std::string_view index) {
  // With a ranking of "T,U,H,V,W", H gives H, V, W, while an empty or unknown index gives all
  // five. `indices` only points into `ranking`, which must therefore live until the return
  // statement has copied the strings.
  const std::string ranking = g_VexaData.GetSingleValue(GetSpeedIndexRankingQuery());
  const std::vector<std::string_view> indices = Split(ranking, ",");
  const auto first = std::ranges::find(indices, index);
  return {index.empty() || first == indices.end() ? indices.begin() : first, indices.end()};
}

}  // namespace

CTbTdTyreData ReadTyresOfTyreType(int tyre_type_id, std::string_view language) {
  return ReadTyreData(GetTdTyreDataQuery(tyre_type_id, language));
}

CTbTdTyreData ReadTyresOfVehicle(int type_id, std::string_view language) {
  return ReadTyreData(GetTdTyreDataQuery2(type_id, language));
}

CTbTdTyreTypes ReadTyreTypes(int type_id) {
  CTbTdTyreTypes types;
  for (const Row& row : g_VexaData.OpenSet(GetTdTyreTypesQuery1(type_id))) {
    std::string abe = DecryptText(row.View(0));
    // ABE and VSN are stored enciphered, so the test for an empty number has to follow the
    // deciphering.
    if (!abe.empty())
      types.push_back({row.Int(2), std::move(abe), row.Text(3), DecryptText(row.View(1))});
  }
  return types;
}

std::string_view AfterRadialMark(std::string_view size) {
  // Only the first capital R counts, so "205/55 ZR16" gives "16" as well.
  const size_t mark = size.find('R');
  return mark == std::string_view::npos ? size : size.substr(mark + 1);
}

std::string FormatTyreData(const CTbTdTyreData& equipments) {
  RowWriter rows;
  for (const TyreDataItem& item : equipments) {
    rows.Add(item.front.rim_text, item.front.text, item.rear.rim_text, item.rear.text,
             item.application_text, item.fr_text);
  }
  return rows.Take();
}

std::string FormatTyreDetails(const Sql& detail_query) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(detail_query)) {
    const bool separate_rear = row.Int(kDetailRearTyre) != 0;
    WriteTyreDetail(rows, row, kDetailFrontTyre);
    // Without a rear tyre the front columns are written again, so each row has the same number of
    // fields. The marker at the end tells such a row from one whose rear tyre is its own.
    WriteTyreDetail(rows, row, separate_rear ? kDetailRearTyre : kDetailFrontTyre);
    rows.Add(DecryptText(row.View(kDetailApplicationText)), DecryptText(row.View(kDetailAxleText)),
             row.Int(kDetailApplication), separate_rear ? kSeparateRearTyreMarker : 0);
  }
  return rows.Take();
}

// Only sizes of the form 205/55 R16 can be offered.
std::string FormatTyresForSelect(std::string_view language) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetTdTyresForSelectQuery(language))) {
    const std::string size = DecryptText(row.View(1));
    const size_t slash = size.find('/');
    const size_t mark = size.find('R');
    // A missing slash is npos, the largest size_t, so `slash > mark` rejects it too.
    if (mark == std::string::npos || slash > mark) continue;
    const int width = ToInt(size);
    const int aspect_ratio = ToInt(std::string_view(size).substr(slash + 1));
    const int rim_diameter = ToInt(RimDiameterText(size));
    // "205/55 R16" yields 205, 55 and 16. A 0 means that no number was found in that place.
    if (width == 0 || aspect_ratio == 0 || rim_diameter == 0) continue;
    rows.Add(DecryptText(row.View(0)), width, aspect_ratio, "R", rim_diameter, row.Int(3),
             DecryptText(row.View(2)), row.Int(4));
  }
  return rows.Take();
}

std::string FormatCatalogue(const CatalogueSearch& search) {
  // Both constants follow the column list of GetKbPricesForTyreQuesry. Column 0, the price, is
  // written as a decimal, and Runflat becomes 1 only if it is exactly 1, otherwise 0.
  constexpr int kRunflat = 14;
  constexpr int kColumns = 19;
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetKbPricesForTyreQuesry(search))) {
    rows.Fields(Fixed{row.Float(0)});
    for (int column = 1; column < kColumns; ++column)
      rows.Fields(column == kRunflat ? IntToString(row.Int(column) == 1) : row.Text(column));
    rows.Add();
  }
  return rows.Take();
}

CatalogueSearch MakeCatalogueSearch(std::string_view country, const TyreSize& size,
                                    std::string_view load_index, std::string_view speed_index,
                                    int application) {
  // "91 / 89" becomes 91.89, the form that the catalogue query gives the stored index. `size`
  // holds views, so the search must be used while the caller's texts still exist.
  return {GetCountryId(country), size,
          ToDouble(ReplaceAll(RemoveCharacters(load_index, " "), "/", ".")),
          SpeedIndicesFrom(speed_index), application};
}

}  // namespace vexa
