/*
 * Builds the statements that translate between the tree's ids and other numberings, and those that
 * read a type's module flags. The simple lookups select from one table by one id and give no row
 * when it isn't there. Others join type, range and make to give several ids at once. Both module
 * statements share ModuleFlags, so their columns stay in the same order for readers that go by
 * position.
 */
#include "vehicle/id_queries.h"

#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// The flag may refer to an alias that only the join defines, so the two must be passed as a
// matching pair. Type_TM adds two flags and can be 2, so readers should test for more than 0.
Sql ModuleFlags(std::span<const int> type_ids, const Sql& coo_flag, const Sql& coo_join) {
  return Fragment(R"(
      SELECT d.Type_ID, d.Type_AD, d.Type_LT, d.Type_MD, d.Type_TM + d.Type_aTM AS Type_TM,
        d.Type_WD, d.Type_TD, d.Type_SOS, {} AS Type_COO
      FROM TB_Vehicle_Data AS d {}
      WHERE d.Type_ID IN ({}))",
                  coo_flag, coo_join, IdList(type_ids));
}

}  // namespace

Sql GetVtTypeIdByTcdQuery(int tcd_type, int class_id) {
  // A number can stand on the type itself or in the reference table. UNION ALL doesn't remove
  // repeats, so a type found both ways is given twice.
  return MakeQuery("GetVtTypeIdByTcdQuery", R"(
      SELECT t.TypeID
      FROM TB_TreeRange AS r INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID
      WHERE t.TcdType = {number} AND r.ClassID = {class}
      UNION ALL
      SELECT t.TypeID
      FROM TB_TreeRange AS r
        INNER JOIN TB_TreeType AS t ON r.RangeID = t.RangeID
        INNER JOIN TB_TreeExtTcdReference AS x ON t.TypeID = x.TypeID
      WHERE x.TcdTypeID = {number} AND x.ClassID = {class})",
                   tcd_type, class_id);
}

// A KBA number is a value of Germany, country 1.
Sql GetVtTypeIdByKBANoQuery(std::string_view number) {
  // The text is compared exactly as given, without normalising. Both international values and
  // those of country 1 are searched.
  return MakeQuery("GetVtTypeIdByKBANoQuery", R"(
      SELECT t.TypeID
      FROM TB_TreeAddInfoText AS v
        INNER JOIN TB_TreeAddInfo AS i
          ON v.TextID = i.KeyValueTextID AND i.AddInfoKeyID = {} AND i.CountryID IN (0, 1)
        INNER JOIN TB_TreeType AS t ON i.TypeID = t.TypeID
      WHERE v.TextStr = {} AND v.LangCode IN ('0', 'de'))",
                   kKbaNumberKey, number);
}

Sql GetVtTcdMakeIdByMakeIdQuery(int make_id) {
  return Fragment("SELECT TcdMake FROM TB_TreeMake WHERE MakeID = {}", make_id);
}

Sql GetVtMakeIdByTcdMakeIdQuery(int tcd_make) {
  return Fragment("SELECT MakeID FROM TB_TreeMake WHERE TcdMake = {}", tcd_make);
}

Sql GetVtTcdRangeIdbyRangeIdQuery(int range_id) {
  return Fragment("SELECT TcdRange FROM TB_TreeRange WHERE RangeID = {}", range_id);
}

Sql GetVtRangeIdByTcdRangeIdQuery(int tcd_range) {
  return Fragment("SELECT RangeID FROM TB_TreeRange WHERE TcdRange = {}", tcd_range);
}

Sql GetFuelTypeTextIdQuery(int type_id, int country_id) {
  // Descending order puts the row of country 1 before that of country 0, so a reader that takes
  // the first row gets the national value.
  return MakeQuery("GetFuelTypeTextIdQuery", R"(
      SELECT KeyValueTextID
      FROM TB_TreeAddInfo
      WHERE TypeID = {type} AND AddInfoKeyID = {key} AND CountryID IN (0, {country})
      ORDER BY CountryID DESC)",
                   type_id, kFuelKey, country_id);
}

Sql GetVtTcdByTypeIdQuery(int type_id) {
  return MakeQuery("GetVtTcdByTypeIdQuery", R"(
      SELECT t.TcdType, r.ClassID
      FROM TB_TreeType AS t INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
      WHERE t.TypeID = {})",
                   type_id);
}

Sql GetVtIdsByTypeIdQuery(int type_id) {
  return MakeQuery("GetVtIdsByTypeIdQuery",
                   "SELECT m.MakeID, r.RangeID, r.ClassID, t.TcdType FROM {} WHERE t.TypeID = {}",
                   TypeWithRangeAndMake(), type_id);
}

Sql GetVtMakeIdByRangeIdQuery(int range_id) {
  return Fragment("SELECT MakeID, ClassID FROM TB_TreeRange WHERE RangeID = {}", range_id);
}

Sql GetVtModuleDataForVehicleQuery(std::span<const int> type_ids, int country_id) {
  // The outer join keeps vehicles that have no row in TB_COO_Finish for this country, and ISNULL
  // gives them 0.
  return ModuleFlags(
      type_ids, "ISNULL(f.Finish, 0)"_sql,
      Fragment("LEFT OUTER JOIN TB_COO_Finish AS f ON d.Type_ID = f.TypeID AND f.CountryID = {}",
               country_id));
}

Sql GetVtModuleDataForVehicleNoCOO(std::span<const int> type_ids) {
  // The constant 0 fills the last column without touching TB_COO_Finish, so the statement works
  // where that table is absent.
  return ModuleFlags(type_ids, "0"_sql, {});
}

}  // namespace vexa
