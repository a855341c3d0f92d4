#include "maintenance/adjustment_queries.h"

#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "maintenance/manual_content.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

// From the entries `ad` to their values `tv`, with the restrictions `vr` that bear on the country.
Sql JoinValueList(int country_id) {
  return "INNER JOIN TB_AD_TypeValueCol AS tv ON ad.TypeValueID = tv.TypeValueID"_sql +
         JoinValueRestriction(country_id);
}

// The same, and on to each value's own row `v`.
Sql JoinValues(int country_id) {
  return JoinValueList(country_id) + "INNER JOIN TB_AD_ADValue AS v ON tv.ValueID = v.ValueID"_sql;
}

// The condition that goes with those joins.
Sql IsShown(int type_id, int country_id) {
  return Fragment("ad.TypeID = {} AND {}", type_id, PassesValueRestriction(country_id));
}

Sql IsShown(const AdScope& scope) { return IsShown(scope.type_id, scope.country_id); }

Sql JoinMaintenanceItems() {
  return "INNER JOIN TB_MD_AssocItems AS md ON ad.ItemMpID = md.ItemMpID"_sql;
}

// The text `vt` of the value, by an inner or an outer join, and the text `ut` of its quantity.
Sql JoinValueTexts(std::string_view language, const Sql& join = "INNER"_sql) {
  return Fragment(R"(
        {join} JOIN TB_AD_ADValue_TXT AS vt ON v.ValueID = vt.ValueID AND vt.LangCode = {language}
        LEFT OUTER JOIN TB_AD_ADQuantity_TXT AS ut
          ON v.QuantityID = ut.QuantityID AND ut.LangCode = {language})",
                  join, EncryptText(language));
}

Sql JoinQualifier(std::string_view language) {
  return JoinQualText({}, "qt"_sql, language, "ad.QualColID"_sql, /*with_zero=*/false);
}

Sql ValueTextColumns() {
  return "qt.TextStr AS QualColTextStr, vt.TextStr AS ValueText, ut.TextStr AS ADQuantityTextStr"_sql;
}

// Whether rows that read alike are listed once. A page shows every row, as often as it comes.
enum class Repeats { kFolded, kKept };

// The values of the items `si` of the topic tree, with the item's text `it`.
Sql ItemsStatement(const AdScope& scope, const Sql& columns, const Sql& joins, const Sql& condition,
                   const Sql& order, Repeats repeats = Repeats::kFolded) {
  return MakeQuery("GetAdItemsQuery", R"(
      SELECT {distinct} {columns}
      FROM TB_AD_AD AS ad
        INNER JOIN TB_Topic_SubGRItem AS si ON ad.ItemMpID = si.ItemMpID
        {values} {item_text} {joins}
      WHERE {shown} {condition}
      ORDER BY {order})",
                   repeats == Repeats::kFolded ? "DISTINCT"_sql : Sql(), columns,
                   JoinValues(scope.country_id),
                   JoinItemMpText({}, "it"_sql, scope.language, "ad.ItemMpID"_sql), joins,
                   IsShown(scope), condition, order);
}

// The same with the value columns in front of `columns`.
Sql ValuesStatement(const AdScope& scope, const Sql& columns, const Sql& joins,
                    const Sql& condition, const Sql& order, Repeats repeats = Repeats::kFolded) {
  const Sql all_columns = Fragment(R"(
        ad.ItemMpID, it.TextStr AS ItemMpText, {}, nt.TextStr AS AddTextStr, i.ImageName,
        {} tv.SortNr AS ItemSort)",
                                   ValueTextColumns(), columns);
  const Sql all_joins = Fragment(R"({joins} {texts} {qualifier}
        LEFT OUTER JOIN TB_AD_ADAddText_TXT AS nt
          ON v.AddTextID = nt.AddTextID AND nt.LangCode = {language}
        LEFT OUTER JOIN TB_Image AS i ON v.ImageID = i.ImageID)",
                                 joins, JoinValueTexts(scope.language),
                                 JoinQualifier(scope.language), EncryptText(scope.language));
  return ItemsStatement(scope, all_columns, all_joins, condition, order, repeats);
}

// From the entries `ad` to the place `ms` of their sub group in a main group.
Sql JoinMainGroup() {
  return R"(
        INNER JOIN TB_Topic_SubGRItem AS si ON ad.ItemMpID = si.ItemMpID
        INNER JOIN TB_Topic_MainGRSubGR AS ms ON si.SGRID = ms.SGRID)"_sql;
}

// From the items `si` to their sub group `s` and its text `st`.
Sql JoinSubGroup(std::string_view language) {
  return Fragment(R"(
        INNER JOIN TB_Topic_SubGR AS s ON si.SGRID = s.SGRID
        INNER JOIN TB_Topic_SubGR_TXT AS st ON s.SGRTextID = st.SGRTextID AND st.LangCode = {})",
                  EncryptText(language));
}

// The elements `c` of the container, joined to the entries `ad` of the items that they cite.
Sql CitationsIn(ContentContainer container, int id) {
  const Sql entries =
      Fragment("INNER JOIN TB_AD_AD AS ad ON c.ContentID = ad.ItemMpID AND c.KindOfContentID = {}",
               kAdjustmentContent);
  if (container == ContentContainer::kBlock)
    return Fragment("TB_TM_BlockContent AS c {} AND c.BlockID = {}", entries, id);

  const bool is_manual = container == ContentContainer::kManual;
  return Fragment(R"({table} AS p
        INNER JOIN TB_TM_BlockContent AS c ON p.BlockID = c.BlockID AND p.{key} = {id}
        {entries})",
                  is_manual ? "TB_TM_Panels"_sql : "TB_TM_TableContent"_sql,
                  is_manual ? "ManualID"_sql : "TableID"_sql, id, entries);
}

}  // namespace

Sql GetAdHasVehicleQuery(int type_id, int country_id) {
  return GetModuleFlagQuery("Type_AD"_sql, type_id, country_id);
}

Sql GetAdMainGroupsQuery(const AdScope& scope, bool maintenance_only) {
  return MakeQuery("GetAdMainGroupsQuery", R"(
      SELECT DISTINCT m.MGID, mt.TextStr, i.ImageName, m.SortNr
      FROM TB_AD_AD AS ad {maintenance} {main_group}
        INNER JOIN TB_Topic_MainGR AS m ON ms.MGID = m.MGID
        INNER JOIN TB_Topic_MainGR_TXT AS mt
          ON m.MGTextID = mt.MGTextID AND mt.LangCode = {language}
        {values}
        LEFT OUTER JOIN TB_Image AS i ON m.ImageID = i.ImageID
      WHERE {shown}
      ORDER BY m.SortNr)",
                   maintenance_only ? JoinMaintenanceItems() : Sql(), JoinMainGroup(),
                   EncryptText(scope.language), JoinValueList(scope.country_id), IsShown(scope));
}

Sql GetAdSubGroupsQuery(const AdScope& scope, AdSubGroups which, int main_group_id) {
  return MakeQuery(
      "GetAdSubGroupsQuery", R"(
      SELECT DISTINCT ms.MGID, ms.SGRID, st.TextStr, i.ImageName, ms.SortNr
      FROM TB_AD_AD AS ad {main_group} {sub_group} {values}
        LEFT OUTER JOIN TB_Image AS i ON s.ImageID = i.ImageID
      WHERE {shown} {condition}
      ORDER BY ms.SortNr)",
      JoinMainGroup(), JoinSubGroup(scope.language), JoinValueList(scope.country_id),
      IsShown(scope),
      which == AdSubGroups::kOfMainGroup ? Fragment("AND ms.MGID = {}", main_group_id) : Sql());
}

Sql GetAdItemsQuery(const AdScope& scope, AdItems which, int id, std::span<const int> item_ids) {
  // The ids keep values apart whose texts read alike.
  const auto values = [&](const Sql& columns, const Sql& joins, const Sql& condition) {
    return ValuesStatement(scope, columns + "v.AddTextID, v.ImageID, si.SortNr,"_sql, joins,
                           condition, "si.SortNr, tv.SortNr"_sql);
  };
  switch (which) {
    case AdItems::kOne:
      return values("si.SGRID, ad.QualColID,"_sql, {}, Fragment("AND ad.ItemMpID = {}", id));
    case AdItems::kOfSubGroup:
      return values({}, {}, Fragment("AND si.SGRID = {}", id));
    case AdItems::kMaintenance:
      return values("ad.QualColID,"_sql, JoinMaintenanceItems(), {});
    case AdItems::kListed:
      return ItemsStatement(scope, R"(
          it.TextStr AS ItemMpText, vt.TextStr AS ValueText, ut.TextStr AS ADQuantityTextStr,
          ad.ItemMpID, tv.SortNr AS ItemSort)"_sql,
                            JoinValueTexts(scope.language),
                            Fragment("AND ad.ItemMpID IN ({})", IdList(item_ids)), "tv.SortNr"_sql);
    case AdItems::kIndex:
      break;
  }
  return ItemsStatement(scope, "si.SGRID, si.SortNr, si.ItemMpID, it.TextStr AS ItemMpText"_sql, {},
                        {}, "si.SGRID, si.SortNr"_sql);
}

Sql GetAdHtmlContentQuery(const AdScope& scope, AdPageKind kind, int id) {
  constexpr Repeats kPage = Repeats::kKept;
  if (kind == AdPageKind::kItem) {
    return ValuesStatement(scope, {}, {}, Fragment("AND ad.ItemMpID = {}", id), "tv.SortNr"_sql,
                           kPage);
  }

  const Sql columns = "si.SGRID, st.TextStr AS SGTextStr, si.SortNr,"_sql;
  Sql joins = JoinSubGroup(scope.language);
  if (kind == AdPageKind::kSubGroup) {
    return ValuesStatement(scope, columns, joins, Fragment("AND si.SGRID = {}", id),
                           "si.SortNr, tv.SortNr"_sql, kPage);
  }
  joins += "INNER JOIN TB_Topic_MainGRSubGR AS ms ON si.SGRID = ms.SGRID"_sql;
  if (kind == AdPageKind::kMaintenanceMainGroup) joins += JoinMaintenanceItems();
  return ValuesStatement(scope, columns + "ms.SortNr AS MainGRSort,"_sql, joins,
                         Fragment("AND ms.MGID = {}", id), "ms.SortNr, si.SortNr, tv.SortNr"_sql,
                         kPage);
}

Sql GetAdTextQuery(const AdScope& scope, int item_id) {
  return MakeQuery("GetAdTextQuery", R"(
      SELECT {columns}
      FROM TB_AD_AD AS ad {values} {texts} {qualifier}
      WHERE {shown} AND ad.ItemMpID = {item}
      GROUP BY ad.QualColID, qt.TextStr, vt.TextStr, ut.TextStr
      ORDER BY MIN(tv.SortNr), ad.QualColID)",
                   ValueTextColumns(), JoinValues(scope.country_id),
                   JoinValueTexts(scope.language, "LEFT OUTER"_sql), JoinQualifier(scope.language),
                   IsShown(scope), item_id);
}

Sql GetAdTextForManualQuery(const AdScope& scope, ContentContainer container, int id,
                            bool with_links) {
  // An amount can lead to several grades, and a join would repeat it for each of them.
  const Sql link = R"(, (
          SELECT MIN(known.ItemMpID)
          FROM TB_Topic_ItemLT_ItemADFill AS amount
            INNER JOIN TB_Topic_ItemLT_ItemADSpec AS grade ON amount.LtItemMpID = grade.LtItemMpID
            INNER JOIN TB_AD_AD AS known ON grade.AdItemMpID = known.ItemMpID
          WHERE amount.AdItemMpID = ad.ItemMpID AND known.TypeID = ad.TypeID) AS AdCheckItemMpID)"_sql;
  return MakeQuery("GetAdTextForManualQuery", R"(
      SELECT DISTINCT {columns}, ad.ItemMpID {link}, ad.QualColID, tv.SortNr
      FROM {citations} {values} {texts} {qualifier}
      WHERE {shown}
      ORDER BY ad.ItemMpID, tv.SortNr, ad.QualColID)",
                   ValueTextColumns(), with_links ? link : Sql(), CitationsIn(container, id),
                   JoinValues(scope.country_id), JoinValueTexts(scope.language),
                   JoinQualifier(scope.language), IsShown(scope));
}

Sql JoinValueRestriction(int country_id) {
  return Fragment(R"(
        LEFT OUTER JOIN TB_AD_ValueCountryRestriction AS vr ON tv.TypeValueColID = vr.TypeValueColID
          AND ((vr.CountryID = {} AND vr.Exclude = 1) OR vr.Exclude = 0))",
                  country_id);
}

Sql PassesValueRestriction(int country_id) {
  return Fragment("(vr.TypeValueColID IS NULL OR (vr.CountryID = {} AND vr.Exclude = 0))",
                  country_id);
}

Sql GetAdTableQuery(int type_id, int country_id) {
  return MakeQuery("GetAdTableQuery", R"(
      SELECT ad.TypeID, ad.ItemMpID, ad.QualColID, v.ValueID, v.AddTextID, v.ImageID, v.QuantityID,
        tv.SortNr
      FROM TB_AD_AD AS ad {}
      WHERE {})",
                   JoinValues(country_id), IsShown(type_id, country_id));
}

Sql GetAdImagesQuery(int type_id, int main_group_id, int country_id) {
  return MakeQuery("GetAdImagesQuery", R"(
      SELECT DISTINCT i.ImageName
      FROM ({values}) AS ad {main_group}
        INNER JOIN TB_Image AS i ON ad.ImageID = i.ImageID
      WHERE ms.MGID = {id})",
                   GetAdTableQuery(type_id, country_id), JoinMainGroup(), main_group_id);
}

Sql GetAdItemMpForManufacturerQuery(std::string_view language) {
  return MakeQuery("GetAdItemMpForManufacturerQuery", R"(
      SELECT DISTINCT i.ItemMpId, t.TextStr AS ItemMpText, i.ManufacturerItemName, mg.DomainId,
        m.ManufacturerName
      FROM TB_Topic_Manufacturer AS m
        INNER JOIN TB_Topic_ItemMpManufacturer AS i ON m.ManufacturerId = i.ManufacturerId
        {}
        INNER JOIN TB_Topic_SubGRItem AS s ON i.ItemMpId = s.ItemMpId
        INNER JOIN TB_Topic_MainGRSubGR AS ms ON s.SGRID = ms.SGRID
        INNER JOIN TB_Topic_MainGR AS mg ON ms.MGID = mg.MGID)",
                   JoinItemMpText({}, "t"_sql, language, "i.ItemMpId"_sql));
}

}  // namespace vexa
