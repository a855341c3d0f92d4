/*
 * Builds the statements that list a country's priced tyres and a calculation's saved ones. Rows
 * are read by column position, so a change to a select list must be matched where they are read.
 */
#include "coo/calculation/tyre_cost_queries.h"

#include "core/cipher.h"

namespace vexa {

Sql getTyresForSelect(int country_id, std::string_view language) {
  // The inner joins drop a tyre that lacks a price for make 0 in the country or an application
  // text in the language.
  return MakeQuery("getTyresForSelect", R"(
      SELECT DISTINCT t.TyreID, app.TextStr, t.TyreSize, t.SpeedIndex, t.LoadIndex, t.Width,
        t.PresDepth, p.TyrePrice, t.Application
      FROM TB_Tyre_Tyre AS t
        INNER JOIN TB_Tyre_Price AS p ON t.TyreID = p.TyreID AND p.TyreMakeID = 0 AND p.CountryID = {}
        INNER JOIN TB_Tyre_Tyre_TXT AS app ON t.Application = app.TextID AND app.LangCode = {}
      WHERE t.Width IS NOT NULL AND t.PresDepth IS NOT NULL
      ORDER BY t.TyreID)",
                   country_id, EncryptText(language));
}

Sql GetCOO_Part_PriceQuery2(int calc_id) {
  return MakeQuery("GetCOO_Part_PriceQuery2", R"(
      SELECT TyreId, SeasonID, Selected, TyrePrice FROM TB_COO_Calc_TyrePrices WHERE CalcID = {})",
                   calc_id);
}

}  // namespace vexa
