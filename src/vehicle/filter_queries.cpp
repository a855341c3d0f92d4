/*
 * Builds the SQL fragments that narrow a list of types. GetFilterJoins turns each filter into a
 * condition: a list of ids becomes an IN test, and the others become an EXISTS around a subquery
 * chosen by GetTypeFilterQuery. Those subqueries refer to the outer aliases t and r, so the
 * enclosing statement must define both. The remaining functions give conditions on class and name,
 * and joins for modules and built-in components.
 */
#include "vehicle/filter_queries.h"

#include <algorithm>
#include <vector>

#include "core/search_text.h"
#include "core/sql_fragments.h"
#include "platform/text.h"
#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// Beyond any stored value, and small enough to calculate with.
constexpr int kNumberLimit = 20'000'000;

// Build dates are the numbers YYYYMM, and the month may be 0.
int StartOfYear(std::string_view year) {
  // Clamping comes before the multiplication so that the result fits an int: 20,000,000 * 100 is
  // 2,000,000,000, and adding 12 still fits. The year 2015 gives 201500.
  return std::clamp(ToInt(year), -kNumberLimit, kNumberLimit) * 100;
}
// The year 2015 gives 201512, its December.
int EndOfYear(std::string_view year) { return StartOfYear(year) + 12; }

// Digits with a sign and a decimal point. Blanks may group them.
Sql DecimalOf(std::string_view value) {
  const std::string text = RemoveCharacters(Trim(value), " ");
  // The text is cut at the first character that can't belong to the number, so "1 200 kg" becomes
  // "1200". If there is none, find_first_not_of gives npos and substr keeps everything.
  const double number = ToDouble(text.substr(0, text.find_first_not_of("+-.0123456789")));
  return SqlDecimal(std::clamp<double>(number, -kNumberLimit, kNumberLimit), 2);
}

Sql HasText(const Sql& text, std::string_view value) {
  return Fragment("AND {} = {}", SqlNormalizedExpr(text), NormalizeSearchText(value));
}

// The key `k` must be joined in the statement, as it supplies the tolerance. With a number of 100
// and a FilterRange of 5, values from 95 to 105 pass.
Sql IsNear(const Sql& column, const Sql& number) {
  return Fragment("AND {} BETWEEN {number} - k.FilterRange AND {number} + k.FilterRange", column,
                  number);
}

// The condition on a value `v` of the key `k`.
Sql ValueMatches(int key, std::string_view value, const AddInfoKeyTypeMap& key_types) {
  // Only the integer comparisons use this normalised text. Decimals are read from the original
  // value, because normalising drops the dots and would turn "2.5" into 25.
  const std::string digits = NormalizeSearchText(value);
  if (key == kBuildFromKey) return Fragment("AND v.IntValue >= {}", StartOfYear(digits));
  if (key == kBuildToKey) return Fragment("AND v.IntValue <= {}", EndOfYear(digits));

  // For a key that isn't in the map, or one of another data type, no condition is added. The type
  // then passes if it has any value of that key.
  const auto type = key_types.find(key);
  if (type == key_types.end()) return {};
  if (type->second == "S") return HasText("v.TextStr"_sql, value);
  if (type->second == "I") return IsNear("v.IntValue"_sql, Fragment("{}", ToInt(digits)));
  if (type->second == "F") return IsNear("v.FloatValue"_sql, DecimalOf(value));
  return {};
}

// The type's values `v` of a key. A national value counts only in the place of an international
// one.
Sql ValuesOf(int key, const TypeFilters& filters, const Sql& joins) {
  // The search starts from the international row, country 0, and ISNULL prefers the national text
  // where there is one. A national value without an international row is therefore not found. The
  // text ends inside its WHERE clause, so callers can append conditions that begin with AND;
  // further joins have to go in through the joins argument.
  return Fragment(R"(
        SELECT * FROM TB_TreeAddInfo AS intl
          LEFT OUTER JOIN TB_TreeAddInfo AS nat ON intl.TypeID = nat.TypeID
            AND nat.AddInfoKeyID = {key} AND nat.CountryID = {country}
          INNER JOIN TB_TreeAddInfoText AS v
            ON ISNULL(nat.KeyValueTextID, intl.KeyValueTextID) = v.TextID
              AND v.LangCode IN ({language}, '0') {joins}
        WHERE intl.TypeID = t.TypeID AND intl.AddInfoKeyID = {key} AND intl.CountryID = 0)",
                  key, filters.country_id, filters.language, joins);
}

// The key is joined as `k` for the FilterRange that IsNear uses.
Sql MatchingValues(int key, std::string_view value, const TypeFilters& filters) {
  return ValuesOf(key, filters,
                  "INNER JOIN TB_TreeAddInfoKey AS k ON intl.AddInfoKeyID = k.AddInfoKeyID"_sql) +
         ValueMatches(key, value, filters.key_types);
}

// A type without an end of production is still built.
Sql ProductionInYear(std::string_view year, const TypeFilters& filters) {
  // The start of production is the value `v`, and its end is joined beside it as UntilText. For
  // 2015 a type passes if it began by 201512 and ended no earlier than 201500, or has no end. An
  // end stored as 201500, without a month, still counts as 2015.
  const Sql end = JoinAddInfo("Until"_sql, "intl.TypeID"_sql, kBuildToKey, filters.country_id) +
                  JoinAddInfoText("Until"_sql, filters.language);
  return ValuesOf(kBuildFromKey, filters, end) +
         Fragment(
             "AND v.IntValue <= {} AND (UntilText.IntValue >= {} OR UntilText.IntValue IS NULL)",
             EndOfYear(year), StartOfYear(year));
}

// Only a class with a key of the country's own has national numbers there.
Sql MatchingNationalNumbers(std::string_view number, const TypeFilters& filters) {
  return Fragment(R"(
        SELECT * FROM TB_TreeCountry AS c
          INNER JOIN TB_TreeAddInfo AS info ON c.NatVehicleNrAddInfoKey = info.AddInfoKeyID
          INNER JOIN TB_TreeAddInfoText AS v
            ON info.KeyValueTextID = v.TextID AND v.LangCode IN ({language}, '0')
        WHERE c.CountryID = {country} AND info.TypeID = t.TypeID {has_number}
          AND r.ClassID IN (
            SELECT ck.ClassID FROM TB_TreeClassAddInfo AS ck
              INNER JOIN TB_TreeAddInfoKey AS k ON ck.AddInfoKeyID = k.AddInfoKeyID
              INNER JOIN TB_TreeAddInfoDCR AS dcr ON k.AddInfoKeyID = dcr.AddInfoKeyID
            WHERE dcr.CountryID = {country}))",
                  filters.language, filters.country_id, HasText("v.TextStr"_sql, number));
}

Sql MatchingComponents(int class_id, std::string_view part, int country_id) {
  // The component's own type, range and maker get the aliases ct, cr and cm, which keeps them
  // apart from the vehicle's t and r. With an empty part there is no name condition, so any
  // component of the class is enough.
  return Fragment(R"(
        SELECT * FROM TB_TreeTypeComponent AS tc
          INNER JOIN TB_TreeType AS ct ON tc.ComponentTypeID = ct.TypeID
          INNER JOIN TB_TreeRange AS cr ON ct.RangeID = cr.RangeID
          INNER JOIN TB_TreeMake AS cm ON cr.MakeID = cm.MakeID {names}
        WHERE tc.TypeID = t.TypeID AND cr.ClassID = {class} AND cm.IsComponent = 1 {has_name})",
                  JoinTypeName("ct.TypeID"_sql, country_id), class_id,
                  GetNameFilter(TypeName(), part));
}

// A statement that has a row when the type passes the filter.
Sql GetTypeFilterQuery(int key, std::string_view value, const TypeFilters& filters) {
  switch (key) {
    case kNationalNumberFilter:
      return MatchingNationalNumbers(value, filters);
    case kBuildYearFilter:
      return ProductionInYear(NormalizeSearchText(value), filters);
    case kEngineFilter:
    case kGearboxFilter:
    case kAxleFilter:
    case kBrakeFilter:
      // The filter keys of components are negated class ids: kEngineFilter, -4, looks in class 4.
      return MatchingComponents(-key, value, filters.country_id);
    default:
      return MatchingValues(key, value, filters);
  }
}

Sql IsListed(std::string_view type_ids) {
  // The whole list is normalised before it is split, so "12; 15" gives the ids 12 and 15.
  const std::string list = NormalizeSearchText(type_ids);
  std::vector<int> ids;
  for (const std::string_view id : Tokens(list, ";")) ids.push_back(ToInt(id));
  return Fragment("AND t.TypeID IN ({})", IdList(ids));
}

// The condition on the flags `d` of TB_Vehicle_Data; empty for a module that has none.
Sql HasModuleFlag(std::string_view module) {
  if (module == "SOS") return "d.Type_SOS = 1"_sql;
  if (module == "AD") return "d.Type_AD = 1"_sql;
  if (module == "LT") return "d.Type_LT = 1"_sql;
  if (module == "MD") return "d.Type_MD = 1"_sql;
  if (module == "TM") return "(d.Type_TM = 1 OR d.Type_aTM = 1)"_sql;
  if (module == "TD") return "d.Type_TD = 1"_sql;
  if (module == "WD") return "d.Type_WD = 1"_sql;
  if (module == "Ctrl") return "d.Type_Ctrl = 1"_sql;
  return {};
}

// The condition that the type passes the filter.
Sql Passes(int key, std::string_view value, const TypeFilters& filters) {
  // EXISTS asks only whether there is a row, so several matching values don't repeat the type.
  return Fragment("AND EXISTS ({})", GetTypeFilterQuery(key, value, filters));
}

}  // namespace

Sql getVtNumericAddInfoKeyIDs() {
  return MakeQuery("getVtNumericAddInfoKeyIDs",
                   "SELECT AddInfoKeyID, KeyDataType FROM TB_TreeAddInfoKey");
}

Sql GetFilterJoins(const TypeFilters& filters) {
  Sql conditions;
  for (const auto& [key, value] : filters.values) {
    // An empty value means that the filter isn't set. The VIN has no condition here; callers must
    // apply it separately.
    if (value.empty() || key == kVinFilter) continue;
    conditions += key == kTypeIdsFilter ? IsListed(value) : Passes(key, value, filters);
  }
  return conditions;
}

Sql GetNationalNumberFilter(std::string_view number, int country_id, std::string_view language) {
  // The values and key types stay empty because the branch for national numbers reads only the
  // country and the language.
  return Passes(kNationalNumberFilter, number, {{}, {}, country_id, language});
}

Sql GetVehicleClassFilter(const VehicleClasses& classes) {
  // Starting from a false condition lets each class be added with OR. For cars alone the result is
  // AND (1 = 0 OR t.ShowAsCar = 1); with no class wanted, the false condition remains and nothing
  // passes.
  Sql shown = "1 = 0"_sql;
  if (classes.car != 0) shown += "OR t.ShowAsCar = 1"_sql;
  if (classes.truck != 0) shown += "OR t.ShowAsTruck = 1"_sql;
  if (classes.motorcycle != 0) shown += "OR t.ShowAsMotorcycle = 1"_sql;
  return Fragment("AND ({})", shown);
}

Sql GetNameFilter(const Sql& name, std::string_view part) {
  // Without this return the pattern would be "%%", which still rejects a name that is NULL.
  if (part.empty()) return {};
  return Fragment("AND {} LIKE {}", SqlNormalizedExpr(name), "%" + NormalizeSearchText(part) + "%");
}

Sql GetModuleFilterJoin(std::string_view module, int country_id) {
  // These two modules are looked up for the given country, while the flags of the others are read
  // from the rows of country 0.
  if (module == "COO" || module == "COONEW") {
    return Fragment(
        "INNER JOIN TB_COO_Finish AS f ON t.TypeID = f.TypeID AND f.CountryID = {} AND {} = 1",
        country_id, module == "COO" ? "f.Finish"_sql : "f.IsNew"_sql);
  }
  const Sql flag = HasModuleFlag(module);
  // An unknown module name adds no join, so it leaves the list as it is.
  if (flag.empty()) return {};
  return Fragment(
      "INNER JOIN TB_Vehicle_Data AS d ON t.TypeID = d.Type_ID AND d.CountryID = 0 AND {}", flag);
}

Sql GetComponentFilterJoin(int component_type_id) {
  // An id of 0 means that no component is asked for.
  if (component_type_id == 0) return {};
  return Fragment(R"(
        INNER JOIN TB_TreeTypeComponent AS built_in
          ON t.TypeID = built_in.TypeID AND built_in.ComponentTypeID = {})",
                  component_type_id);
}

}  // namespace vexa
