/*
 * Builds the SQL text behind the tyre functions and runs none of it. Small helpers supply joins,
 * column lists and conditions, and the query functions splice them into named statements through
 * MakeQuery. The helpers meet in fixed aliases: the joins define e, f, r, fd, rd, app and axle,
 * and the column lists and conditions refer to them, so an alias has to change everywhere at once.
 * Column order matters as much, because the rows are read by position, partly through the enums of
 * the header. The count queries wrap the complete statement that they count, so both have the same
 * filters.
 */
#include "parts/tyre_queries.h"

#include "core/cipher.h"
#include "vehicle/tree_fragments.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

// The axle text and the tyre make of a tyre that belongs to no equipment.
constexpr int kLoneTyreAxleTextId = 41636;
// Picks the make whose price GetTdTyreDataQuery5 looks up, because a tyre read without equipment
// brings no choice of make with it.
constexpr int kLoneTyreMakeId = 1;

// From the equipment `e` to its front tyre `f`, its rear tyre `r` if there is one, and their texts.
Sql JoinTyres(std::string_view language) {
  // The front tyre is joined inwardly, so an equipment without one drops out. The rear tyre and
  // both texts are joined outwardly and leave nulls when they are missing. If one TyreColID has
  // two front and three rear rows, the equipment yields all six pairs. The application text
  // follows the front tyre alone. The language is enciphered first, since LangCode is compared in
  // that form in this text table.
  return Fragment(R"(
        INNER JOIN TB_Tyre_FTyreCol AS fc ON e.TyreColID = fc.TyreColID
        INNER JOIN TB_Tyre_Tyre AS f ON fc.TyreID = f.TyreID
        LEFT OUTER JOIN TB_Tyre_RTyreCol AS rc ON e.TyreColID = rc.TyreColID
        LEFT OUTER JOIN TB_Tyre_Tyre AS r ON rc.TyreID = r.TyreID
        LEFT OUTER JOIN TB_Tyre_Tyre_TXT AS app
          ON f.Application = app.TextID AND app.LangCode = {language}
        LEFT OUTER JOIN TB_Tyre_Tyre_TXT AS axle
          ON e.FRTextID = axle.TextID AND axle.LangCode = {language})",
                  EncryptText(language));
}

// The same with the tyres' details `fd` and `rd`.
Sql JoinTyresWithDetails(std::string_view language) {
  // A front tyre without a detail row removes its equipment here, although JoinTyres alone would
  // keep it. A missing rear tyre leaves r.TyreID null, which matches no detail row, so the columns
  // of rd are null too.
  return JoinTyres(language) + R"(
        INNER JOIN TB_Tyre_TyreDetail AS fd ON f.TyreID = fd.TyreID
        LEFT OUTER JOIN TB_Tyre_TyreDetail AS rd ON r.TyreID = rd.TyreID)"_sql;
}

// Calls one column function for both aliases, so front and rear tyre get the same columns in the
// same order. This yields the offsets of the header's enums: six columns a tyre put Application at
// 12, eleven put it at 22.
Sql EquipmentColumns(Sql (*tyre_columns)(const Sql& tyre)) {
  return Fragment("{}, {}, f.Application, app.TextStr AS AppText, axle.TextStr AS FRText",
                  tyre_columns("f"_sql), tyre_columns("r"_sql));
}

// The alias doubles as the prefix of the result names, so "f" gives f.TyreID AS fTyreID. A column
// added here shifts the rear tyre and all that follows it, so TyreDataColumn and the offsets in
// ReadTyre have to move along.
Sql DataColumns(const Sql& tyre) {
  return Fragment(R"(
        {t}.TyreID AS {t}TyreID, {t}.TyreSize AS {t}TyreSize, {t}.SpeedIndex AS {t}SpeedIndex,
        {t}.LoadIndex AS {t}LoadIndex, {t}.Width AS {t}Width, {t}.PresDepth AS {t}PresDepth)",
                  tyre);
}

// The detail alias is the tyre's alias with a "d" behind it, which is why JoinTyresWithDetails
// must call them fd and rd. Width comes from the tyre and TyreWidth from its details; they are
// separate columns. The prefixed names must stay unique, as a derived table in CountRows accepts
// no name twice, and the smallest tyre query sorts by fTyreID and rTyreID.
Sql DetailColumns(const Sql& tyre) {
  return Fragment(R"(
        {t}.TyreID AS {t}TyreID, {t}.Width AS {t}Width, {t}.PresDepth AS {t}PresDepth,
        {t}d.TyreWidth AS {t}TyreWidth, {t}d.AspectRatio AS {t}AspectRatio,
        {t}d.TyreConstruction AS {t}TyreConstruction, {t}d.RimDiameter AS {t}RimDiameter,
        {t}d.LoadIndex AS {t}LoadIndex, {t}d.SpeedIndex AS {t}SpeedIndex,
        {t}d.LoadIndex2 AS {t}LoadIndex2, {t}d.SpeedIndex2 AS {t}SpeedIndex2)",
                  tyre);
}

// The table passed as `combinations` decides the axle. DISTINCT lists a tyre once for the axle,
// however many equipments of the vehicle use it.
Sql TyresOfAxle(const Sql& combinations, int type_id) {
  return Fragment(R"(
        SELECT DISTINCT t.TyreID
        FROM TB_Tyre_TType AS tt
          INNER JOIN TB_Tyre_TTypeEquipment AS e ON tt.TTypeID = e.TTypeID
          INNER JOIN {} AS c ON e.TyreColID = c.TyreColID
          INNER JOIN TB_Tyre_Tyre AS t ON c.TyreID = t.TyreID
        WHERE tt.TypeID = {})",
                  combinations, type_id);
}

// The query becomes a derived table, so each of its columns needs a name of its own, and it may
// not end in an ORDER BY unless it also has a TOP.
Sql CountRows(const Sql& query) {
  return Fragment("SELECT COUNT(*) FROM ({}) AS pageCount", query);
}

// An empty text also matches a column that was never filled.
Sql MatchesOptional(const Sql& column, std::string_view text) {
  // A comparison with NULL is never true, so the test for '' alone would miss unfilled columns.
  // The parentheses hold the OR together inside the AND chain of GetTyrePriceQuery; without them,
  // one half of the chain would be enough for a match.
  return text.empty() ? Fragment("({column} IS NULL OR {column} = '')", column)
                      : Fragment("{} = {}", column, text);
}

}  // namespace

Sql GetTdHasVehicleQuery(int type_id, int country_id) {
  return GetModuleFlagQuery("Type_TD"_sql, type_id, country_id);
}

// A tyre type must belong to the vehicle and also carry its number: the text 0600123 matches HSN
// 0600 with TSN 123. A vehicle with several numbers can therefore get tyre types for each of them.
// The text is always taken in 'de', whatever language the user has, because it serves as a key
// here.
Sql GetTdTyreTypesQuery1(int type_id) {
  return MakeQuery("GetTdTyreTypesQuery1", R"(
      SELECT DISTINCT tt.ABE, tt.VSN, tt.TTypeID, kba.TextStr
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeAddInfo AS i ON t.TypeID = i.TypeID AND i.AddInfoKeyID = {}
        INNER JOIN TB_TreeAddInfoText AS kba ON i.KeyValueTextID = kba.TextID AND kba.LangCode = 'de'
        INNER JOIN TB_Tyre_TType AS tt ON t.TypeID = tt.TypeID AND kba.TextStr = tt.HSN + tt.TSN
      WHERE t.TypeID = {})",
                   kKbaNumberKey, type_id);
}

// TyreColID is not selected, so DISTINCT merges equipments that agree in tyres and texts into one
// row.
Sql GetTdTyreDataQuery(int tyre_type_id, std::string_view language) {
  return MakeQuery("GetTdTyreDataQuery", R"(
      SELECT DISTINCT {columns}
      FROM TB_Tyre_TTypeEquipment AS e {tyres}
      WHERE e.TTypeID = {tyre_type})",
                   EquipmentColumns(DataColumns), JoinTyres(language), tyre_type_id);
}

// Starts from the vehicle instead of a tyre type. The tyre type is not among the columns, so an
// equipment that several of them share appears once.
Sql GetTdTyreDataQuery2(int type_id, std::string_view language) {
  return MakeQuery("GetTdTyreDataQuery2", R"(
      SELECT DISTINCT {columns}
      FROM TB_Tyre_TType AS tt
        INNER JOIN TB_Tyre_TTypeEquipment AS e ON tt.TTypeID = e.TTypeID {tyres}
      WHERE tt.TypeID = {type})",
                   EquipmentColumns(DataColumns), JoinTyres(language), type_id);
}

// Stays without an ORDER BY so that GetTdTyreDataQuery6Count can wrap it.
Sql GetTdTyreDataQuery6(int tyre_type_id, std::string_view language) {
  return MakeQuery("GetTdTyreDataQuery6", R"(
      SELECT DISTINCT {columns}
      FROM TB_Tyre_TTypeEquipment AS e {tyres}
      WHERE e.TTypeID = {tyre_type})",
                   EquipmentColumns(DetailColumns), JoinTyresWithDetails(language), tyre_type_id);
}

Sql GetTdTyreDataQuery6Count(int tyre_type_id, std::string_view language) {
  return CountRows(GetTdTyreDataQuery6(tyre_type_id, language));
}

// A size of a tyre's details as a number, or null for a text that is none.
Sql SizeRank(const Sql& size) { return Fragment("TRY_CAST(REPLACE({}, ',', '.') AS float)", size); }

// An empty size converts to 0, but it is none.
Sql IsSize(const Sql& size) {
  // TRY_CAST gives null for a text such as 'abc', which the first test rejects. The second rejects
  // blanks, which would otherwise rank as the smallest size. '16,5' passes both and ranks as 16.5.
  return Fragment("{} IS NOT NULL AND LTRIM({}) <> ''", SizeRank(size), size);
}

// Only tyres whose sizes are numbers count. Speed indices rank as the alphabet does, except that H
// lies between U and V. Of tyres of one rank, the ids choose, so that every engine takes the same.
Sql GetTdTyreDataSmallestTyreQuery(int tyre_type_id, int application, std::string_view language) {
  // The order of this array is the order of the ranks, and the index ties each rank to its
  // condition below. All four belong to the front tyre; the rear one matters only through its id,
  // as the last tie-break.
  const Sql sizes[] = {"fd.TyreWidth"_sql, "fd.AspectRatio"_sql, "fd.RimDiameter"_sql,
                       "fd.LoadIndex"_sql};
  // `given` leads from the tyre type to its vehicle, and `tt` back to all tyre types of that
  // vehicle. The ranks are selected because a DISTINCT query can sort only by what it selects, and
  // they stand last so that the offsets of TyreDetailColumn still hold. For the speed, U becomes
  // UA and H becomes UH, which sorts as T, UA, UH, V.
  return MakeQuery("GetTdTyreDataSmallestTyreQuery", R"(
      SELECT DISTINCT TOP 1 {columns},
        {width} AS WidthRank, {aspect} AS AspectRank, {rim} AS RimRank, {load} AS LoadRank,
        REPLACE(REPLACE(fd.SpeedIndex, 'U', 'UA'), 'H', 'UH') AS SpeedRank
      FROM TB_Tyre_TType AS given
        INNER JOIN TB_Tyre_TType AS tt ON given.TypeID = tt.TypeID
        INNER JOIN TB_Tyre_TTypeEquipment AS e ON tt.TTypeID = e.TTypeID {tyres}
      WHERE given.TTypeID = {tyre_type} AND f.Application = {application}
        AND {is_width} AND {is_aspect} AND {is_rim} AND {is_load}
      ORDER BY WidthRank, AspectRank, RimRank, LoadRank, SpeedRank, fTyreID, rTyreID)",
                   EquipmentColumns(DetailColumns), SizeRank(sizes[0]), SizeRank(sizes[1]),
                   SizeRank(sizes[2]), SizeRank(sizes[3]), JoinTyresWithDetails(language),
                   tyre_type_id, application, IsSize(sizes[0]), IsSize(sizes[1]), IsSize(sizes[2]),
                   IsSize(sizes[3]));
}

// An empty speed index is stored as it is or enciphered.
Sql GetTdTyresForSelectQuery(std::string_view language) {
  // NOT IN is not true for a null, so tyres without any speed index drop out as well. The inner
  // join also drops tyres whose application has no text in the language.
  return MakeQuery("GetTdTyresForSelectQuery", R"(
      SELECT DISTINCT app.TextStr, t.TyreSize, t.SpeedIndex, t.LoadIndex, t.Application
      FROM TB_Tyre_Tyre AS t
        INNER JOIN TB_Tyre_Tyre_TXT AS app ON t.Application = app.TextID AND app.LangCode = {}
      WHERE t.LoadIndex IS NOT NULL AND t.SpeedIndex NOT IN ('', {}))",
                   EncryptText(language), EncryptTextToString(""));
}

Sql BuildTyreMakesQuery() {
  return MakeQuery("BuildTyreMakesQuery", "SELECT DISTINCT TyreMakeID, TyreMake FROM TB_Tyre_Make");
}

Sql GetTdTyreDataQuery5(int tyre_id, std::string_view language, int country_id) {
  // The axle text has no link to the tyre; its fixed id attaches the same text to each row. Both
  // texts are joined inwardly, so a language that lacks either gives no row at all. The price is
  // joined outwardly, so a tyre without one still comes back, with a null price.
  return MakeQuery("GetTdTyreDataQuery5", R"(
      SELECT DISTINCT t.TyreSize, t.PresDepth, t.Width, t.LoadIndex, t.SpeedIndex,
        app.TextStr AS ApplicationText, axle.TextStr AS FRText, t.TyreID, t.Application, p.TyrePrice
      FROM TB_Tyre_Tyre AS t
        INNER JOIN TB_Tyre_Tyre_TXT AS app ON app.TextID = t.Application AND app.LangCode = {language}
        INNER JOIN TB_Tyre_Tyre_TXT AS axle ON axle.TextID = {axle_text} AND axle.LangCode = {language}
        LEFT OUTER JOIN TB_Tyre_Price AS p
          ON t.TyreID = p.TyreID AND p.TyreMakeID = {make} AND p.CountryID = {country}
      WHERE t.TyreID = {tyre}
      ORDER BY t.TyreSize, t.Width)",
                   EncryptText(language), kLoneTyreAxleTextId, kLoneTyreMakeId, country_id,
                   tyre_id);
}

Sql GetTdTyrePriceQuery(int type_id, int tyre_make_id, int country_id) {
  // UNION ALL keeps both halves complete: a tyre used on both axles gives two rows, where UNION
  // would merge them. Tyres without a price for this make and country stay in, with null.
  return MakeQuery("GetTdTyrePriceQuery", R"(
      SELECT TyreIDs.TyreID, p.TyrePrice
      FROM ({front} UNION ALL {rear}) AS TyreIDs
        LEFT OUTER JOIN TB_Tyre_Price AS p
          ON TyreIDs.TyreID = p.TyreID AND p.CountryID = {country} AND p.TyreMakeID = {make})",
                   TyresOfAxle("TB_Tyre_FTyreCol"_sql, type_id),
                   TyresOfAxle("TB_Tyre_RTyreCol"_sql, type_id), country_id, tyre_make_id);
}

Sql GetSpeedIndexRankingQuery() {
  return MakeQuery("GetSpeedIndexRankingQuery", R"(
      SELECT ParameterValue FROM TB_Application_Parameter WHERE Parameter = 'TyreSpeedIndexOrder')");
}

// A pair of load indices such as 91/89 counts as 91.89.
Sql GetKbPricesForTyreQuesry(const CatalogueSearch& search) {
  // The list goes into IN (...), which SQL does not allow to be empty; hence the rule that a
  // search holds at least one speed index.
  Sql speed_list;
  for (const std::string& index : search.speed_indices)
    speed_list += speed_list.empty() ? Fragment("{}", index) : Fragment(", {}", index);
  const TyreSize& size = search.size;
  // FormatCatalogue reads these 19 columns by position, so a change to the list must be made there
  // too. A stored load index of '104 / 102' loses its blanks and becomes 104.102, which satisfies
  // a search for 104. One that is no number becomes null and fails the comparison, so its tyre is
  // not offered.
  return MakeQuery("GetKbPricesForTyreQuesry", R"(
      SELECT DISTINCT k.KbPrice, k.Articelgroup, k.TyreWidth, k.AspectRatio, k.TyreConstruction,
        k.RimDiameter, k.LoadIndex, k.LoadIndex2, k.SpeedIndex, m.TyreMake, k.TyreMakeID,
        k.TyreProfile, k.TyreDesign, k.TyreTube, k.Runflat, k.EAN, k.TyreMakeArticleNo,
        k.ProfileImageName, k.KbPriceID
      FROM TB_Tyre_KbPrice AS k
        INNER JOIN TB_Tyre_Make AS m ON k.TyreMakeID = m.TyreMakeID AND k.CountryID = {country}
          AND k.TyreWidth = {width} AND k.AspectRatio = {aspect_ratio}
          AND k.TyreConstruction = {construction} AND k.RimDiameter = {rim_diameter}
          AND TRY_CAST(REPLACE(REPLACE(k.LoadIndex, ' ', ''), '/', '.') AS float) >= {load_index}
          AND k.SpeedIndex IN ({speed_indices}) AND k.ApplicationID = {application})",
                   search.country_id, size.width, size.aspect_ratio, size.construction,
                   size.rim_diameter, SqlDecimal(search.least_load_index, 0), speed_list,
                   search.application);
}

Sql GetKbPricesForTyreCountQuery(const CatalogueSearch& search) {
  return CountRows(GetKbPricesForTyreQuesry(search));
}

Sql GetTyrePriceQuery(const CatalogueTyre& tyre, int country_id) {
  // Construction, load index and design may be empty in the request and then match unfilled
  // columns. The other fields must be equal, so a null in one of those columns never matches.
  // Without DISTINCT, each matching catalogue entry gives a row of its own.
  return MakeQuery("GetTyrePriceQuery", R"(
      SELECT k.KbPrice
      FROM TB_Tyre_Make AS m
        INNER JOIN TB_Tyre_KbPrice AS k ON m.TyreMakeID = k.TyreMakeID AND m.TyreMake = {make}
          AND k.EAN = {ean} AND k.Articelgroup = {article_group}
          AND k.TyreWidth = {width} AND k.AspectRatio = {aspect_ratio} AND {construction}
          AND k.RimDiameter = {rim_diameter} AND {load_index} AND k.SpeedIndex = {speed_index}
          AND k.TyreProfile = {profile} AND k.ApplicationID = {application} AND {design}
          AND k.Runflat = {runflat} AND k.CountryID = {country})",
                   tyre.make, tyre.ean, tyre.article_group, tyre.size.width, tyre.size.aspect_ratio,
                   MatchesOptional("k.TyreConstruction"_sql, tyre.size.construction),
                   tyre.size.rim_diameter, MatchesOptional("k.LoadIndex"_sql, tyre.load_index),
                   tyre.speed_index, tyre.profile, tyre.application,
                   MatchesOptional("k.TyreDesign"_sql, tyre.design), tyre.runflat, country_id);
}

Sql CheckKbPricesForCountryQuery(int country_id) {
  // The filter leaves a single country and DISTINCT counts it once, so 500 prices still give 1.
  // COUNT returns a row even when nothing matches, so the caller gets 0 and not an empty result.
  return MakeQuery("CheckKbPricesForCountryQuery", R"(
      SELECT COUNT(DISTINCT CountryID) AS CountryExists FROM TB_Tyre_KbPrice WHERE CountryID = {})",
                   country_id);
}

}  // namespace vexa
