#include "labourtime/navigation_queries.h"

#include "core/cipher.h"

namespace vexa {
namespace {

// The trees to which main groups belong.
enum Domain { kLabourDomain = 1, kTyreDomain = 4, kServicePositionDomain = 6 };

constexpr int kServicePositionMainGroup = 72;

Sql Among(const Sql& column, std::span<const int> ids) {
  return ids.empty() ? Sql() : Fragment("AND {} IN ({})", column, IdList(ids));
}

Sql Within(const Sql& column, GroupChoice group) {
  return group.kind == GroupChoice::kOne ? Fragment("AND {} = {}", column, group.id) : Sql();
}

Sql TyreSubGroups() { return "'TyreFrontLtSubGroup', 'TyreRearLtSubGroup'"_sql; }

Sql InvisibleSubGroups() { return "'NotVisibleLTSubGroup'"_sql; }

Sql JoinSubGroupText(std::string_view language) {
  return Fragment(
      "INNER JOIN TB_Topic_SubGR_TXT AS st ON s.SGRTextID = st.SGRTextID AND st.LangCode = {}",
      EncryptText(language));
}

Sql MainGroups(const Sql& tables, Domain domain, std::string_view language, const Sql& condition) {
  return Fragment(R"(
      SELECT DISTINCT m.MGID, mt.TextStr, i.ImageName, m.SortNr
      FROM {tables}
        INNER JOIN TB_Topic_MainGR AS m ON ms.MGID = m.MGID
        INNER JOIN TB_Topic_MainGR_TXT AS mt
          ON m.MGTextID = mt.MGTextID AND mt.LangCode = {language}
        LEFT OUTER JOIN TB_Image AS i ON m.ImageID = i.ImageID
      WHERE m.DomainID = {domain} {condition})",
                  tables, EncryptText(language), domain, condition);
}

Sql MainGroupsOfRepairs(const WorkFilter& filter, Domain domain, const Sql& condition) {
  return MainGroups(ListedRepairs(filter), domain, filter.language, "AND"_sql + condition);
}

Sql SubGroups(const Sql& tables, std::string_view language, const Sql& condition,
              const Sql& more_columns = {}) {
  return Fragment(R"(
      SELECT DISTINCT s.SGRID, st.TextStr, i.ImageName, ms.SortNr {more_columns}
      FROM {tables} {text}
        LEFT OUTER JOIN TB_Image AS i ON s.ImageID = i.ImageID
      WHERE {condition})",
                  more_columns, tables, JoinSubGroupText(language), condition);
}

Sql ControlSubGroups(const WorkFilter& filter, int main_group_id, const Sql& hidden) {
  return SubGroups(
      ListedRepairs(filter), filter.language,
      Fragment("ms.MGID = {} AND {}", main_group_id, NotNamedBy(hidden, "ms.SGRID"_sql)));
}

// `work` is the alias under which the tables hold the item and the kind of repair.
Sql Works(const Sql& tables, const Sql& work, int kop, std::string_view language,
          const Sql& condition) {
  return Fragment(R"(
      SELECT DISTINCT si.SGRID, si.ItemMpID, {work}.KorID, it.TextStr AS ItemText,
        kt.TextStr AS KorText, si.SortNr, {kop} AS Kop
      FROM {tables} {name}
      WHERE {condition})",
                  work, kop, tables, JoinWorkName(work, language), condition);
}

Sql Repairs(const WorkFilter& filter, GroupChoice sub_group) {
  return Works(ListedRepairs(filter), "lt"_sql, /*kop=*/0, filter.language,
               OutsideMaintenance() + Within("si.SGRID"_sql, sub_group));
}

}  // namespace

Sql GetLtMainGroupsQuery(const WorkFilter& filter, std::span<const int> ids) {
  return MakeQuery(
      "GetLtMainGroupsQuery", "{} ORDER BY m.SortNr, m.MGID",
      MainGroupsOfRepairs(filter, kLabourDomain, OutsideMaintenance() + Among("m.MGID"_sql, ids)));
}

Sql Get_Ctrl_LtMainGroupsQuery(const WorkFilter& filter) {
  return MakeQuery(
      "Get_Ctrl_LtMainGroupsQuery", "{} ORDER BY m.SortNr, m.MGID",
      MainGroupsOfRepairs(filter, kLabourDomain, NotNamedBy(TyreSubGroups(), "ms.SGRID"_sql)));
}

Sql Get_Ctrl_TdMainGroupsQuery(const WorkFilter& filter) {
  return MakeQuery("Get_Ctrl_TdMainGroupsQuery", "{} UNION {} ORDER BY SortNr, MGID",
                   MainGroupsOfRepairs(filter, kTyreDomain, OutsideMaintenance()),
                   MainGroups(ListedServicePositions() + JoinSubGroupText(filter.language),
                              kServicePositionDomain, filter.language, {}));
}

Sql GetLtSubGroupsQuery(const WorkFilter& filter, GroupChoice main_group,
                        std::span<const int> ids) {
  const Sql condition =
      OutsideMaintenance() + Within("ms.MGID"_sql, main_group) + Among("s.SGRID"_sql, ids);
  const Sql order = main_group.kind == GroupChoice::kAllByGroup ? "ms.MGID, ms.SortNr"_sql
                                                                : "ms.SortNr, ms.MGID"_sql;
  return MakeQuery("GetLtSubGroupsQuery", "{} ORDER BY {}, s.SGRID",
                   SubGroups(ListedRepairs(filter), filter.language, condition, ", ms.MGID"_sql),
                   order);
}

Sql Get_Ctrl_LtSubGroupsQuery(const WorkFilter& filter, int main_group_id) {
  const Sql hidden = Fragment("{}, {}", TyreSubGroups(), InvisibleSubGroups());
  return MakeQuery("Get_Ctrl_LtSubGroupsQuery", "{} ORDER BY ms.SortNr, s.SGRID",
                   ControlSubGroups(filter, main_group_id, hidden));
}

Sql Get_Ctrl_TdSubGroupsQuery(const WorkFilter& filter, int main_group_id) {
  return MakeQuery("Get_Ctrl_TdSubGroupsQuery", "{} UNION {} ORDER BY SortNr, SGRID",
                   ControlSubGroups(filter, main_group_id, InvisibleSubGroups()),
                   SubGroups(ListedServicePositions(), filter.language,
                             Fragment("ms.MGID = {}", kServicePositionMainGroup)));
}

Sql GetMainAndSubGroupsQuery(std::span<const int> articles) {
  return MakeQuery("GetMainAndSubGroupsQuery", R"(
      SELECT DISTINCT ms.MGID, si.SGRID
      FROM TB_Topic_MainGRSubGR AS ms
        INNER JOIN TB_Topic_SubGRItem AS si ON ms.SGRID = si.SGRID
        INNER JOIN TB_ItemMpID_GenArt AS g ON si.ItemMpID = g.ItemMpID {})",
                   Among("g.GenArtNr"_sql, articles));
}

Sql GetLtWorkListQuery(const WorkFilter& filter, GroupChoice sub_group) {
  const Sql order = sub_group.kind == GroupChoice::kAllByGroup ? "si.SGRID, si.SortNr"_sql
                                                               : "si.SortNr, si.SGRID"_sql;
  return MakeQuery("GetLtWorkListQuery", "{} ORDER BY {}, si.ItemMpID, lt.KorID",
                   Repairs(filter, sub_group), order);
}

Sql GetLtWorkListSpQuery(const WorkFilter& filter, int sub_group_id) {
  const Sql repairs = Repairs(filter, {.id = sub_group_id});
  const Sql is_no_repair = Fragment(R"(si.SGRID = {} AND NOT EXISTS (
          SELECT 1 FROM ({}) AS w WHERE w.ItemMpID = sp.ItemMpID AND w.KorID = sp.KorID))",
                                    sub_group_id, repairs);
  return MakeQuery(
      "GetLtWorkListSpQuery", "{} UNION {} ORDER BY SortNr, ItemMpID, KorID", repairs,
      Works(ListedServicePositions(), "sp"_sql, /*kop=*/1, filter.language, is_no_repair));
}

}  // namespace vexa
