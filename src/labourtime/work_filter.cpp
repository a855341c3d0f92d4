#include "labourtime/work_filter.h"

#include "VexaLibs/labour_lists.h"
#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "labourtime/part_filter_queries.h"

namespace vexa {
namespace {

Sql TopicItems() {
  return R"(TB_Topic_MainGRSubGR AS ms
        INNER JOIN TB_Topic_SubGR AS s ON ms.SGRID = s.SGRID
        INNER JOIN TB_Topic_SubGRItem AS si ON s.SGRID = si.SGRID)"_sql;
}

Sql WithArticles(std::span<const int> articles) {
  if (articles.empty()) return {};
  return Fragment(R"(AND EXISTS (
            SELECT 1 FROM TB_ItemMpID_GenArt AS g
            WHERE g.ItemMpID = lt.ItemMpID AND g.GenArtNr IN ({})))",
                  IdList(articles));
}

Sql JoinSearch(const WorkFilter& filter) {
  if (filter.search.ByPartNumber())
    return JoinSearchedParts(filter) + "AND part.ItemMpID = lt.ItemMpID"_sql;
  if (filter.search.ByPosition()) return JoinSearchedPosition(filter.search);
  if (filter.search.kind != VEXA_SEARCH_RUNNING_COST) return {};
  return Fragment(R"(
        INNER JOIN TB_COO_WearTear AS wear ON lt.TypeID = wear.TypeID
          AND lt.ItemMpID = wear.ItemMpID AND lt.KorID = wear.KorID
          AND lt.BodyQualColID = wear.BodyQualColID AND lt.QualColID = wear.QualColID
          AND wear.CountryID IN (0, {}))",
                  filter.country_id);
}

}  // namespace

bool WorkSearch::ByPartNumber() const {
  return !text.empty() && (kind == VEXA_SEARCH_PART_NUMBER || kind == VEXA_SEARCH_PARTIAL_NUMBER);
}

bool WorkSearch::ByPosition() const { return !text.empty() && kind == VEXA_SEARCH_POSITION; }

Sql HoldsForVehicle(const WorkFilter& filter) {
  return Fragment("lt.TypeID = {} AND lt.BodyQualColID IN (0, {}) AND lt.CountryID IN (0, {})",
                  filter.type_id, filter.body_id, filter.country_id);
}

Sql JoinWorkName(const Sql& work, std::string_view language, bool skip_silent_kor) {
  return JoinItemMpAndKorText({}, "it"_sql, "kt"_sql, language, Fragment("{}.ItemMpID", work),
                              Fragment("{}.KorID", work), skip_silent_kor);
}

Sql JoinSearchedParts(const WorkFilter& filter) {
  const WorkSearch& search = filter.search;
  return Fragment("INNER JOIN ({}) AS part ON part.Type_ID = lt.TypeID",
                  GetInPartsForFilter(
                      filter.type_id, filter.body_id, filter.country_id,
                      {search.text, search.make_id, search.kind == VEXA_SEARCH_PARTIAL_NUMBER}));
}

Sql JoinSearchedPosition(const WorkSearch& search) {
  return Fragment(
      "INNER JOIN TB_LT_WorkPos AS pos ON lt.WorkPosID = pos.WorkPosID AND pos.WorkPosText = {}",
      EncryptTextToString(search.text));
}

// An item that any type uses as an exclusion qualifier is one. NOT EXISTS stops at the first such
// row, where a join would visit those of all types.
Sql ListedRepairs(const WorkFilter& filter) {
  return Fragment(R"({items}
        INNER JOIN TB_LT_LT AS lt ON lt.ItemMpID = si.ItemMpID AND {vehicle}
          AND lt.OnlyMaintenance = 0
          AND NOT EXISTS (
            SELECT 1 FROM TB_LT_LTExclusive AS e
            WHERE e.ItemMpID = si.ItemMpID AND e.ItemIsExclQualifier = 1)
          {articles}
        {search})",
                  TopicItems(), HoldsForVehicle(filter), WithArticles(filter.articles),
                  JoinSearch(filter));
}

Sql ListedServicePositions() {
  return TopicItems() + "INNER JOIN TB_LT_ServicePosition AS sp ON si.ItemMpID = sp.ItemMpID"_sql;
}

Sql NotNamedBy(const Sql& parameters, const Sql& column) {
  return Fragment(R"(NOT EXISTS (
          SELECT 1 FROM TB_Application_Parameter AS p
          WHERE p.Parameter IN ({}) AND TRY_CAST(p.ParameterValue AS integer) = {}))",
                  parameters, column);
}

Sql OutsideMaintenance() { return NotNamedBy("'MaintenanceGroup'"_sql, "ms.MGID"_sql); }

}  // namespace vexa
