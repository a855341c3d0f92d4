#include "labourtime/fill_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"

namespace vexa {
namespace {

constexpr std::string_view kServicePositionMark = "**";

Sql WhereBody(const LtScope& scope) {
  return scope.body_id ? Fragment("WHERE lt.BodyQualColID IN (0, {})", *scope.body_id) : Sql();
}

// In these two, `lt` is a service position.
Sql ServicePositionWorkId() {
  return "(SELECT MAX(WorkID) FROM TB_LT_LT) + lt.ServicePositionID"_sql;
}

Sql WhereTypeLacksPosition(const LtScope& scope) {
  return Fragment(R"(
      WHERE NOT EXISTS (
        SELECT 1 FROM ({}) AS own
        WHERE own.ItemMpID = lt.ItemMpID AND own.KorID = lt.KorID
          AND own.QualColID = lt.QualColID))",
                  GetLtTable(scope.type_id, scope.country_id));
}

// A table that ties works to items and kinds of repair, with the flags to read from it as `r`.
struct Relation {
  Sql table;
  Sql flags;
};

Sql RelationQuery(const LtScope& scope, const Relation& of_works, const Relation& of_positions) {
  const Sql works =
      Fragment("FROM ({}) AS lt INNER JOIN {} AS r ON lt.WorkID = r.WorkID {}",
               GetLtTable(scope.type_id, scope.country_id), of_works.table, WhereBody(scope));
  if (!scope.service_positions) {
    return Fragment(R"(
        SELECT r.WorkID, r.ItemMpID, r.KorID, {} {}
        ORDER BY lt.ItemMpID, lt.KorID, lt.BodyQualColID, lt.QualColID, lt.WorkTime,
          r.ItemMpID, r.KorID)",
                    of_works.flags, works);
  }
  return Fragment(R"(
      SELECT r.WorkID, r.ItemMpID AS RelatedItem, r.KorID AS RelatedKor, {work_flags},
        lt.ItemMpID AS WorkItem, lt.KorID AS WorkKor, lt.QualColID, lt.WorkTime
      {works}
      UNION
      SELECT {work_id}, r.ItemMpID, r.KorID, {position_flags},
        lt.ItemMpID, lt.KorID, lt.QualColID, lt.WorkTime
      FROM TB_LT_ServicePosition AS lt
        INNER JOIN {table} AS r ON lt.ServicePositionID = r.ServicePositionID
      {where}
      ORDER BY WorkItem, WorkKor, QualColID, WorkTime, RelatedItem, RelatedKor)",
                  of_works.flags, works, ServicePositionWorkId(), of_positions.flags,
                  of_positions.table, WhereTypeLacksPosition(scope));
}

}  // namespace

Sql GetLtTable(int type_id, int country_id) {
  return Fragment(R"(
      SELECT w.WorkID, w.OnlyMaintenance, w.CountryID, w.TypeID, w.ItemMpID, w.KorID,
        w.BodyQualColID, w.QualColID, w.WorkTime, w.CompositeTime, w.AddMdWork,
        pos.WorkPosText AS WorkPos
      FROM TB_TreeType AS t
        INNER JOIN TB_LT_LT AS w ON t.TypeID = w.TypeID
        LEFT OUTER JOIN TB_LT_WorkPos AS pos ON w.WorkPosID = pos.WorkPosID
      WHERE t.TypeID = {type} AND w.CountryID IN (0, {country})
        AND NOT EXISTS (
          SELECT 1 FROM TB_LT_LT AS nat
          WHERE nat.TypeID = w.TypeID AND nat.ItemMpID = w.ItemMpID AND nat.KorID = w.KorID
            AND nat.CountryID = {country} AND nat.CountryID <> w.CountryID)
        AND NOT EXISTS (
          SELECT 1 FROM TB_LT_LTExcludeCountry AS ex
          WHERE ex.WorkID = w.WorkID AND ex.ExcludeCountryID = {country}))",
                  type_id, country_id);
}

Sql FillTbLtTmpQuery(const LtScope& scope) {
  const Sql texts =
      JoinItemMpAndKorText({}, "it"_sql, "kt"_sql, scope.language, "lt.ItemMpID"_sql,
                           "lt.KorID"_sql, scope.skip_silent_kor) +
      JoinQualText({}, "qt"_sql, scope.language, "lt.QualColID"_sql, scope.generic_qualifier_text);
  Sql positions;
  if (scope.service_positions) {
    positions = Fragment(R"(
        UNION
        SELECT {work_id}, 0, lt.ItemMpID, lt.KorID, 0, lt.QualColID, lt.WorkTime, lt.CompositeTime,
          0, {mark}, it.TextStr, kt.TextStr, qt.TextStr
        FROM TB_LT_ServicePosition AS lt {texts}
        {where})",
                         ServicePositionWorkId(), EncryptText(kServicePositionMark), texts,
                         WhereTypeLacksPosition(scope));
  }
  return MakeQuery("FillTbLtTmpQuery", R"(
      SELECT lt.WorkID AS WorkID, lt.OnlyMaintenance, lt.ItemMpID AS ItemMpID, lt.KorID AS KorID,
        lt.BodyQualColID AS BodyQualColID, lt.QualColID AS QualColID, lt.WorkTime AS WorkTime,
        lt.CompositeTime, lt.AddMdWork, lt.WorkPos, it.TextStr AS ItemMpText,
        kt.TextStr AS KorText, qt.TextStr AS QualText
      FROM ({works}) AS lt {texts}
      {where}
      {positions}
      ORDER BY ItemMpID, KorID, BodyQualColID, QualColID, WorkTime, WorkID)",
                   GetLtTable(scope.type_id, scope.country_id), texts, WhereBody(scope), positions);
}

Sql FillTbExclTmpQuery(const LtScope& scope) {
  return RelationQuery(scope,
                       {"TB_LT_LTExclusive"_sql, "r.ItemIsExclQualifier, r.EssentialPart"_sql},
                       {"TB_LT_ServicePositionExcl"_sql, "0, r.EssentialPart"_sql});
}

Sql FillTbInclTmpQuery(const LtScope& scope) {
  return RelationQuery(scope,
                       {"TB_LT_LTInclusive"_sql, "r.Visible, r.EssentialPart, r.MdSparePart"_sql},
                       {"TB_LT_ServicePositionIncl"_sql, "r.Visible, r.EssentialPart, 0"_sql});
}

Sql FillTBLtExcludePartItemQuery(int type_id, int country_id) {
  return MakeQuery("FillTBLtExcludePartItemQuery", R"(
      SELECT DISTINCT lt.ItemMpID
      FROM ({works}) AS lt
        INNER JOIN TB_LT_LTExcludePartItem AS p ON lt.ItemMpID = p.PartItemMpID
        INNER JOIN TB_LT_LTInclusive AS i ON lt.WorkID = i.WorkID AND i.ItemMpID = p.InclItemMpIDs
      WHERE lt.KorID = {part} AND i.KorID = {part} AND (i.EssentialPart = 1 OR i.MdSparePart = 1))",
                   GetLtTable(type_id, country_id), kPartItemKorId);
}

Sql GetExclQualItemsQuery(int type_id, int country_id) {
  return MakeQuery("GetExclQualItemsQuery", R"(
      SELECT DISTINCT e.ItemMpID
      FROM TB_LT_LT AS lt
        INNER JOIN TB_LT_LTExclusive AS e ON lt.WorkID = e.WorkID AND e.ItemIsExclQualifier = 1
      WHERE lt.TypeID = {} AND lt.CountryID IN (0, {}))",
                   type_id, country_id);
}

Sql FillDsLtCompTmpTbKindOfWorkTmpQuery() {
  return MakeQuery("FillDsLtCompTmpTbKindOfWorkTmpQuery",
                   "SELECT ItemMpID, KindOfWorkID FROM TB_Topic_ItemMp");
}

Sql FillLtExcludesWorksQuery(int type_id, int country_id) {
  return MakeQuery("FillLtExcludesWorksQuery", R"(
      SELECT lt.WorkID, lt.OnlyMaintenance, lt.ItemMpID, lt.KorID, lt.BodyQualColID
      FROM TB_LT_LT AS lt
        INNER JOIN TB_LT_LTExcludeCountry AS ex ON lt.WorkID = ex.WorkID
      WHERE lt.TypeID = {} AND ex.ExcludeCountryID = {})",
                   type_id, country_id);
}

Sql FillItemCntMapQuery(int type_id, int country_id) {
  return MakeQuery("FillItemCntMapQuery", R"(
      SELECT i.ItemMpID, COUNT(i.ItemMpID) AS Cnt
      FROM TB_Topic_SubGRItem AS i
        INNER JOIN TB_Application_Parameter AS p ON i.SGRID = TRY_CAST(p.ParameterValue AS integer)
        INNER JOIN TB_LT_LT AS lt ON lt.ItemMpID = i.ItemMpID
      WHERE p.Parameter = 'ServiceSubGroup' AND lt.TypeID = {} AND lt.CountryID IN (0, {})
      GROUP BY i.ItemMpID)",
                   type_id, country_id);
}

Sql GetTimeFactorQuery(int type_id, std::string_view country) {
  return MakeQuery("GetTimeFactorQuery", R"(
      SELECT f.Factor
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        INNER JOIN TB_LT_CountryFactor AS f ON r.MakeID = f.Make_ID
      WHERE t.TypeID = {} AND f.Country = {})",
                   type_id, EncryptText(country));
}

}  // namespace vexa
