/*
 * Builds the T-SQL text of statements on the topic tables and leaves running them to the caller.
 * The Get functions hand MakeQuery a name, a pattern and values in the order in which the
 * placeholders first appear; a name that appears twice takes one value. The Join functions give
 * pieces of a FROM clause that rely on aliases of the surrounding statement, so an alias must be
 * renamed in both places. Languages pass through EncryptText before they are compared with
 * LangCode.
 */
#include "core/topic_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"

namespace vexa {
namespace {

// Keeps the items `si` that belong to one of the vehicle classes.
Sql JoinItemClasses(std::span<const int> class_ids) {
  // No ids means no filter, and it avoids an empty IN (), which T-SQL rejects.
  if (class_ids.empty()) return {};
  // With the ids 3 and 7, an item listed under both matches twice, so the statements using this
  // join select DISTINCT.
  return Fragment(
      "INNER JOIN TB_LT_VT_ItemMpClasses AS c ON si.ItemMpID = c.ItemMpID AND c.ClassID IN ({})",
      IdList(class_ids));
}

// Keeps the sub groups `ms` that have such an item.
Sql JoinSubGroupClasses(std::span<const int> class_ids) {
  // Returning here, rather than leaving it to JoinItemClasses, keeps the sub groups without items,
  // which the join to TB_Topic_SubGRItem alone would drop.
  if (class_ids.empty()) return {};
  return "INNER JOIN TB_Topic_SubGRItem AS si ON ms.SGRID = si.SGRID"_sql +
         JoinItemClasses(class_ids);
}

// From the sub group `s` to its main group `m` and their texts `st` and `mt`.
Sql JoinGroupTexts(std::string_view language) {
  // All joins are inner, so a group without a text in the language yields no row, and a sub group
  // under two main groups yields two.
  return Fragment(R"(
        INNER JOIN TB_Topic_MainGRSubGR AS ms ON s.SGRID = ms.SGRID
        INNER JOIN TB_Topic_MainGR AS m ON ms.MGID = m.MGID
        INNER JOIN TB_Topic_SubGR_TXT AS st
          ON s.SGRTextID = st.SGRTextID AND st.LangCode = {language}
        INNER JOIN TB_Topic_MainGR_TXT AS mt
          ON m.MGTextID = mt.MGTextID AND mt.LangCode = {language})",
                  EncryptText(language));
}

// From the adjustment data `ad` to the text `t` of its values' unit, converted where one is named.
Sql JoinQuantityText(std::string_view language) {
  // The outer join keeps values whose unit has no row in TB_AD_ADQuantity. If QuantityID is 5 and
  // its ConvQuantityID is 8, the text of 8 is taken; if ConvQuantityID is NULL or the row is
  // absent, the text of 5 is.
  return Fragment(R"(
        INNER JOIN TB_AD_TypeValueCol AS tv ON ad.TypeValueID = tv.TypeValueID
        INNER JOIN TB_AD_ADValue AS v ON tv.ValueID = v.ValueID
        LEFT OUTER JOIN TB_AD_ADQuantity AS q ON v.QuantityID = q.QuantityID
        INNER JOIN TB_AD_ADQuantity_TXT AS t
          ON ISNULL(q.ConvQuantityID, v.QuantityID) = t.QuantityID AND t.LangCode = {})",
                  EncryptText(language));
}

}  // namespace

Sql GetMainGroupsQuery(int domain_id, std::string_view language, std::span<const int> class_ids) {
  return MakeQuery("GetMainGroups", R"(
      SELECT DISTINCT m.MGID, t.TextStr
      FROM TB_Topic_MainGR AS m
        INNER JOIN TB_Topic_MainGRSubGR AS ms ON m.DomainID = {domain} AND m.MGID = ms.MGID
        INNER JOIN TB_Topic_MainGR_TXT AS t ON m.MGTextID = t.MGTextID AND t.LangCode = {language}
        {classes}
      ORDER BY m.MGID)",
                   domain_id, EncryptText(language), JoinSubGroupClasses(class_ids));
}

// The alias ms must stay, since JoinSubGroupClasses reaches the items through ms.SGRID.
Sql GetSubGroupsQuery(int main_group_id, std::string_view language,
                      std::span<const int> class_ids) {
  return MakeQuery("GetSubGroups", R"(
      SELECT DISTINCT ms.MGID, s.SGRID, t.TextStr
      FROM TB_Topic_MainGRSubGR AS ms
        INNER JOIN TB_Topic_SubGR AS s ON ms.MGID = {main_group} AND ms.SGRID = s.SGRID
        INNER JOIN TB_Topic_SubGR_TXT AS t ON s.SGRTextID = t.SGRTextID AND t.LangCode = {language}
        {classes}
      ORDER BY s.SGRID)",
                   main_group_id, EncryptText(language), JoinSubGroupClasses(class_ids));
}

// Here si is already joined, so only JoinItemClasses fits; JoinSubGroupClasses would introduce
// that alias a second time. No rows come back unless the sub group lies under the given main
// group.
Sql GetItemsQuery(int main_group_id, int sub_group_id, std::span<const int> class_ids,
                  std::string_view language) {
  return MakeQuery("GetItems", R"(
      SELECT DISTINCT ms.MGID, si.SGRID, lt.ItemMpID, lt.KorID, item.TextStr, kor.TextStr
      FROM TB_Topic_MainGRSubGR AS ms
        INNER JOIN TB_Topic_SubGRItem AS si
          ON ms.MGID = {main_group} AND ms.SGRID = {sub_group} AND ms.SGRID = si.SGRID
        {classes}
        INNER JOIN TB_LT_LT AS lt ON si.ItemMpID = lt.ItemMpID
        INNER JOIN TB_Topic_ItemMp_TXT AS item
          ON lt.ItemMpID = item.ItemMpID AND item.LangCode = {language}
        INNER JOIN TB_LT_Kor_TXT AS kor ON lt.KorID = kor.KorID AND kor.LangCode = {language}
      ORDER BY lt.ItemMpID, lt.KorID)",
                   main_group_id, sub_group_id, JoinItemClasses(class_ids), EncryptText(language));
}

// An item has a row for each place in the tree: in a sub group under main groups 1 and 2 it gives
// two rows.
Sql GetTopicIDsQuery(int item_id) {
  return MakeQuery("GetTopicIDs", R"(
      SELECT ms.MGID, si.SGRID, si.ItemMpID
      FROM TB_Topic_MainGRSubGR AS ms
        INNER JOIN TB_Topic_SubGRItem AS si ON ms.SGRID = si.SGRID AND si.ItemMpID = {})",
                   item_id);
}

// TB_Topic_SubGR must be joined as s before the group texts, which start from that alias.
Sql GetTopicItemTextsQuery(int item_id, std::string_view language) {
  return MakeQuery("GetTopicItemTexts", R"(
      SELECT DISTINCT m.MGID, mt.TextStr, si.SGRID, st.TextStr, si.ItemMpID, item.TextStr
      FROM TB_Topic_SubGRItem AS si
        INNER JOIN TB_Topic_SubGR AS s ON si.SGRID = s.SGRID AND si.ItemMpID = {item}
        {group_texts}
        {item_text})",
                   item_id, JoinGroupTexts(language),
                   JoinItemMpText({}, "item"_sql, language, "si.ItemMpID"_sql));
}

Sql GetTopicSubGroupTextsQuery(int sub_group_id, std::string_view language) {
  return MakeQuery("GetTopicSubGroupTexts", R"(
      SELECT DISTINCT m.MGID, mt.TextStr, s.SGRID, st.TextStr
      FROM TB_Topic_SubGR AS s {group_texts}
      WHERE s.SGRID = {sub_group})",
                   JoinGroupTexts(language), sub_group_id);
}

// Texts have a key of their own, so the MGID first leads to the MGTextID.
Sql GetMainGroupTextQuery(int main_group_id, std::string_view language) {
  return MakeQuery("GetMainGroupText", R"(
      SELECT t.TextStr
      FROM TB_Topic_MainGR_TXT AS t INNER JOIN TB_Topic_MainGR AS m ON t.MGTextID = m.MGTextID
      WHERE m.MGID = {} AND t.LangCode = {})",
                   main_group_id, EncryptText(language));
}

Sql GetSubGroupTextQuery(int sub_group_id, std::string_view language) {
  return MakeQuery("GetSubGroupText", R"(
      SELECT t.TextStr
      FROM TB_Topic_SubGR_TXT AS t INNER JOIN TB_Topic_SubGR AS s ON t.SGRTextID = s.SGRTextID
      WHERE s.SGRID = {} AND t.LangCode = {})",
                   sub_group_id, EncryptText(language));
}

Sql GetItemMpKorTextQuery1(int item_id, std::string_view language) {
  return MakeQuery("GetItemMpKorTextQuery1",
                   "SELECT TextStr FROM TB_Topic_ItemMp_TXT WHERE ItemMpID = {} AND LangCode = {}",
                   item_id, EncryptText(language));
}

Sql GetItemMpKorTextQuery2(int kor_id, std::string_view language) {
  return MakeQuery("GetItemMpKorTextQuery2",
                   "SELECT TextStr FROM TB_LT_Kor_TXT WHERE KorID = {} AND LangCode = {}", kor_id,
                   EncryptText(language));
}

Sql GetQualifierTextQuery(int qualifier_id, std::string_view language) {
  return MakeQuery("GetQualifierText",
                   "SELECT TextStr FROM TB_Qual_Qual_TXT WHERE QualColID = {} AND LangCode = {}",
                   qualifier_id, EncryptText(language));
}

// A manual's title is the text of the item it points to. The join fills the first placeholder, so
// it precedes the id.
Sql GetManualTitleQuery(int manual_id, std::string_view language) {
  return MakeQuery("GetManualTitle",
                   "SELECT item.TextStr FROM TB_TM_Manual AS m {} WHERE m.ManualID = {}",
                   JoinItemMpText({}, "item"_sql, language, "m.ItemMpID"_sql), manual_id);
}

Sql GetAdQuantityTextQuery(int item_id, std::string_view language) {
  return MakeQuery("GetAdQuantityText",
                   "SELECT DISTINCT t.TextStr FROM TB_AD_AD AS ad {} WHERE ad.ItemMpID = {}",
                   JoinQuantityText(language), item_id);
}

// The id may stand on either side of the fill table; in both cases the unit comes from the data of
// the adjustment item.
Sql GetPartQuantityTextQuery(int item_id, std::string_view language) {
  return MakeQuery("GetPartQuantityText", R"(
      SELECT DISTINCT t.TextStr
      FROM TB_Topic_ItemLT_ItemADFill AS fill
        INNER JOIN TB_AD_AD AS ad ON fill.AdItemMpID = ad.ItemMpID
          AND (fill.AdItemMpID = {item} OR fill.LtItemMpID = {item})
        {quantity_text})",
                   item_id, JoinQuantityText(language));
}

// The aliases passed to the join must match those in the select list.
Sql GetWorkTextQuery(int work_id, std::string_view language) {
  return MakeQuery(
      "GetWorkText", R"(
      SELECT ItemText.TextStr AS Item, KorText.TextStr AS Kor
      FROM TB_LT_LT AS lt {texts}
      WHERE lt.WorkID = {work})",
      JoinItemMpAndKorText({}, "ItemText"_sql, "KorText"_sql, language, "lt.ItemMpID"_sql,
                           "lt.KorID"_sql, /*skip_silent_kor=*/true),
      work_id);
}

Sql GetManualQualifiersQuery(int manual_id, std::string_view language) {
  return MakeQuery("GetManualQualifiers", R"(
      SELECT m.Type_ID, t.TextStr
      FROM TB_TM_TypeManuals AS m INNER JOIN TB_Qual_Qual_TXT AS t ON m.QualColID = t.QualColID
      WHERE m.ManualID = {} AND t.LangCode = {})",
                   manual_id, EncryptText(language));
}

}  // namespace vexa
