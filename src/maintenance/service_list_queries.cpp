/*
 * Builds the two lists from which a service is put together, the services themselves and the
 * additional works. Both start from ServiceWorks, which finds the items through a sub group named
 * by an application parameter, keeps the works that hold for the vehicle and country, and narrows
 * them by the search of the filter. They differ in the parameter, in which included or excluded
 * parts count for a part number search, and in the adjustment values that only the additional
 * works carry.
 */
#include "maintenance/service_list_queries.h"

#include "VexaLibs/labour_lists.h"
#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "maintenance/adjustment_queries.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Further conditions under which a part belongs to a work that includes (`inc`) or excludes (`exc`)
// its item.
struct PartRule {
  // Each is either empty or starts with AND, as it is placed at the end of a WHERE clause inside
  // EXISTS and refers to `inc` or `exc`.
  Sql included;
  Sql excluded;
};

// A part belongs to a work in three ways: it is for the work's own item, for an included item, or
// for an excluded one. The text goes on with AND, so what JoinSearchedParts returns must end
// inside an ON condition.
Sql JoinPartsOfWork(const WorkFilter& filter, const PartRule& rule) {
  return Fragment(R"({parts}
          AND (part.ItemMpID = lt.ItemMpID
            OR EXISTS (
              SELECT 1 FROM TB_LT_LTInclusive AS inc
              WHERE inc.WorkID = lt.WorkID AND inc.ItemMpID = part.ItemMpID {included})
            OR EXISTS (
              SELECT 1 FROM TB_LT_LTExclusive AS exc
              WHERE exc.WorkID = lt.WorkID AND exc.ItemMpID = part.ItemMpID {excluded})))",
                  JoinSearchedParts(filter), rule.included, rule.excluded);
}

// The search text, if there is one, is the qualifier that names the schedule.
Sql JoinScheduledServices(const WorkFilter& filter) {
  const std::string_view text = filter.search.text;
  // A service matches a work only when item, KorID and body all agree, and when it is for the
  // country or for country 0. Without a search text, all schedules of the type count.
  return Fragment(R"(
        INNER JOIN TB_COO_COOType AS ct ON lt.TypeID = ct.TypeID {schedule}
        INNER JOIN TB_COO_COO AS c ON ct.COOID = c.COOID
        INNER JOIN TB_COO_COOService AS cs ON c.COOID = cs.COOID
        INNER JOIN TB_COO_Service AS sv ON cs.ServiceID = sv.ServiceID
          AND lt.ItemMpID = sv.ItemMpID AND lt.KorID = sv.KorID
          AND lt.BodyQualColID = sv.BodyQualColID AND sv.CountryID IN (0, {country}))",
                  text.empty() ? Sql() : Fragment("AND ct.QualColID = {}", ToInt(text)),
                  filter.country_id);
}

// A part number is tested first, then a position, then the running cost search. Any other search
// adds no join, so the works stay unrestricted. The rule has an effect only for part numbers.
Sql JoinSearch(const WorkFilter& filter, const PartRule& rule) {
  if (filter.search.ByPartNumber()) return JoinPartsOfWork(filter, rule);
  if (filter.search.ByPosition()) return JoinSearchedPosition(filter.search);
  return filter.search.kind == VEXA_SEARCH_RUNNING_COST ? JoinScheduledServices(filter) : Sql();
}

// The works `lt`, with their names, of the items `si` in the sub groups that the parameter names.
Sql ServiceWorks(const WorkFilter& filter, std::string_view parameter, const PartRule& rule) {
  // The parameter value is text, and one that is no number becomes null and selects no sub group.
  // The search and name joins come last because they refer to `lt`.
  return Fragment(R"(TB_Application_Parameter AS p
        INNER JOIN TB_Topic_SubGRItem AS si
          ON p.Parameter = {parameter} AND si.SGRID = TRY_CAST(p.ParameterValue AS integer)
        INNER JOIN TB_LT_LT AS lt ON lt.ItemMpID = si.ItemMpID AND {vehicle}
          AND NOT EXISTS (
            SELECT 1 FROM TB_LT_LTExcludeCountry AS ex
            WHERE ex.WorkID = lt.WorkID AND ex.ExcludeCountryID = {country})
        {search} {name})",
                  parameter, HoldsForVehicle(filter), filter.country_id, JoinSearch(filter, rule),
                  JoinWorkName("lt"_sql, filter.language, /*skip_silent_kor=*/true));
}

}  // namespace

Sql GetMdServiceListQuery(const WorkFilter& filter) {
  // One item and KorID can have several works, for instance for different bodies, and DISTINCT
  // reduces them to one row. SortNr is selected because a DISTINCT statement can sort only by what
  // it selects. The empty rule lets any included or excluded part count.
  return MakeQuery("GetMdServiceListQuery", R"(
      SELECT DISTINCT lt.ItemMpID, lt.KorID, it.TextStr AS ItemText, kt.TextStr AS KorText,
        si.SortNr
      FROM {}
      ORDER BY si.SortNr, lt.ItemMpID, lt.KorID)",
                   ServiceWorks(filter, "ServiceSubGroup", {}));
}

Sql GetMdAddonListQuerySWE(const WorkFilter& filter) {
  // For additional works an included part counts only if it is essential or a spare part, an
  // excluded one only if it is essential.
  const PartRule renewed_parts{"AND (inc.EssentialPart = 1 OR inc.MdSparePart = 1)"_sql,
                               "AND exc.EssentialPart = 1"_sql};
  // The links to the adjustment data are outer joins, so a work without a linked adjustment item
  // is not lost there. A work with two different values gives two rows, which repeat its item and
  // names. GROUP BY removes equal rows as DISTINCT would, but still allows sorting by columns that
  // are not selected: MIN picks one id or SortNr per group, which keeps the values in the order of
  // the adjustment data.
  return MakeQuery("GetMdAddonListQuerySWE", R"(
      SELECT lt.ItemMpID, lt.KorID, it.TextStr AS ItemText, kt.TextStr AS KorText, si.SortNr,
        qt.TextStr AS QualColText, vt.TextStr AS ValueText, ut.TextStr AS QuantityText
      FROM {works}
        LEFT OUTER JOIN TB_Topic_ItemLT_ItemAD AS link
          ON link.LtItemMpID = lt.ItemMpID AND link.KorID = lt.KorID
        LEFT OUTER JOIN TB_AD_AD AS ad ON ad.TypeID = lt.TypeID AND ad.ItemMpID = link.AdItemMpID
        LEFT OUTER JOIN TB_AD_TypeValueCol AS tv ON ad.TypeValueID = tv.TypeValueID
        LEFT OUTER JOIN TB_AD_ADValue AS v ON tv.ValueID = v.ValueID
        {restriction} {qualifier}
        LEFT OUTER JOIN TB_AD_ADValue_TXT AS vt
          ON v.ValueID = vt.ValueID AND vt.LangCode = {language}
        LEFT OUTER JOIN TB_AD_ADQuantity_TXT AS ut
          ON v.QuantityID = ut.QuantityID AND ut.LangCode = {language}
      WHERE lt.AddMdWork = 1 AND {passes_restriction}
      GROUP BY si.SortNr, lt.ItemMpID, lt.KorID, it.TextStr, kt.TextStr, qt.TextStr, vt.TextStr,
        ut.TextStr
      ORDER BY si.SortNr, lt.ItemMpID, lt.KorID, MIN(ad.ItemMpID), MIN(ad.QualColID),
        MIN(tv.SortNr))",
                   ServiceWorks(filter, "AdditionalSubGroup", renewed_parts),
                   JoinValueRestriction(filter.country_id),
                   JoinQualText({}, "qt"_sql, filter.language, "ad.QualColID"_sql,
                                /*with_zero=*/false),
                   EncryptText(filter.language), PassesValueRestriction(filter.country_id));
}

}  // namespace vexa
