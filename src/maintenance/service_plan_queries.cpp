/*
 * Builds the statements that find the works of a service and the elements of a plan. JoinManuals,
 * which tells whether the vehicle has a manual on an item, serves both kinds. The two plan
 * statements share PlanStatement and differ only in the filter put in before its ORDER BY. Texts
 * and language codes are stored encrypted, so the language is encrypted before it is compared. The
 * readers take columns by position, which ties the SELECT lists to them.
 */
#include "maintenance/service_plan_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "maintenance/manual_content.h"

namespace vexa {
namespace {

// The manuals on an item: `own` those of the type, `kind` those for its class, age and fuel.
Sql JoinManuals(const ServiceVehicle& vehicle, const Sql& type_id, const Sql& item_id) {
  // Outer joins keep the rows without a manual; their `own` and `kind` columns are then null, and
  // callers test for that.
  return Fragment(R"(
        LEFT OUTER JOIN TB_TM_TypeManuals AS own ON {type} = own.Type_ID AND {item} = own.ItemMpID
        LEFT OUTER JOIN TB_TM_AutoTypeManuals AS kind ON {item} = kind.ItemMpID AND {applies})",
                  type_id, item_id, AutoTypeApplies("kind"_sql, vehicle.key));
}

// The elements `c` of the plan, and for a text element its row `tx`.
Sql PlanElements(int manual_id) {
  // The kind is tested in the join and not in a WHERE, so that the other elements stay in the
  // plan, and an element of another kind whose ContentID equals a text id gets no text.
  return Fragment(R"(TB_TM_Panels AS p
        INNER JOIN TB_TM_BlockContent AS c
          ON p.BlockID = c.BlockID AND p.ManualID = {} AND p.Panel = 1 AND p.Field = 1
        LEFT OUTER JOIN TB_TM_Texts AS tx ON c.ContentID = tx.TmTextID AND c.KindOfContentID = {})",
                  manual_id, kTextContent);
}

Sql PlanStatement(const ServiceVehicle& vehicle, int manual_id, const Sql& filter) {
  // Several manuals on one item would repeat an element, hence DISTINCT. OrderID has to be
  // selected because DISTINCT allows sorting only by selected columns, and it also keeps apart two
  // equal elements at different places.
  return MakeQuery("GetServiceManualQuery", R"(
      SELECT DISTINCT c.ContentID, c.KindOfContentID, c.KindOfLinkID, c.LinkID,
        RTRIM(c.PreText) AS PreText, c.FormatID, t.TextStr, own.ItemMpID AS OwnItemMpID,
        kind.ItemMpID AS KindItemMpID, c.OrderID
      FROM {elements}
        LEFT OUTER JOIN TB_TM_Texts_TXT AS t ON tx.TextID = t.TextID AND t.LangCode = {language}
        {manuals} {filter}
      ORDER BY c.OrderID)",
                   PlanElements(manual_id), EncryptText(vehicle.language),
                   JoinManuals(vehicle, Fragment("{}", vehicle.type_id), "c.LinkID"_sql), filter);
}

}  // namespace

Sql GetWorkAddOnManualQuery(int work_id) {
  return MakeQuery("GetWorkAddOnManualQuery",
                   "SELECT ManualID FROM TB_MD_WorkAddOn WHERE WorkID = {}", work_id);
}

Sql GetServiceManualMainData(const ServiceVehicle& vehicle, std::span<const int> work_ids) {
  // The joins multiply rows, so the counts are DISTINCT: 2 own manuals and 3 for the kind make 6
  // joined rows, but LinkExist is 5. The silent KorID is excluded in the join, which leaves its
  // work in the result with a null text. The sort puts missing amounts and grades last and linked
  // manuals first, because the reader keeps only the first row of each work.
  return MakeQuery(
      "GetServiceManualMainData", R"(
      SELECT lt.WorkID, addon.ManualID, amount.ItemMpID AS FillItemMpId,
        grade.ItemMpID AS SpecItemMpId, it.TextStr AS ItemMpText, kt.TextStr AS KorText,
        COUNT(DISTINCT amount.TypeValueID) AS AdFillExist,
        COUNT(DISTINCT grade.TypeValueID) AS AdSpecExist,
        COUNT(DISTINCT own.ManualID) + COUNT(DISTINCT kind.ManualID) AS LinkExist,
        tm.TmItemMpID, qt.TextStr AS QualColText
      FROM TB_LT_LT AS lt {item_text} {qualifier_text}
        LEFT OUTER JOIN TB_LT_Kor_TXT AS kt
          ON lt.KorID = kt.KorID AND lt.KorID <> {silent_kor} AND kt.LangCode = {language}
        LEFT OUTER JOIN TB_MD_WorkAddOn AS addon ON lt.WorkID = addon.WorkID
        LEFT OUTER JOIN TB_Topic_ItemLT_ItemADFill AS to_amount ON lt.ItemMpID = to_amount.LtItemMpID
        LEFT OUTER JOIN TB_Topic_ItemLT_ItemADSpec AS to_grade ON lt.ItemMpID = to_grade.LtItemMpID
        LEFT OUTER JOIN TB_AD_AD AS amount
          ON lt.TypeID = amount.TypeID AND to_amount.AdItemMpID = amount.ItemMpID
        LEFT OUTER JOIN TB_AD_AD AS grade
          ON lt.TypeID = grade.TypeID AND to_grade.AdItemMpID = grade.ItemMpID
        LEFT OUTER JOIN TB_Topic_ItemLT_ItemTM AS tm
          ON lt.ItemMpID = tm.LtItemMpID AND lt.KorID = tm.KorID
        {manuals}
      WHERE lt.WorkID IN ({works})
      GROUP BY addon.ManualID, lt.WorkID, lt.ItemMpID, qt.TextStr, amount.ItemMpID, grade.ItemMpID,
        it.TextStr, kt.TextStr, tm.TmItemMpID
      ORDER BY CASE WHEN amount.ItemMpID IS NULL THEN 1 ELSE 0 END, amount.ItemMpID,
        CASE WHEN grade.ItemMpID IS NULL THEN 1 ELSE 0 END, grade.ItemMpID, LinkExist DESC,
        tm.TmItemMpID, addon.ManualID)",
      JoinItemMpText({}, "it"_sql, vehicle.language, "lt.ItemMpID"_sql),
      JoinQualText({}, "qt"_sql, vehicle.language, "lt.QualColID"_sql, /*with_zero=*/false),
      kSilentKorId, EncryptText(vehicle.language),
      JoinManuals(vehicle, "lt.TypeID"_sql, "tm.TmItemMpID"_sql), SqlList(work_ids));
}

Sql GetServiceManualQuery4(const ServiceVehicle& vehicle, int manual_id) {
  return PlanStatement(vehicle, manual_id, {});
}

Sql GetServiceManualQuery5(const ServiceVehicle& vehicle, int manual_id, int text_id) {
  // `omitted` holds the places of the unwanted text. An element that pairs with one is dropped by
  // the IS NULL test. With the text at OrderID 7, a new line at 8 goes too, while a text at 8 or a
  // new line at 9 stays. The aliases inside the subquery are its own, so PlanElements can be used
  // in both places.
  return PlanStatement(vehicle, manual_id,
                       Fragment(R"(
        LEFT OUTER JOIN (SELECT c.OrderID FROM {elements} WHERE tx.TextID = {text}) AS omitted
          ON c.OrderID = omitted.OrderID
            OR (c.OrderID = omitted.OrderID + 1 AND c.KindOfContentID = {new_line})
      WHERE omitted.OrderID IS NULL)",
                                PlanElements(manual_id), text_id, kNewLineContent));
}

}  // namespace vexa
