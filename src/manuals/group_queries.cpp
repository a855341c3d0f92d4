#include "manuals/group_queries.h"

#include "core/cipher.h"

namespace vexa {
namespace {

constexpr int kSosDomain = 8;

Sql MainGroupsWithItems() {
  return R"(TB_Topic_MainGR AS mg
        INNER JOIN TB_Topic_MainGRSubGR AS ms ON mg.MGID = ms.MGID
        INNER JOIN TB_Topic_SubGRItem AS i ON ms.SGRID = i.SGRID)"_sql;
}

}  // namespace

ManualCatalogue TechnicalCatalogue(const TmScope& scope) {
  return {MainGroupIsShown(kTechnicalManuals),
          AllOf({ItemHasManual(scope), OutsideWiringSubGroups()}), scope.language};
}

ManualCatalogue SosCatalogue(const TmScope& scope, std::optional<int> search_qualifier_id) {
  const Sql manuals =
      AllOf({ManualApplies(ManualBinding::kType, scope), ManualIsFoundUnder(search_qualifier_id)});
  return {MainGroupIsShown(kSosManuals), ItemHasManual(ManualBinding::kType, manuals),
          scope.language};
}

ManualCatalogue SosCatalogueOfAllTypes(std::string_view language) {
  return {MainGroupIsShown(kSosManuals), ItemHasManual(ManualBinding::kType, {}), language};
}

ManualCatalogue WiringCatalogue(const TmScope& scope, int cable_color_item_id) {
  return {MainGroupIsNotHidden(), AllOf({ItemIsNot(cable_color_item_id), ItemHasManual(scope)}),
          scope.language, IdSign::kNegated};
}

ManualCatalogue TechnicalWiringCatalogue(const TmScope& scope, int cable_color_item_id) {
  ManualCatalogue catalogue = WiringCatalogue(scope, cable_color_item_id);
  catalogue.items = AllOf({catalogue.items, InWiringSubGroup()});
  catalogue.sign = IdSign::kStored;
  return catalogue;
}

Sql GetTmMainGroupsQuery(const ManualCatalogue& catalogue) {
  return MakeQuery("GetTmMainGroupsQuery", R"(
      SELECT DISTINCT {id} AS MGID, txt.TextStr, img.ImageName, mg.SortNr
      FROM {groups}
        INNER JOIN TB_Topic_MainGR_TXT AS txt
          ON mg.MGTextID = txt.MGTextID AND txt.LangCode = {language}
        LEFT OUTER JOIN TB_Image AS img ON mg.ImageID = img.ImageID
      WHERE {main_groups} AND {items}
      ORDER BY mg.SortNr)",
                   SignedId("mg.MGID"_sql, catalogue.sign), MainGroupsWithItems(),
                   EncryptText(catalogue.language), catalogue.main_groups, catalogue.items);
}

Sql GetTmSubGroupsQuery(const ManualCatalogue& catalogue, std::optional<int> main_group_id) {
  return MakeQuery("GetTmSubGroupsQuery", R"(
      SELECT DISTINCT {main_id} AS MGID, ms.SortNr, {sub_id} AS SGRID, txt.TextStr, img.ImageName
      FROM TB_Topic_MainGRSubGR AS ms
        INNER JOIN TB_Topic_SubGR AS sg ON ms.SGRID = sg.SGRID
        INNER JOIN TB_Topic_SubGR_TXT AS txt
          ON sg.SGRTextID = txt.SGRTextID AND txt.LangCode = {language}
        LEFT OUTER JOIN TB_Image AS img ON sg.ImageID = img.ImageID
      WHERE {main_groups}
        AND EXISTS (SELECT 1 FROM TB_Topic_SubGRItem AS i WHERE i.SGRID = ms.SGRID AND {items})
      ORDER BY {main_id}, ms.SortNr)",
                   SignedId("ms.MGID"_sql, catalogue.sign),
                   SignedId("ms.SGRID"_sql, catalogue.sign), EncryptText(catalogue.language),
                   main_group_id ? Fragment("ms.MGID = {}", *main_group_id) : catalogue.main_groups,
                   catalogue.items);
}

Sql GetTmVehicleHasMaingroupQuery(const TmScope& scope, int main_group_id) {
  return MakeQuery("GetTmVehicleHasMaingroupQuery", R"(
      SELECT COUNT(DISTINCT mg.MGID) AS MG_EXIST
      FROM {groups}
      WHERE mg.MGID = {id} AND {shown} AND {has_manual})",
                   MainGroupsWithItems(), main_group_id, MainGroupIsShown(kTechnicalManuals),
                   ItemHasManual(scope));
}

Sql GetTmSearchQualifier(int type_id, std::string_view language) {
  return MakeQuery("GetTmSearchQualifier", R"(
      SELECT DISTINCT txt.QualID, txt.TextStr
      FROM {groups}
        INNER JOIN TB_TM_TypeManuals AS m ON i.ItemMpID = m.ItemMpID AND m.Type_ID = {type}
        INNER JOIN TB_SearchQualColID_QualID AS s ON m.QualColID = s.QualColID
        INNER JOIN TB_Search_QualID_TXT AS txt ON s.QualID = txt.QualID AND txt.LangCode = {language}
      WHERE mg.DomainID = {domain}
      ORDER BY txt.TextStr)",
                   MainGroupsWithItems(), type_id, EncryptText(language), kSosDomain);
}

}  // namespace vexa
