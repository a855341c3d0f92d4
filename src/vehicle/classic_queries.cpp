#include "vehicle/classic_queries.h"

#include "platform/text.h"
#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

constexpr int kHomeCountryId = 1;

constexpr int kKwWindow = 5;
constexpr int kCcmWindow = 100;
constexpr int kKgWindow = 1000;

// The value that was joined under that name, as a number.
Sql Number(const Sql& name) {
  return Fragment("ISNULL(TRY_CAST({}Text.TextStr AS integer), 0)", name);
}

Sql BuildFrom() { return Number("From"_sql); }
Sql BuildTo() { return Number("To"_sql); }
Sql Power() { return Number("Kw"_sql); }
Sql Capacity() { return Number("Ccm"_sql); }
Sql Weight() { return Number("Kg"_sql); }
Sql Axles() { return "ISNULL(AxlesText.TextStr, '')"_sql; }

Sql JoinKbaNumbers() {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TreeAddInfo AS Kba ON t.TypeID = Kba.TypeID AND Kba.AddInfoKeyID = {}
        LEFT OUTER JOIN TB_TreeAddInfoText AS KbaText ON Kba.KeyValueTextID = KbaText.TextID)",
                  kKbaNumberKey);
}

Sql JoinRangeNames() { return JoinRangeName("r.RangeID"_sql, kHomeCountryId); }

// From the range `r` to its names and its make `m` with its names.
Sql JoinMakeAndNames() {
  return JoinRangeNames() + "INNER JOIN TB_TreeMake AS m ON r.MakeID = m.MakeID"_sql +
         JoinMakeName("m.MakeID"_sql, kHomeCountryId);
}

Sql JoinClassName(const Sql& languages) {
  return Fragment(R"(
        INNER JOIN TB_TreeClasses AS c ON m.MakeID = c.MakeID
        INNER JOIN TB_TreeAddInfoText AS ClassText
          ON c.ClassTextID = ClassText.TextID AND ClassText.LangCode IN ({}))",
                  languages);
}

struct Selection {
  Sql columns;
  Sql joins;
  Sql condition;
};

// Selects from the types `t` that are sold at home, with their ranges `r`, names and values.
Sql GetOldVexaTypeQuery(const Selection& selection, std::string_view language) {
  const std::pair<Sql, int> values[] = {{"From"_sql, kBuildFromKey},  {"To"_sql, kBuildToKey},
                                        {"Kw"_sql, kPowerKey},        {"Ccm"_sql, kCapacityKey},
                                        {"Version"_sql, kVersionKey}, {"Kg"_sql, kWeightKey},
                                        {"Axles"_sql, kAxlesKey}};
  Sql value_joins;
  for (const auto& [name, key] : values) {
    value_joins +=
        JoinAddInfo(name, "t.TypeID"_sql, key, kHomeCountryId) + JoinAddInfoText(name, language);
  }
  return MakeQuery("GetOldVexaTypeQuery", R"(
      SELECT DISTINCT {columns}
      FROM TB_TreeRange AS r
        INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID
        {joins}
        LEFT OUTER JOIN TB_TreeTypeText AS TypeInt
          ON t.TypeID = TypeInt.TypeID AND TypeInt.CountryID = 0
        LEFT OUTER JOIN TB_TreeTypeText AS TypeNat
          ON t.TypeID = TypeNat.TypeID AND TypeNat.CountryID = {country}
        {values} {kba_numbers}
      WHERE {sold} AND {condition})",
                   selection.columns, selection.joins, kHomeCountryId, value_joins,
                   JoinKbaNumbers(), IsSoldIn("t.TypeID"_sql, kHomeCountryId), selection.condition);
}

Sql Within(const Sql& value, double middle, int window) {
  if (middle == 0) return {};
  return Fragment("AND {value} >= {} AND {value} <= {}", value, Truncate(middle - window),
                  Truncate(middle + window));
}

Sql WindowConditions(const SearchWindows& windows) {
  Sql conditions = Within(Power(), windows.kw, kKwWindow) +
                   Within(Capacity(), windows.ccm, kCcmWindow) +
                   Within(Weight(), windows.tonnes * 1000.0, kKgWindow);
  if (windows.year != 0) {
    // Build dates are numbers of the form YYYYMM.
    const double year = windows.year * 100.0;
    conditions += Fragment("AND {} <= {} AND ({to} >= {} OR {to} = 0)", BuildFrom(),
                           Truncate(year + 12), BuildTo(), Truncate(year));
  }
  return conditions;
}

Sql Conditions(const ClassicVehicleSearch& search) {
  Sql conditions = WindowConditions(search.windows) + GetVehicleClassFilter(search.classes);
  if (search.component_id != 0) {
    conditions += Fragment(
        "AND t.TypeID IN (SELECT TypeID FROM TB_TreeTypeComponent WHERE ComponentTypeID = {})",
        search.component_id);
  }
  return conditions;
}

Sql Conditions(const ClassicComponentSearch& search) {
  Sql conditions = WindowConditions(search.windows);
  if (search.vehicle_type_id != 0) {
    conditions += Fragment(
        "AND t.TypeID IN (SELECT ComponentTypeID FROM TB_TreeTypeComponent WHERE TypeID = {})",
        search.vehicle_type_id);
  }
  return conditions;
}

// One level of the tree. A list of types joins nothing, and so has no range name to test.
struct Level {
  Sql id;
  Sql name;
  Sql further_fields;
  Sql joins;
  Sql parent;
};

template <typename Search>
Sql ListQuery(const Level& level, const Search& search) {
  const Sql columns = Fragment(R"(
        {} AS Range_Name, {} AS TypeText, KbaText.TextStr AS NumberText,
        VersionText.TextStr AS VersionText, {} AS AxleText, {} AS Id, {} AS Name {})",
                               level.joins.empty() ? "''"_sql : RangeName(), TypeName(), Axles(),
                               level.id, level.name, level.further_fields);
  return GetOldVexaTypeQuery({columns, level.joins, level.parent + Conditions(search)},
                             search.language) +
         "ORDER BY Name, Id"_sql;
}

Level Ranges(int make_id) {
  return {"r.RangeID"_sql, RangeName(), {}, JoinRangeNames(), Fragment("r.MakeID = {}", make_id)};
}

Level Types(int range_id, const Sql& further_fields) {
  return {"t.TypeID"_sql, TypeName(), further_fields, {}, Fragment("t.RangeID = {}", range_id)};
}

Sql DetailColumns(const Sql& make_name) {
  return Fragment(R"(
        m.MakeID, r.RangeID, t.TypeID, {}, {}, {},
        ISNULL(m.TcdMake, 0), ISNULL(r.TcdRange, 0), ISNULL(t.TcdType, 0), r.ClassID,
        KbaText.TextStr, {}, {}, {}, {}, t.ShowAsCar, t.ShowAsTruck, t.ShowAsMotorcycle)",
                  make_name, RangeName(), TypeName(), BuildFrom(), BuildTo(), Power(), Capacity());
}

Sql DetailsQuery(int type_id, std::string_view language, const Sql& make_name, const Sql& joins) {
  return GetOldVexaTypeQuery(
      {Fragment("{}, VersionText.TextStr, {}, {}", DetailColumns(make_name), Weight(), Axles()),
       JoinMakeAndNames() + joins, Fragment("t.TypeID = {}", type_id)},
      language);
}

// The international value of a key, in whatever language.
Sql JoinInternationalValue(const Sql& name, int key) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_TreeAddInfo AS {name}Int
          ON t.TypeID = {name}Int.TypeID AND {name}Int.AddInfoKeyID = {} AND {name}Int.CountryID = 0
        LEFT OUTER JOIN TB_TreeAddInfoText AS {name}Text
          ON {name}Int.KeyValueTextID = {name}Text.TextID)",
                  name, key);
}

}  // namespace

Sql GetVtMakesQuery(const ClassicVehicleSearch& search) {
  return ListQuery({"m.MakeID"_sql, MakeName(), {}, JoinMakeAndNames(), "m.IsComponent = 0"_sql},
                   search);
}

Sql GetVtRangesQuery(int make_id, const ClassicVehicleSearch& search) {
  return ListQuery(Ranges(make_id), search);
}

Sql GetVtTypesQuery(int range_id, const ClassicVehicleSearch& search) {
  return ListQuery(
      Types(range_id,
            Fragment(", r.ClassID, {}, NULLIF({}, 0), {}, {}, VersionText.TextStr, {}, {}",
                     BuildFrom(), BuildTo(), Power(), Capacity(), Weight(), Axles())),
      search);
}

Sql GetCoClassesQuery(const ClassicComponentSearch& search) {
  return ListQuery({"m.MakeID"_sql,
                    "ClassText.TextStr"_sql,
                    {},
                    JoinMakeAndNames() + JoinClassName(Fragment("{}", search.language)),
                    "m.IsComponent = 1"_sql},
                   search);
}

Sql GetCoMakesQuery(int class_make_id, const ClassicComponentSearch& search) {
  return ListQuery(Ranges(class_make_id), search);
}

Sql GetCoTypesQuery(int maker_range_id, const ClassicComponentSearch& search) {
  return ListQuery(Types(maker_range_id, Fragment(", {}, {}, {}, {}, VersionText.TextStr",
                                                  BuildFrom(), BuildTo(), Power(), Capacity())),
                   search);
}

Sql GetVtTypeDetailsQuery1(int type_id) {
  return MakeQuery("GetVtTypeDetailsQuery1", "SELECT m.IsComponent FROM {} WHERE t.TypeID = {}",
                   TypeWithRangeAndMake(), type_id);
}

Sql GetVtTypeDetailsQuery2(int type_id, std::string_view language) {
  return DetailsQuery(type_id, language, MakeName(), {});
}

Sql GetVtTypeDetailsQuery3(int type_id, std::string_view language) {
  return DetailsQuery(type_id, language, "ClassText.TextStr"_sql,
                      JoinClassName(Fragment("{}, '0'", language)));
}

Sql GetVtTypeDetails2Query(std::span<const int> type_ids) {
  return MakeQuery("GetVtTypeDetails2Query", R"(
      SELECT DISTINCT {columns}
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        {names} {values} {kba_numbers}
      WHERE t.TypeID IN ({types}))",
                   DetailColumns(MakeName()),
                   JoinMakeAndNames() + JoinTypeName("t.TypeID"_sql, kHomeCountryId),
                   JoinInternationalValue("From"_sql, kBuildFromKey) +
                       JoinInternationalValue("To"_sql, kBuildToKey) +
                       JoinInternationalValue("Kw"_sql, kPowerKey) +
                       JoinInternationalValue("Ccm"_sql, kCapacityKey),
                   JoinKbaNumbers(), IdList(type_ids));
}

}  // namespace vexa
