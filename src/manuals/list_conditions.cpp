#include "manuals/list_conditions.h"

namespace vexa {
namespace {

Sql IsListedUnder(std::string_view parameter, const Sql& group_id) {
  return Fragment(R"(EXISTS (SELECT 1 FROM TB_Application_Parameter AS p
          WHERE p.Parameter = {} AND TRY_CAST(p.ParameterValue AS integer) = {}))",
                  parameter, group_id);
}

}  // namespace

Sql SignedId(const Sql& column, IdSign sign) {
  return sign == IdSign::kNegated ? column + "* -1"_sql : column;
}

Sql AllOf(std::initializer_list<Sql> conditions) {
  Sql all;
  for (const Sql& condition : conditions) {
    if (!condition.empty()) all += all.empty() ? condition : "AND"_sql + condition;
  }
  return all;
}

Sql MainGroupIsNotHidden() { return "NOT"_sql + IsListedUnder("NotVisibleTMGroup", "ms.MGID"_sql); }

Sql MainGroupIsShown(ManualModule module) {
  return Fragment(R"(EXISTS (SELECT 1 FROM TB_Topic_VisibleForModul AS v
          WHERE v.MGID = ms.MGID AND v.ModulID = {}) AND {})",
                  module, MainGroupIsNotHidden());
}

Sql InWiringSubGroup() { return IsListedUnder("WiringDiagramSubGroup", "i.SGRID"_sql); }

Sql OutsideWiringSubGroups() { return "NOT"_sql + InWiringSubGroup(); }

Sql InSubGroup(std::optional<int> sub_group_id) {
  return sub_group_id ? Fragment("i.SGRID = {}", *sub_group_id) : Sql();
}

Sql ItemIsNot(int item_id) { return Fragment("i.ItemMpID <> {}", item_id); }

Sql ManualTable(ManualBinding binding) {
  return binding == ManualBinding::kType ? "TB_TM_TypeManuals AS m"_sql
                                         : "TB_TM_AutoTypeManuals AS m"_sql;
}

Sql ManualApplies(ManualBinding binding, const TmScope& scope) {
  return binding == ManualBinding::kType ? Fragment("m.Type_ID = {}", scope.type_id)
                                         : AutoTypeApplies("m"_sql, scope.key);
}

Sql ManualIsFoundUnder(std::optional<int> search_qualifier_id) {
  if (!search_qualifier_id) return {};
  return Fragment(R"(EXISTS (SELECT 1 FROM TB_SearchQualColID_QualID AS s
          WHERE s.QualColID = m.QualColID AND s.QualID = {}))",
                  *search_qualifier_id);
}

Sql ItemHasManual(ManualBinding binding, const Sql& condition) {
  return Fragment("EXISTS (SELECT 1 FROM {} WHERE {})", ManualTable(binding),
                  AllOf({"m.ItemMpID = i.ItemMpID"_sql, condition}));
}

Sql ItemHasManual(const TmScope& scope) {
  using enum ManualBinding;
  return Fragment("({} OR {})", ItemHasManual(kType, ManualApplies(kType, scope)),
                  ItemHasManual(kAutoType, ManualApplies(kAutoType, scope)));
}

}  // namespace vexa
