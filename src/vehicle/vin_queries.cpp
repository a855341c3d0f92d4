/*
 * Finds the makes, ranges and types that fit a VIN by comparing it with patterns stored in the
 * database. Each level has a table that links its ids to a PatternId, and MatchesPattern does the
 * comparison for all of them. The ids found at one level are the input of the next, and where a
 * type has no matching pattern of its own, the build date and the components serve as evidence.
 * Some statements may repeat an id, which does no harm in the IN lists that use them.
 */
#include "vehicle/vin_queries.h"

namespace vexa {
namespace {

// A condition. As a subquery it reads only the patterns in question, never all that there are.
Sql MatchesPattern(std::string_view vin, const Sql& pattern_id) {
  // The VIN stands on the left of LIKE and the column on the right, so the wildcards come from the
  // stored pattern.
  return Fragment(R"(EXISTS (
        SELECT * FROM TB_Tree_VINPattern AS p WHERE p.PatternId = {} AND {} LIKE p.Pattern))",
                  pattern_id, vin);
}

// A range_id of 0 or less leaves all ranges of the makes. With one, the make is still tested, so a
// range of another make gives nothing.
Sql IsRangeOf(std::span<const int> make_ids, int range_id) {
  const Sql of_makes = Fragment("r.MakeID IN ({})", IdList(make_ids));
  return range_id > 0 ? of_makes + Fragment("AND r.RangeID = {}", range_id) : of_makes;
}

// The patterns are those of the vehicle's make, whoever made the component.
Sql TypesByComponent(std::string_view vin, const Sql& column, std::span<const int> ids) {
  // `column` says what the ids are, ranges or types. DISTINCT is needed because a type may have
  // several components that match.
  return MakeQuery("GetVinComponentTypesQuery", R"(
      SELECT DISTINCT t.TypeID
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        INNER JOIN TB_TreeTypeComponent AS tc ON t.TypeID = tc.TypeID
        INNER JOIN TB_Tree_ComponentVINPattern AS cp
          ON r.MakeID = cp.MakeId AND tc.ComponentTypeID = cp.ComponentTypeId
      WHERE {column} IN ({ids}) AND {matches})",
                   column, IdList(ids), MatchesPattern(vin, "cp.PatternId"_sql));
}

// The conditions below compare the production period `b` with the VIN's build date `bp`. Without a
// tolerance, only the years count when the VIN gives no month.
Sql StartedByBuildDate() {
  // For a build date of 3/2005, a start in 12/2004 or 3/2005 passes and one in 4/2005 does not. If
  // the VIN gives only 2005, any start in that year passes.
  return R"((b.BuildFrom_Year < bp.BuildYear OR (b.BuildFrom_Year = bp.BuildYear
        AND (ISNULL(bp.BuildMonth, 0) = 0 OR b.BuildFrom_Month <= bp.BuildMonth))))"_sql;
}

Sql NotEndedByBuildDate() {
  // No end year means that production goes on. For a build date of 3/2005, an end in 3/2005 still
  // passes and one in 2/2005 does not.
  return R"((b.BuildTo_Year IS NULL OR b.BuildTo_Year > bp.BuildYear
        OR (b.BuildTo_Year = bp.BuildYear
          AND (ISNULL(bp.BuildMonth, 0) = 0 OR b.BuildTo_Month >= bp.BuildMonth))))"_sql;
}

// The make's tolerance is taken off the build date. A month that is not given counts as December.
Sql StartedWithinTolerance() {
  // Dates become month counts, so that the tolerance can cross a year. A build date of 3/2005 with
  // a tolerance of 2 gives 24060 + 3 - 2 = 24061: a start in 1/2005 (24061) passes, one in 2/2005
  // (24062) does not.
  return R"(b.BuildFrom_Year * 12 + ISNULL(NULLIF(b.BuildFrom_Month, 0), 12)
        <= bp.BuildYear * 12 + ISNULL(NULLIF(bp.BuildMonth, 0), 12)
          - tol.BuildFrom_MonthTolerance)"_sql;
}

}  // namespace

Sql GetVinMakeQuery(std::string_view vin) {
  return MakeQuery("GetVinMakeQuery", "SELECT mp.MakeId FROM TB_Tree_MakeVINPattern AS mp WHERE {}",
                   MatchesPattern(vin, "mp.PatternId"_sql));
}

Sql GetVinRangesQuery(std::string_view vin, std::span<const int> make_ids, int range_id) {
  return MakeQuery("GetVinRangesQuery", R"(
      SELECT r.RangeID
      FROM TB_TreeRange AS r INNER JOIN TB_Tree_RangeVINPattern AS rp ON r.RangeID = rp.RangeId
      WHERE {} AND {})",
                   IsRangeOf(make_ids, range_id), MatchesPattern(vin, "rp.PatternId"_sql));
}

// Needs no VIN: it is the fallback when GetVinRangesQuery finds nothing, so that the build date
// can still be tried on all ranges.
Sql GetRangesByMakeQuery(std::span<const int> make_ids, int range_id) {
  return MakeQuery("GetRangesByMakeQuery", "SELECT r.RangeID FROM TB_TreeRange AS r WHERE {}",
                   IsRangeOf(make_ids, range_id));
}

Sql GetVinTypesQuery(std::string_view vin, std::span<const int> range_ids) {
  return MakeQuery("GetVinTypesQuery", R"(
      SELECT t.TypeID
      FROM TB_TreeType AS t INNER JOIN TB_Tree_TypeVINPattern AS tp ON t.TypeID = tp.TypeId
      WHERE t.RangeID IN ({}) AND {})",
                   IdList(range_ids), MatchesPattern(vin, "tp.PatternId"_sql));
}

Sql GetVinBuildYearTypesQuery(std::string_view vin, std::span<const int> range_ids) {
  // Date patterns belong to a make, so each one that matches is compared with the periods of all
  // types in the ranges. Without a tolerance row, tol is NULL and the last comparison cannot be
  // true, which leaves the plain start test to decide. With a tolerance only the last one counts.
  // The end of production is tested without tolerance either way.
  return MakeQuery("GetVinBuildYearTypesQuery", R"(
      SELECT DISTINCT t.TypeID
      FROM TB_TreeRange AS r
        INNER JOIN TB_Tree_BuildYearVINPattern AS bp ON r.MakeID = bp.MakeId
        INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID
        INNER JOIN TB_Tree_TypeVINBuildInfo AS b ON t.TypeID = b.TypeID
        LEFT OUTER JOIN TB_Tree_BuildYearVINPatternTolerance AS tol ON r.MakeID = tol.MakeId
      WHERE r.RangeID IN ({ranges}) AND {matches} AND {not_ended}
        AND ((tol.BuildFrom_MonthTolerance IS NULL AND {started}) OR {started_within_tolerance}))",
                   IdList(range_ids), MatchesPattern(vin, "bp.PatternId"_sql),
                   NotEndedByBuildDate(), StartedByBuildDate(), StartedWithinTolerance());
}

Sql GetVinComponentTypesQuery(std::string_view vin, std::span<const int> range_ids) {
  return TypesByComponent(vin, "r.RangeID"_sql, range_ids);
}

// Narrows types already found by build date, whereas GetVinComponentTypesQuery searches whole
// ranges.
Sql GetVinComponentTypesByTypeQuery(std::string_view vin, std::span<const int> type_ids) {
  return TypesByComponent(vin, "t.TypeID"_sql, type_ids);
}

}  // namespace vexa
