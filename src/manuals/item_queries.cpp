#include "manuals/item_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"

namespace vexa {
namespace {

using enum ManualBinding;

Sql JoinQualifierText(std::string_view language) {
  return Fragment(R"(
        INNER JOIN TB_Qual_Qual_TXT AS qual ON m.QualColID = qual.QualColID AND qual.LangCode = {})",
                  EncryptText(language));
}

// The texts `item` and `qual` of the manual `m`.
Sql JoinTexts(std::string_view language) {
  return JoinItemMpText({}, "item"_sql, language, "m.ItemMpID"_sql) + JoinQualifierText(language);
}

// The vehicle's manuals `m`, each in every place `i` that its item has in the topic tree.
Sql PlacedManuals(ManualBinding binding, const TmScope& scope) {
  return Fragment("TB_Topic_SubGRItem AS i INNER JOIN {} ON i.ItemMpID = m.ItemMpID AND {}",
                  ManualTable(binding), ManualApplies(binding, scope));
}

// An auto-type manual gives way to a type manual of its item and qualifier; with `same_manual`
// only to the same manual, which would give the same row again.
Sql ManualIsNotOverridden(int type_id, bool same_manual) {
  return Fragment(R"(NOT EXISTS (SELECT 1 FROM TB_TM_TypeManuals AS own
          WHERE own.Type_ID = {} AND own.ItemMpID = m.ItemMpID AND own.QualColID = m.QualColID
            {}))",
                  type_id, same_manual ? "AND own.ManualID = m.ManualID"_sql : Sql());
}

struct TreeSelection {
  Sql condition;
  IdSign sign = IdSign::kStored;
  bool by_item = false;     // Else two items that give the same row are listed once.
  bool both_kinds = false;  // Lists an auto-type manual beside a type manual of its qualifier.
};

Sql TreeManuals(ManualBinding binding, const TmScope& scope, const TreeSelection& selection) {
  const auto& [condition, sign, by_item, both_kinds] = selection;
  const bool is_auto_type = binding == kAutoType;
  const Sql not_overridden =
      is_auto_type ? ManualIsNotOverridden(scope.type_id, both_kinds) : Sql();
  return Fragment(R"(
      SELECT DISTINCT {sub_group} AS SGRID, i.SortNr AS SortNr, {manual} AS ManualID,
        item.TextStr AS ItemMpText, qual.TextStr AS QualText, m.QualColID AS QualColID,
        {is_auto_type} AS IsAutoType, {item} AS ItemMpID
      FROM {manuals} {texts}
        INNER JOIN TB_TM_Manual AS page ON m.ManualID = page.ManualID
        INNER JOIN TB_Topic_SubGR AS sg ON i.SGRID = sg.SGRID
        INNER JOIN TB_Topic_MainGRSubGR AS ms ON i.SGRID = ms.SGRID
      WHERE {condition})",
                  SignedId("i.SGRID"_sql, sign), SignedId("m.ManualID"_sql, sign), is_auto_type,
                  by_item ? "i.ItemMpID"_sql : "0"_sql, PlacedManuals(binding, scope),
                  JoinTexts(scope.language), AllOf({condition, not_overridden}));
}

Sql AllTreeManuals(const TmScope& scope, const TreeSelection& selection) {
  return TreeManuals(kType, scope, selection) + "UNION ALL"_sql +
         TreeManuals(kAutoType, scope, selection);
}

Sql JoinManufacturers() {
  return "LEFT OUTER JOIN TB_Topic_ItemMpManufacturer AS maker ON m.ItemMpID = maker.ItemMpID"_sql;
}

struct ItemSelection {
  Sql condition;
  IdSign sign = IdSign::kStored;
  bool by_manufacturer = false;
};

Sql ItemManuals(ManualBinding binding, const TmScope& scope, const ItemSelection& selection) {
  return MakeQuery("ItemManuals", R"(
      SELECT DISTINCT i.ItemMpID, m.QualColID, i.SortNr, item.TextStr AS ItemMpText,
        qual.TextStr AS QualText, {manual} AS ManualID, {manufacturer} AS ManufacturerID
      FROM {manuals} {texts} {manufacturers}
      WHERE {condition}
      ORDER BY i.ItemMpID, i.SortNr, m.QualColID)",
                   SignedId("m.ManualID"_sql, selection.sign),
                   selection.by_manufacturer ? "maker.ManufacturerID"_sql : "0"_sql,
                   PlacedManuals(binding, scope), JoinTexts(scope.language),
                   selection.by_manufacturer ? JoinManufacturers() : Sql(), selection.condition);
}

}  // namespace

Sql GetTmItemsQuery3(const TmScope& scope, ManualModule module, std::optional<int> sub_group_id,
                     std::optional<int> search_qualifier_id) {
  const Sql condition = AllOf({InSubGroup(sub_group_id), MainGroupIsShown(module),
                               OutsideWiringSubGroups(), ManualIsFoundUnder(search_qualifier_id)});
  return MakeQuery("GetTmItemsQuery3", "{} ORDER BY SGRID, SortNr, QualColID",
                   AllTreeManuals(scope, {condition}));
}

Sql GetWdItemsQuery(const TmScope& scope, int cable_color_item_id) {
  const TreeSelection selection{
      .condition = AllOf({ItemIsNot(cable_color_item_id), MainGroupIsNotHidden()}),
      .sign = IdSign::kNegated,
      .by_item = true,
      .both_kinds = true};
  return MakeQuery("GetWdItemsQuery", "{} ORDER BY SGRID, ItemMpID, IsAutoType, QualColID",
                   AllTreeManuals(scope, selection));
}

Sql GetSOSItemsQuery(const TmScope& scope, int sub_group_id,
                     std::optional<int> search_qualifier_id) {
  return ItemManuals(kType, scope,
                     {AllOf({InSubGroup(sub_group_id), OutsideWiringSubGroups(),
                             ManualIsFoundUnder(search_qualifier_id)})});
}

Sql GetTmItemsWithManufacturerQuery(ManualBinding binding, const TmScope& scope, int sub_group_id) {
  // An auto-type manual counts only for an item that has a manufacturer.
  const Sql has_manufacturer = binding == kAutoType ? "maker.ItemMpID IS NOT NULL"_sql : Sql();
  return ItemManuals(
      binding, scope,
      {.condition = AllOf({InSubGroup(sub_group_id), OutsideWiringSubGroups(), has_manufacturer}),
       .by_manufacturer = true});
}

Sql GetTmMdItemsQuery(ManualBinding binding, const TmScope& scope) {
  return ItemManuals(binding, scope, {"i.ItemMpID IN (SELECT ItemMpID FROM TB_MD_AssocItems)"_sql});
}

Sql GetTmItemsQuery1(const TmScope& scope, int sub_group_id, int cable_color_item_id) {
  return ItemManuals(
      kType, scope,
      {AllOf({InSubGroup(sub_group_id), ItemIsNot(cable_color_item_id)}), IdSign::kNegated});
}

Sql GetTmItemsQuery1Ex(const TmScope& scope, int sub_group_id, int cable_color_item_id) {
  return ItemManuals(
      kType, scope,
      {AllOf({InSubGroup(sub_group_id), ItemIsNot(cable_color_item_id), InWiringSubGroup()})});
}

Sql GetWdItemsQuery2(const TmScope& scope, int sub_group_id, int cable_color_item_id) {
  return ItemManuals(kAutoType, scope,
                     {AllOf({InSubGroup(sub_group_id), ItemIsNot(cable_color_item_id)})});
}

Sql GetTmItemsCountQuery(ManualBinding binding, const TmScope& scope,
                         std::optional<int> sub_group_id, const Sql& also) {
  return MakeQuery("GetTmItemsCountQuery", R"(
      SELECT COUNT(DISTINCT i.ItemMpID)
      FROM {}
      WHERE {}
        AND EXISTS (SELECT 1 FROM TB_Topic_ItemMp_TXT AS item WHERE item.ItemMpID = i.ItemMpID)
        AND EXISTS (SELECT 1 FROM TB_Qual_Qual_TXT AS qual WHERE qual.QualColID = m.QualColID))",
                   PlacedManuals(binding, scope),
                   AllOf({InSubGroup(sub_group_id), OutsideWiringSubGroups(), also}));
}

Sql GetTmManualsQuery(ManualBinding binding, const TmScope& scope, int item_id) {
  return MakeQuery("GetTmManualsQuery", R"(
      SELECT DISTINCT m.ManualID, m.QualColID, qual.TextStr AS QualText, item.TextStr AS ItemMpText
      FROM {manuals} {texts}
      WHERE m.ItemMpID = {item} AND {applies}
      ORDER BY m.QualColID)",
                   ManualTable(binding), JoinTexts(scope.language), item_id,
                   ManualApplies(binding, scope));
}

Sql GetTmManualsWithManufacturerQuery(ManualBinding binding, const TmScope& scope, int item_id) {
  // Only a type manual needs a place for its item outside the wiring sub groups.
  const bool placed = binding == kType;
  return MakeQuery("GetTmManualsWithManufacturerQuery", R"(
      SELECT DISTINCT m.ManualID, qual.TextStr AS QualText, maker.ManufacturerID
      FROM {manuals} {qualifier} {manufacturers}
      WHERE m.ItemMpID = {item} AND {condition})",
                   placed ? PlacedManuals(binding, scope) : ManualTable(binding),
                   JoinQualifierText(scope.language), JoinManufacturers(), item_id,
                   placed ? OutsideWiringSubGroups() : ManualApplies(binding, scope));
}

}  // namespace vexa
