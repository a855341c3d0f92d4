#include "manuals/drawing_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"

namespace vexa {
namespace {

// Joins the text of a level as `{level}Text`.
Sql JoinTreeText(const Sql& level) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_WiringScheme_ModelTree_TXT AS {level}Text
          ON {level}Text.TextID = mt.{level}TextID AND {level}Text.LangCode = mt.LangCode)",
                  level);
}

}  // namespace

Sql GetWdCableColorItemMpId() {
  return MakeQuery("GetWdCableColorItemMpId", R"(
      SELECT DISTINCT ParameterValue FROM TB_Application_Parameter
      WHERE Parameter = 'CableColorItemMpID')");
}

Sql GetToolTipItemsQuery(int image_id) {
  return MakeQuery("GetToolTipItemsQuery",
                   "SELECT DISTINCT ToolTipItemMpID FROM TB_Image_LinkContent WHERE ImageID = {}",
                   image_id);
}

Sql BuildTooltipLinkQuery(int image_id, int type_id, std::string_view language,
                          bool constant_type) {
  return MakeQuery("BuildTooltipLinkQuery", R"(
      SELECT DISTINCT l.ToolTipItemMpID, tm.ItemMpID AS ID, {link_type} AS LinkType, it.TextStr
      FROM TB_Image_LinkContent AS l {item_text}
        LEFT OUTER JOIN TB_TM_TypeManuals AS tm
          ON tm.ItemMpID = l.LinkedItemMpID AND tm.Type_ID = {type}
      WHERE l.ImageID = {image})",
                   constant_type ? "0"_sql : "l.LinkType"_sql,
                   JoinItemMpText(GetDatabasePrefix(Source::kWiring), "it"_sql, language,
                                  "l.ToolTipItemMpID"_sql),
                   type_id, image_id);
}

Sql GetTmWiringModelTree(int scheme_id, std::string_view language) {
  Sql texts;
  for (const Sql& level : {"Root"_sql, "Sys"_sql, "Sub"_sql, "Option"_sql, "Page"_sql})
    texts += JoinTreeText(level);
  return MakeQuery("GetTmWiringModelTree", R"(
      SELECT RootText.Text, mt.YearText, SysText.Text, SubText.Text, OptionText.Text, PageText.Text,
        mt.FileName
      FROM TB_WiringScheme_ModelTree AS mt {texts}
      WHERE mt.WiringSchemeID = {scheme} AND mt.LangCode = {language}
      ORDER BY mt.SortNr)",
                   texts, scheme_id, EncryptText(language));
}

Sql GetTmWiringComponents(int scheme_id, std::string_view language) {
  return MakeQuery("GetTmWiringComponents", R"(
      SELECT c.FileName, c.Code, t.Text AS CodeText
      FROM TB_WiringScheme_Component AS c
        INNER JOIN TB_WiringScheme_Component_TXT AS t ON t.Code = c.Code AND t.LangCode = {}
      WHERE c.WiringSchemeID = {}
      ORDER BY c.FileName, c.SortNr)",
                   EncryptText(language), scheme_id);
}

}  // namespace vexa
