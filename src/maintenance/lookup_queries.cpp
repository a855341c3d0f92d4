/*
 * Builds the statements for manufacturer manuals, for a text within a service plan, and for the
 * items or works that match an article search. The manual statements share one join, and the
 * article statements take their condition from the caller.
 */
#include "maintenance/lookup_queries.h"

#include "core/sql_fragments.h"

namespace vexa {
namespace {

// Parameter values are texts. TRY_CAST turns one that is no number into null, which matches no
// manual, where a plain cast would make the statement fail.
Sql MakeInfoManuals(int type_id) {
  return Fragment(R"(TB_Application_Parameter AS p
        INNER JOIN TB_TM_TypeManuals AS tm ON p.Parameter = 'HerstInfoItemMpID'
          AND TRY_CAST(p.ParameterValue AS integer) = tm.ItemMpID AND tm.Type_ID = {})",
                  type_id);
}

}  // namespace

Sql GetMdMakeInfoIdQuery3(int type_id) {
  return MakeQuery("GetMdMakeInfoIdQuery3", "SELECT tm.ManualID FROM {} WHERE tm.QualColID = 0",
                   MakeInfoManuals(type_id));
}

Sql GetMdMakeInfoQuery(int type_id, std::string_view language) {
  return MakeQuery("GetMdMakeInfoQuery", "SELECT tm.ManualID, qt.TextStr FROM {} {}",
                   MakeInfoManuals(type_id),
                   JoinQualText({}, "qt"_sql, language, "tm.QualColID"_sql, /*with_zero=*/true));
}

// Since the filter admits a single TextID, the distinct count is 1 however often the plan repeats
// the text, and 0 when it lacks it.
Sql GetServciePlanHasTextID(int work_id, int text_id) {
  return MakeQuery("GetServciePlanHasTextID", R"(
      SELECT COUNT(DISTINCT t.TextID)
      FROM TB_MD_WorkAddOn AS a
        INNER JOIN TB_TM_Panels AS p ON a.ManualID = p.ManualID AND p.Panel = 1 AND p.Field = 1
        INNER JOIN TB_TM_BlockContent AS c ON p.BlockID = c.BlockID
        INNER JOIN TB_TM_Texts AS t ON c.ContentID = t.TmTextID
      WHERE a.WorkID = {} AND t.TextID = {})",
                   work_id, text_id);
}

// The step is spliced in as a condition and may refer to `g`; GetItemsForGenArtQuery therefore
// keeps the same alias.
Sql GetArticleItemsQuery(const Sql& step) {
  return MakeQuery("GetArticleItemsQuery", R"(
      SELECT DISTINCT g.ItemMpID FROM TB_ItemMpID_GenArt AS g WHERE {} ORDER BY g.ItemMpID)",
                   step);
}

Sql GetItemsForGenArtQuery(int type_id, const Sql& step) {
  return MakeQuery("GetItemsForGenArtQuery", R"(
      SELECT DISTINCT lt.ItemMpID, lt.KorID
      FROM TB_ItemMpID_GenArt AS g INNER JOIN TB_LT_LT AS lt ON g.ItemMpID = lt.ItemMpID
      WHERE lt.TypeID = {} AND {}
      ORDER BY lt.ItemMpID, lt.KorID)",
                   type_id, step);
}

}  // namespace vexa
