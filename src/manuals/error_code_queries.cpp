#include "manuals/error_code_queries.h"

#include "core/cipher.h"
#include "manuals/content.h"

namespace vexa {
namespace {

// The codes in the manuals of the table `a`.
Sql SelectCodes(const Sql& assignments, int sort) {
  return Fragment(R"(
      SELECT DISTINCT m.ManualID, e.MID, e.PID, e.FMI, e.EcTableID, m.ItemMpID, e.Row,
        {sort} AS Sort
      FROM {assignments} AS a
        INNER JOIN TB_TM_Manual AS m ON m.ManualID = a.ManualID
        INNER JOIN TB_TM_Panels AS p ON p.ManualID = m.ManualID
        INNER JOIN TB_TM_BlockContent AS c ON c.BlockID = p.BlockID AND c.KindOfContentID = {kind}
        INNER JOIN TB_TM_ErrorCodeTableContent AS e ON e.EcTableID = c.ContentID)",
                  sort, assignments, kErrorCodeTableContent);
}

}  // namespace

Sql GetTmErrorCodesQuery(int type_id, const AutoTypeKey& auto_type) {
  return MakeQuery("GetTmErrorCodesQuery", R"(
      {type_codes}
      WHERE a.Type_ID = {type}
      UNION ALL
      {auto_type_codes}
        LEFT OUTER JOIN TB_TM_TypeManuals AS own
          ON own.Type_ID = {type} AND own.ItemMpID = a.ItemMpID AND own.QualColID = a.QualColID
            AND own.ManualID = a.ManualID
      WHERE {applies} AND own.ManualID IS NULL
      ORDER BY Sort, ManualID, EcTableID, Row)",
                   SelectCodes("TB_TM_TypeManuals"_sql, 1), type_id,
                   SelectCodes("TB_TM_AutoTypeManuals"_sql, 2),
                   AutoTypeApplies("a"_sql, auto_type));
}

Sql GetTmErrorCodesLinkTextQuery(int manual_id, std::string_view language) {
  return MakeQuery("GetTmErrorCodesLinkTextQuery", R"(
      SELECT TOP 1 it.TextStr AS ItemText, qt.TextStr AS QualText
      FROM TB_TM_TypeManuals AS tm
        INNER JOIN TB_Topic_ItemMp_TXT AS it
          ON it.ItemMpID = tm.ItemMpID AND it.LangCode = {language}
        INNER JOIN TB_Qual_Qual_TXT AS qt
          ON qt.QualColID = tm.QualColID AND qt.LangCode = {language}
      WHERE tm.ManualID = {manual} AND it.TextStr IS NOT NULL AND qt.TextStr IS NOT NULL
      ORDER BY tm.ItemMpID, tm.QualColID)",
                   EncryptText(language), manual_id);
}

}  // namespace vexa
