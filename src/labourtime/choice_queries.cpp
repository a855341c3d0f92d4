#include "labourtime/choice_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "labourtime/fill_queries.h"
#include "labourtime/work_filter.h"

namespace vexa {
namespace {

// The join names the parameters itself: others hold numbers of other meanings, dates and lists.
Sql MaintenanceItems(const Sql& works) {
  return Fragment(R"(
      SELECT DISTINCT lt.ItemMpID, lt.KorID
      FROM ({}) AS lt
        INNER JOIN TB_Topic_SubGRItem AS i ON i.ItemMpID = lt.ItemMpID
        INNER JOIN TB_Application_Parameter AS p
          ON p.Parameter IN ('AdditionalSubGroup', 'ServiceSubGroup')
          AND i.SGRID = TRY_CAST(p.ParameterValue AS integer)
      WHERE p.Parameter = 'ServiceSubGroup' OR lt.AddMdWork = 1
      ORDER BY lt.ItemMpID, lt.KorID)",
                  works);
}

}  // namespace

Sql GetLtWorkList3Query(int sub_group_id, int type_id, int body_id, int country_id,
                        std::string_view language) {
  const WorkFilter filter{type_id, body_id, country_id, language};
  return MakeQuery("GetLtWorkList3Query", R"(
      SELECT DISTINCT lt.ItemMpID, lt.KorID
      FROM {repairs} {item_text}
        INNER JOIN TB_LT_Kor_TXT AS kt ON kt.KorID = lt.KorID AND kt.LangCode = {language}
      WHERE si.SGRID = {sub_group} AND {shown})",
                   ListedRepairs(filter), JoinItemMpText({}, "it"_sql, language, "lt.ItemMpID"_sql),
                   EncryptText(language), sub_group_id, OutsideMaintenance());
}

Sql GetLtWorkList3SpQuery(int sub_group_id, int type_id, int body_id, int country_id,
                          std::string_view language) {
  return MakeQuery("GetLtWorkList3SpQuery", R"(
      {}
      UNION
      SELECT sp.ItemMpID, sp.KorID FROM {} WHERE si.SGRID = {})",
                   GetLtWorkList3Query(sub_group_id, type_id, body_id, country_id, language),
                   ListedServicePositions(), sub_group_id);
}

Sql FillTbMdItemMpIdKorIdTmpQuery(int type_id, int country_id) {
  return MaintenanceItems(GetLtTable(type_id, country_id));
}

Sql GetMdLtItemsQuery(int type_id, int body_id, int country_id) {
  return MaintenanceItems(Fragment(R"(
      SELECT w.ItemMpID, w.KorID, w.AddMdWork
      FROM TB_LT_LT AS w
      WHERE w.TypeID = {type} AND w.BodyQualColID IN (0, {body}) AND w.CountryID IN (0, {country})
        AND NOT EXISTS (
          SELECT 1 FROM TB_LT_LTExcludeCountry AS ex
          WHERE ex.WorkID = w.WorkID AND ex.ExcludeCountryID = {country}))",
                                   type_id, body_id, country_id));
}

Sql GetCOOWearTearQualColsQuery(int type_id, int body_id, int item_id, int kor_id, int country_id) {
  return MakeQuery("GetCOOWearTearQualColsQuery", R"(
      SELECT DISTINCT QualColID
      FROM TB_COO_WearTear
      WHERE TypeID = {type} AND BodyQualColID = {body} AND ItemMpID = {item} AND KorID = {kor}
        AND CountryID IN (0, {country})
      ORDER BY QualColID)",
                   type_id, body_id, item_id, kor_id, country_id);
}

Sql GetCOOServiceQualColsQuery(int type_id, int body_id, int item_id, int kor_id,
                               int coo_qualifier_id, int country_id) {
  return MakeQuery("GetCOOServiceQualColsQuery", R"(
      SELECT DISTINCT s.QualColID
      FROM TB_COO_COOType AS t
        INNER JOIN TB_COO_COO AS c ON t.COOID = c.COOID
        INNER JOIN TB_COO_COOService AS cs ON c.COOID = cs.COOID
        INNER JOIN TB_COO_Service AS s ON cs.ServiceID = s.ServiceID
      WHERE t.TypeID = {type} AND s.BodyQualColID = {body} AND s.ItemMpID = {item}
        AND s.KorID = {kor} AND t.QualColID = {qualifier} AND s.CountryID IN (0, {country})
      ORDER BY s.QualColID)",
                   type_id, body_id, item_id, kor_id, coo_qualifier_id, country_id);
}

Sql GetLtTextQuery3(int type_id, int content_id, std::string_view country, int country_id,
                    std::string_view language) {
  return MakeQuery("GetLtTextQuery3", R"(
      SELECT DISTINCT f.Factor, lt.BodyQualColID, lt.ItemMpID, lt.KorID, qt.TextStr
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON r.RangeID = t.RangeID
        INNER JOIN TB_LT_LT AS lt ON lt.TypeID = t.TypeID
        INNER JOIN TB_TM_LtContent AS c ON c.ItemMpID = lt.ItemMpID AND c.KorID = lt.KorID
        LEFT OUTER JOIN TB_LT_CountryFactor AS f ON f.Make_ID = r.MakeID AND f.Country = {code}
        {body_text}
      WHERE t.TypeID = {type} AND c.ContentID = {content} AND lt.CountryID IN (0, {country})
      ORDER BY lt.BodyQualColID DESC)",
                   EncryptText(country),
                   JoinQualText({}, "qt"_sql, language, "lt.BodyQualColID"_sql, false), type_id,
                   content_id, country_id);
}

Sql GetWorkIdSortQuery(std::span<const int> work_ids) {
  // Id 0 keeps the input from being empty, and drops out again.
  Sql input = "SELECT 0 AS WorkID"_sql;
  for (const int id : work_ids) input += Fragment("UNION SELECT {}", id);
  return MakeQuery("GetWorkIdSortQuery", R"(
      SELECT w.WorkID, p.Parameter AS Sort, MIN(m.SortNr) AS MGSort, MIN(ms.SortNr) AS SGRSort,
        MIN(i.SortNr) AS ItemSort, MAX(w.IsQualifier) AS QualifierSort
      FROM (
          SELECT ids.WorkID, lt.ItemMpID,
            CASE WHEN EXISTS (
              SELECT 1 FROM TB_LT_LTExclusive AS e
              WHERE e.ItemMpID = lt.ItemMpID AND e.KorID = lt.KorID AND e.ItemIsExclQualifier = 1)
            THEN 1 ELSE 0 END AS IsQualifier
          FROM ({}) AS ids
            LEFT OUTER JOIN TB_LT_LT AS lt
              ON lt.WorkID = CASE WHEN ids.WorkID < 0 THEN ids.WorkID * -1 ELSE ids.WorkID END
        ) AS w
        LEFT OUTER JOIN TB_Topic_SubGRItem AS i ON i.ItemMpID = w.ItemMpID
        LEFT OUTER JOIN TB_Topic_MainGRSubGR AS ms ON ms.SGRID = i.SGRID
        LEFT OUTER JOIN TB_Topic_MainGR AS m ON m.MGID = ms.MGID
        LEFT OUTER JOIN TB_Application_Parameter AS p
          ON p.Parameter IN ('AdditionalSubGroup', 'ServiceSubGroup', 'WearPartGroup')
          AND i.SGRID = TRY_CAST(p.ParameterValue AS integer)
      WHERE (w.WorkID < 0 AND p.Parameter <> 'WearPartGroup')
        OR (w.WorkID > 0 AND p.Parameter IS NULL)
      GROUP BY w.WorkID, p.Parameter
      ORDER BY Sort DESC, QualifierSort, MGSort, SGRSort, ItemSort, w.WorkID)",
                   input);
}

}  // namespace vexa
