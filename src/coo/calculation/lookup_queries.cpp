/*
 * Builds the SQL statements for vehicles, schedules, intervals, wages and display lists, without
 * running them. Larger statements are put together from shared fragments that decide which
 * services and wear parts hold for a type, schedule and country. Arguments fill the named
 * placeholders in the order in which the names first appear, and a repeated name takes the same
 * argument again. Moving a placeholder therefore means moving its argument. The callers read
 * columns by position, so the order of a select list matters too.
 */
#include "coo/calculation/lookup_queries.h"

#include "coo/calculation/schedule_fragments.h"
#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// The order must match the enum of interval columns from the first interval to the condition, as
// the reader goes through them by number.
Sql IntervalsAndCondition(const Sql& service) {
  return Fragment(R"({s}.KmInterval, {s}.MonthInterval, {s}.KmMinimum, {s}.MonthMinimum,
        {s}.KmMaximum, {s}.MonthMaximum, {s}.Condition)",
                  service);
}

// The interval columns of the wear parts `w`.
Sql SelectWearPartIntervals() {
  // Forms the second half of a UNION ALL and so needs the same 13 columns as the service half: six
  // leading ones, six for intervals and the condition. The leading 0 says that the interval
  // applies here. Wear parts have no service id, minimum, maximum or condition, hence the NULLs.
  return R"(
      SELECT 0, NULL, NULL, w.ItemMpID, w.KorID, w.QualColID, w.KmInterval, w.MonthInterval,
        NULL, NULL, NULL, NULL, NULL)"_sql;
}

}  // namespace

// Gives the Finish value itself, so a caller must handle both a value other than 1 and no row at
// all. The vehicle list accepts only 1.
Sql getCOOVehicleHasData(int type_id, int country_id) {
  return MakeQuery("getCOOVehicleHasData",
                   "SELECT Finish FROM TB_COO_Finish WHERE TypeID = {} AND CountryID = {}", type_id,
                   country_id);
}

Sql GetCOOVehicleList(int country_id, std::string_view language) {
  const Sql type = "t.TypeID"_sql;
  const Sql names = JoinMakeName("m.MakeID"_sql, country_id) +
                    JoinRangeName("r.RangeID"_sql, country_id) + JoinTypeName(type, country_id);
  const Sql power = JoinAddInfo("Power"_sql, type, kPowerKey, country_id) +
                    JoinAddInfoText("Power"_sql, language);
  // Joining text with NULL gives NULL, so if the power or its unit is missing, ISNULL drops the
  // whole bracket and the plain type name remains. With both present the name ends like " ( 77 kW
  // )". The sort uses the aliases because SELECT DISTINCT allows sorting only by selected columns.
  return MakeQuery("GetCOOVehicleList", R"(
      SELECT DISTINCT {make} AS ListedMake, {range} AS ListedRange, t.TypeID,
        {type} + ISNULL(' ( ' + PowerText.TextStr + ' ' + unit.TextStr + ' )', '') AS ListedType,
        f.IsNew
      FROM TB_COO_Finish AS f
        INNER JOIN TB_TreeType AS t ON f.TypeID = t.TypeID
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        INNER JOIN TB_TreeMake AS m ON r.MakeID = m.MakeID {names} {power}
        LEFT OUTER JOIN TB_TreeClassAddInfo AS c ON r.ClassID = c.ClassID AND c.AddInfoKeyID = {key}
        LEFT OUTER JOIN TB_TreeAddInfoKey AS k ON c.AddInfoKeyID = k.AddInfoKeyID
        LEFT OUTER JOIN TB_TreeAddInfoText AS unit
          ON k.KeyTextID = unit.TextID AND unit.LangCode IN ({language}, '0')
      WHERE f.CountryID = {country} AND f.Finish = 1 AND {is_sold}
      ORDER BY ListedMake, ListedRange, ListedType)",
                   MakeName(), RangeName(), TypeName(), names, power, kPowerKey, language,
                   country_id, IsSoldIn(type, country_id));
}

Sql getCOOQualColsQuery(int type_id, std::string_view language) {
  // The same schedule can stand in several rows of the type, which DISTINCT folds together. The
  // text is still encrypted when it arrives, and the reader decrypts it.
  return MakeQuery("getCOOQualColsQuery", R"(
      SELECT DISTINCT ct.QualColID, txt.TextStr, ct.COOID
      FROM TB_COO_COOType AS ct {}
      WHERE ct.TypeID = {})",
                   JoinQualText({}, "txt"_sql, language, "ct.QualColID"_sql, /*with_zero=*/true),
                   type_id);
}

Sql GetCOODefaultInterval(int item_group_id, int type_id, int country_id) {
  // The labour table links the items of the group to their wear data and supplies the work time
  // for the sorting. A wear part with 0 as body qualifier or country fits every body or country.
  // Several rows can come back, so a caller that wants one default takes the first.
  return MakeQuery("GetCOODefaultInterval", R"(
      SELECT w.KmInterval, w.MonthInterval
      FROM TB_COO_IntervalGroup AS g
        INNER JOIN TB_COO_IntervalGroup_Items AS i ON g.ItemGroupID = i.ItemGroupID
        INNER JOIN TB_LT_LT AS lt ON i.ItemMpID = lt.ItemMpID
        INNER JOIN TB_COO_WearTear AS w ON lt.TypeID = w.TypeID AND lt.ItemMpID = w.ItemMpID
          AND lt.KorID = w.KorID AND lt.QualColID = w.QualColID
          AND w.BodyQualColID IN (lt.BodyQualColID, 0) AND w.CountryID IN (lt.CountryID, 0)
      WHERE g.ItemGroupID = {group} AND lt.TypeID = {type} AND lt.CountryID IN (0, {country})
      ORDER BY lt.WorkTime)",
                   item_group_id, type_id, country_id);
}

Sql GetCOOWorkCost(int make_id, int country_id) {
  return MakeQuery("GetCOOWorkCost", R"(
      SELECT HourlyWageRate FROM TB_COO_CostOfLabor WHERE MakeID = {} AND CountryID = {})",
                   make_id, country_id);
}

// A service under another qualifier than the work's gives its intervals, but no ids.
Sql GetCOOIntervalForTypeAndWork(int work_id, int schedule_id, int country_id, int type_id) {
  // The service is matched to the work by item, kor id and body, but not by qualifier. The outer
  // join then looks for the same service under the work's own qualifier. If the work has qualifier
  // 7 and the service 5, nothing is found: the ids are NULL and the flag is 1, while the intervals
  // still come from the service. Wear parts of the same work follow in the second half.
  return MakeQuery("GetCOOIntervalForTypeAndWork", R"(
      SELECT CASE WHEN own.ServiceID IS NULL THEN 1 ELSE 0 END, own.ServiceID,
        own.ServiceInclusive, own.ItemMpID, own.KorID, own.QualColID, {intervals}
      FROM {services}
        INNER JOIN TB_LT_LT AS lt ON sType.TypeID = lt.TypeID AND s.ItemMpID = lt.ItemMpID
          AND s.KorID = lt.KorID AND s.BodyQualColID = lt.BodyQualColID
        LEFT OUTER JOIN TB_COO_Service AS own
          ON s.ServiceID = own.ServiceID AND own.QualColID = lt.QualColID
      WHERE lt.WorkID = {work} AND sType.QualColID = {schedule} AND {service_holds}
      UNION ALL {wear_parts}
      FROM TB_LT_LT AS lt
        INNER JOIN TB_COO_WearTear AS w ON lt.TypeID = w.TypeID AND {same_work}
      WHERE lt.WorkID = {work} AND {wear_part_holds})",
                   IntervalsAndCondition("s"_sql), ServicesOfTypes("s"_sql), work_id, schedule_id,
                   ServiceHoldsIn("s"_sql, type_id, schedule_id, country_id),
                   SelectWearPartIntervals(), IsSameWork("lt"_sql, "w"_sql),
                   WearPartHoldsIn("w"_sql, country_id));
}

// A service of the type's other schedules gives its work, but no intervals.
Sql GetCOOIntervalForType(int type_id, int schedule_id, int country_id) {
  // The services that hold in the chosen schedule, with their intervals.
  const Sql own =
      Fragment(R"(
          SELECT s.ServiceID, s.ServiceInclusive, s.ItemMpID, s.KorID, s.QualColID,
            s.BodyQualColID, {intervals}
          FROM {services} WHERE {holds})",
               IntervalsAndCondition("s"_sql), ScheduledServices("s"_sql, type_id, schedule_id),
               ServiceHoldsIn("s"_sql, type_id, schedule_id, country_id));
  // Only the keys of services in the other schedules. DISTINCT is needed because several of those
  // schedules can contain the same service, which would otherwise repeat rows in the join.
  const Sql others = Fragment(R"(
          SELECT DISTINCT s.ItemMpID, s.KorID, s.QualColID, s.BodyQualColID
          FROM {services}
          WHERE sType.TypeID = {type} AND sType.QualColID <> {schedule}
            AND s.CountryID IN (0, {country}))",
                              ServicesOfTypes("s"_sql), type_id, schedule_id, country_id);
  // The full join keeps both sides. A service in the chosen schedule, whether or not others have
  // it too, gets flag 0 and its intervals. One found only in other schedules gets flag 1, its keys
  // from there through ISNULL, and NULL intervals. EXISTS admits a wear part only if the type has
  // a work for it, without repeating it when there are several. The final sort covers both halves
  // and so uses the column names of the first.
  return MakeQuery("GetCOOIntervalForType", R"(
      SELECT CASE WHEN own.ItemMpID IS NULL THEN 1 ELSE 0 END AS invalidWorkData,
        own.ServiceID, own.ServiceInclusive, ISNULL(own.ItemMpID, other.ItemMpID) AS ItemMpID,
        ISNULL(own.KorID, other.KorID) AS KorID,
        ISNULL(own.QualColID, other.QualColID) AS QualColID, {intervals}
      FROM ({own}) AS own
        FULL OUTER JOIN ({others}) AS other ON {same_service}
      UNION ALL {wear_parts}
      FROM TB_COO_WearTear AS w
      WHERE w.TypeID = {type} AND {wear_part_holds}
        AND EXISTS (SELECT * FROM TB_LT_LT AS lt WHERE lt.TypeID = w.TypeID AND {same_work})
      ORDER BY ItemMpID, KorID, QualColID)",
                   IntervalsAndCondition("own"_sql), own, others,
                   IsSameWork("own"_sql, "other"_sql), SelectWearPartIntervals(), type_id,
                   WearPartHoldsIn("w"_sql, country_id), IsSameWork("lt"_sql, "w"_sql));
}

Sql GetCOOLtItemsListQuery(std::string_view language) {
  // The language codes of this text table are stored encrypted, so the code is encrypted before it
  // is compared. Both intervals may be NULL, which the reader replaces with a text.
  return MakeQuery("GetCOOLtItemsListQuery", R"(
      SELECT g.ItemGroupID, txt.TextStr, g.KMInterval, g.MonthInterval
      FROM TB_COO_IntervalGroup AS g
        INNER JOIN TB_Application_Text_Txt AS txt
          ON g.ItemGroupTextID = txt.ApplicationTxtID AND txt.LangCode = {}
      ORDER BY g.SortNr)",
                   EncryptText(language));
}

Sql GetCOOGlobalFuelListQuery() {
  return MakeQuery("GetCOOGlobalFuelListQuery",
                   "SELECT SortNr, ItemMpID FROM TB_COO_DisplayedFluidItems ORDER BY SortNr");
}

// Changes an existing log row only: for an unknown session nothing is written. With no decimals,
// 199.6 is stored as 200.
Sql updCOOCalcLog(std::string_view session_id, float orig_value, float ctrl_value) {
  return MakeQuery("updCOOCalcLog", R"(
      UPDATE TB_CalcLog SET OrigValue = {orig}, CtrlValue = {ctrl} WHERE SessionID = {session})",
                   SqlDecimal(orig_value, 0), SqlDecimal(ctrl_value, 0), session_id);
}

}  // namespace vexa
