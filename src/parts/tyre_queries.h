// Statements about the tyres of a vehicle and about the tyre catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/sql.h"

namespace vexa {

// Type_TD.
Sql GetTdHasVehicleQuery(int type_id, int country_id);

// ABE, VSN, TTypeID, KBA number: the tyre types that carry the vehicle's KBA number.
Sql GetTdTyreTypesQuery1(int type_id);

// The equipments of a tyre type, or of all tyre types of a vehicle. A tyre takes six columns:
// TyreID, TyreSize, SpeedIndex, LoadIndex, Width, PresDepth.
enum TyreDataColumn {
  kDataFrontTyre = 0,
  kDataRearTyre = 6,
  kDataApplication = 12,
  kDataApplicationText,
  kDataAxleText,
};
Sql GetTdTyreDataQuery(int tyre_type_id, std::string_view language);
Sql GetTdTyreDataQuery2(int type_id, std::string_view language);

// Equipments with the single fields of their sizes. A tyre takes eleven columns: TyreID, Width,
// PresDepth, TyreWidth, AspectRatio, TyreConstruction, RimDiameter, LoadIndex, SpeedIndex,
// LoadIndex2, SpeedIndex2.
enum TyreDetailColumn {
  kDetailFrontTyre = 0,
  kDetailRearTyre = 11,
  kDetailApplication = 22,
  kDetailApplicationText,
  kDetailAxleText,
};
Sql GetTdTyreDataQuery6(int tyre_type_id, std::string_view language);
Sql GetTdTyreDataQuery6Count(int tyre_type_id, std::string_view language);
// The one with the smallest front tyre, among all tyre types of the same vehicle.
Sql GetTdTyreDataSmallestTyreQuery(int tyre_type_id, int application, std::string_view language);

// Application text, TyreSize, SpeedIndex, LoadIndex, Application.
Sql GetTdTyresForSelectQuery(std::string_view language);

// TyreMakeID, TyreMake.
Sql BuildTyreMakesQuery();

// TyreSize, PresDepth, Width, LoadIndex, SpeedIndex, application text, axle text, TyreID,
// Application, TyrePrice.
Sql GetTdTyreDataQuery5(int tyre_id, std::string_view language, int country_id);

// TyreID, TyrePrice: the front tyres of a vehicle, then its rear tyres.
Sql GetTdTyrePriceQuery(int type_id, int tyre_make_id, int country_id);

// ---- The catalogue ----

// The speed indices from the lowest to the highest, in one text with commas.
Sql GetSpeedIndexRankingQuery();

struct TyreSize {
  std::string_view width, aspect_ratio, construction, rim_diameter;
};

struct CatalogueSearch {
  int country_id;
  TyreSize size;
  double least_load_index;
  std::vector<std::string> speed_indices;  // At least one.
  int application;
};

// KbPrice, Articelgroup, TyreWidth, AspectRatio, TyreConstruction, RimDiameter, LoadIndex,
// LoadIndex2, SpeedIndex, TyreMake, TyreMakeID, TyreProfile, TyreDesign, TyreTube, Runflat, EAN,
// TyreMakeArticleNo, ProfileImageName, KbPriceID.
Sql GetKbPricesForTyreQuesry(const CatalogueSearch& search);
Sql GetKbPricesForTyreCountQuery(const CatalogueSearch& search);

struct CatalogueTyre {
  TyreSize size;
  std::string_view load_index, speed_index, make, profile, design, ean, article_group;
  int runflat;
  int application;
};

// KbPrice.
Sql GetTyrePriceQuery(const CatalogueTyre& tyre, int country_id);

// 1 when the country has a catalogue, else 0.
Sql CheckKbPricesForCountryQuery(int country_id);

}  // namespace vexa
