// The tyres that are approved for a vehicle, and the search in the tyre catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parts/tyre_queries.h"

namespace vexa {

// A tyre on its rim. The texts are deciphered.
struct Tyre {
  int id = 0;
  std::string size;  // "205/55 R16"
  int load_index = 0;
  std::string speed_index;
  std::string text;      // "205/55 R16 91V"
  std::string rim_text;  // "6.50 x 16 ET 45.0"
};

// An equipment. Without a rear tyre of its own, `rear` repeats `front`.
struct TyreDataItem {
  Tyre front;
  Tyre rear;
  int application = 0;  // The id of the application text, which tells the season.
  std::string application_text;
  std::string fr_text;  // On which axles the tyres go.
};

using CTbTdTyreData = std::vector<TyreDataItem>;

CTbTdTyreData ReadTyresOfTyreType(int tyre_type_id, std::string_view language);
CTbTdTyreData ReadTyresOfVehicle(int type_id, std::string_view language);

// A tyre type: one approval of a vehicle.
struct TyreTypeItem {
  int tyre_type_id;
  std::string abe, kba, vsn;
};

using CTbTdTyreTypes = std::vector<TyreTypeItem>;

// Those without an ABE number are left out.
CTbTdTyreTypes ReadTyreTypes(int type_id);

// What follows the first "R" of a size; the whole size when it has none.
std::string_view AfterRadialMark(std::string_view size);

// Result texts.
std::string FormatTyreData(const CTbTdTyreData& equipments);
std::string FormatTyreDetails(const Sql& detail_query);
std::string FormatTyresForSelect(std::string_view language);
std::string FormatCatalogue(const CatalogueSearch& search);

// The search for tyres of a size that carry at least that load at least that fast.
CatalogueSearch MakeCatalogueSearch(std::string_view country, const TyreSize& size,
                                    std::string_view load_index, std::string_view speed_index,
                                    int application);

}  // namespace vexa
