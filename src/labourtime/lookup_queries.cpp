#include "labourtime/lookup_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "labourtime/fill_queries.h"
#include "labourtime/work_filter.h"

namespace vexa {

Sql GetLtBodiesQuery(int type_id, std::string_view language) {
  return MakeQuery("GetLtBodiesQuery", R"(
      SELECT DISTINCT lt.BodyQualColID, qt.TextStr
      FROM TB_LT_LT AS lt
        INNER JOIN TB_Qual_Qual_TXT AS qt ON lt.BodyQualColID = qt.QualColID AND qt.LangCode = {}
      WHERE lt.TypeID = {} AND lt.OnlyMaintenance = 0 AND lt.BodyQualColID <> 0
      ORDER BY lt.BodyQualColID)",
                   EncryptText(language), type_id);
}

Sql GetLtItemQuery(int work_id, int country_id, std::string_view language) {
  return MakeQuery("GetLtItemQuery", R"(
      SELECT lt.WorkID, lt.TypeID, lt.ItemMpID, lt.KorID, lt.BodyQualColID, it.TextStr AS ItemText,
        kt.TextStr AS KorText, qt.TextStr AS QualText, lt.WorkTime, pos.WorkPosText, f.Factor
      FROM TB_LT_LT AS lt
        INNER JOIN TB_TreeType AS t ON lt.TypeID = t.TypeID
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        {name} {qualifier}
        LEFT OUTER JOIN TB_LT_WorkPos AS pos ON lt.WorkPosID = pos.WorkPosID
        LEFT OUTER JOIN TB_LT_CountryFactor AS f ON r.MakeID = f.Make_ID AND f.CountryID = {country}
      WHERE lt.WorkID = {work})",
                   JoinWorkName("lt"_sql, language),
                   JoinQualText({}, "qt"_sql, language, "lt.QualColID"_sql, /*with_zero=*/false),
                   country_id, work_id);
}

Sql GetLtServicePositionsQuery(std::string_view language) {
  return MakeQuery("GetLtServicePositionsQuery", R"(
      SELECT sp.ItemMpID, sp.KorID, sp.QualColID, it.TextStr AS ItemText, kt.TextStr AS KorText,
        qt.TextStr AS QualText, part.QualColID AS PartQualColID, pt.TextStr AS PartQualText
      FROM TB_LT_ServicePosition AS sp
        LEFT OUTER JOIN TB_LT_ServicePositionPart AS part
          ON sp.ItemMpID = part.ItemMpID AND sp.KorID = {renew}
        {name} {qualifier} {part_qualifier})",
                   kPartItemKorId, JoinWorkName("sp"_sql, language),
                   JoinQualText({}, "qt"_sql, language, "sp.QualColID"_sql, /*with_zero=*/true),
                   JoinQualText({}, "pt"_sql, language, "part.QualColID"_sql, /*with_zero=*/true));
}

Sql Get_Ctrl_CheckedCOOGroupQualColIDQuery(int type_id, int qualifier_id, int schedule_id) {
  return MakeQuery("Get_Ctrl_CheckedCOOGroupQualColIDQuery", R"(
      SELECT QualColID FROM TB_COO_COOType WHERE TypeID = {type} AND QualColID = {qualifier}
      UNION
      SELECT t.QualColID
      FROM TB_COO_COOType AS t INNER JOIN TB_COO_COO AS c ON t.COOID = c.COOID
      WHERE t.TypeID = {type} AND c.COOID = {schedule}
        AND NOT EXISTS (
          SELECT 1 FROM TB_COO_COOType AS given
          WHERE given.TypeID = {type} AND given.QualColID = {qualifier}))",
                   type_id, qualifier_id, schedule_id);
}

}  // namespace vexa
