// Statements about the tyre prices of the cost calculation.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// TyreID, application text, TyreSize, SpeedIndex, LoadIndex, Width, PresDepth, TyrePrice,
// Application: the tyres that have a price of no particular make.
Sql getTyresForSelect(int country_id, std::string_view language);

// On the cost-of-ownership database. TyreId, SeasonID, Selected, TyrePrice.
Sql GetCOO_Part_PriceQuery2(int calc_id);

}  // namespace vexa
