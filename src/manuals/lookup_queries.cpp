#include "manuals/lookup_queries.h"

#include "core/cipher.h"
#include "vehicle/tree_fragments.h"

namespace vexa {

Sql GetTmItemsExQuery(int work_id) {
  return MakeQuery("GetTmItemsExQuery", R"(
      SELECT link.TmItemMpID, lt.TypeID
      FROM TB_LT_LT AS lt
        INNER JOIN TB_Topic_ItemLT_ItemTM AS link
          ON lt.KorID = link.KorID AND lt.ItemMpID = link.LtItemMpID
      WHERE lt.WorkID = {})",
                   work_id);
}

Sql GetTmCheckManual(int type_id, int item_id, int country_id, std::string_view language) {
  return MakeQuery("GetTmCheckManual", R"(
      SELECT COUNT(*)
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID {build} {build_text} {fuel}
        INNER JOIN TB_TM_FuelTypeID AS fuel ON {fuel_text_id} = fuel.FuelKeyValueTextID
      WHERE t.TypeID = {type}
        AND BuildInt.TypeID IS NOT NULL AND BuildText.TextID IS NOT NULL
        AND FuelInt.TypeID IS NOT NULL
        AND (EXISTS (SELECT 1 FROM TB_TM_TypeManuals AS m
            WHERE m.Type_ID = {type} AND m.ItemMpID = {item})
          OR EXISTS (SELECT 1 FROM TB_TM_AutoTypeManuals AS m
            WHERE m.ItemMpID = {item} AND m.Class_ID = r.ClassID
              AND m.Build_From <= BuildText.IntValue AND m.FuelTypeID IN (0, fuel.FuelTypeID))))",
                   JoinAddInfo("Build"_sql, "t.TypeID"_sql, kBuildFromKey, country_id),
                   JoinAddInfoText("Build"_sql, language),
                   JoinAddInfo("Fuel"_sql, "t.TypeID"_sql, kFuelKey, country_id),
                   AddInfoTextId("Fuel"_sql), type_id, item_id);
}

Sql GetTmHotGenArtQuery(std::string_view picture, int hotspot_id) {
  return MakeQuery("GetTmHotGenArtQuery", R"(
      SELECT GenArtNr, GenKritNr, GenKritValue
      FROM TB_TM_HotspotGenArt
      WHERE Picture = {} AND HotspotID = {})",
                   EncryptTextToString(picture), hotspot_id);
}

Sql GetItemManufacturersQuery() {
  return MakeQuery("GetItemManufacturersQuery",
                   "SELECT ManufacturerID, ManufacturerName FROM TB_Topic_Manufacturer");
}

Sql GetTmAvailableLanguagesForManualQuery(int manual_id) {
  return MakeQuery("GetTmAvailableLanguagesForManualQuery",
                   "SELECT LangCode FROM TB_TM_ManualLanguages WHERE ManualID = {}", manual_id);
}

Sql GetTmWiringDiagramQuery(int type_id) {
  return MakeQuery("GetTmWiringDiagramQuery", R"(
      SELECT DISTINCT WiringSchemeID, MakeName, RangeName, TypeName, MCode
      FROM TB_TreeTypeWiringScheme
      WHERE TypeID = {})",
                   type_id);
}

}  // namespace vexa
