/*
 * Builds the statements for the cost calculations but does not run them. The private functions
 * give fragments, which the public ones combine and name with MakeQuery. Named places in a
 * statement take the arguments in the order in which the names first appear, and a repeated name
 * uses its argument again. The service list is a union of SelectServices and SelectWearParts,
 * whose columns must agree by position with each other and with ServiceListColumn.
 */
#include "coo/calculation/calculation_queries.h"

#include "coo/calculation/schedule_fragments.h"
#include "coo/calculation/tyre_items.h"
#include "core/cipher.h"
#include "core/sql_fragments.h"
#include "vehicle/tree_fragments.h"

namespace vexa {
namespace {

// JoinMaintenanceTopics accepts the sub groups below only under this main group.
constexpr int kMaintenanceMainGroup = 10;
// The service list draws on this sub group and the additional one for services, and on the third
// for wear parts.
constexpr int kServiceSubGroup = 72;
constexpr int kAdditionalSubGroup = 73;
constexpr int kWearPartSubGroup = 179;

// A subquery that stands for one value in a SELECT list. TOP (1) is needed because SQL Server
// rejects such a subquery when it gives several rows; with no match the value is NULL. The
// language codes are stored encrypted, so the language is encrypted before it is compared.
Sql QualifierText(int qualifier_id, std::string_view language) {
  return Fragment(
      "(SELECT TOP (1) TextStr FROM TB_Qual_Qual_TXT WHERE QualColID = {} AND LangCode = {} "
      "ORDER BY QualColID, LangCode)",
      qualifier_id, EncryptText(language));
}

// The places of a row's item in the maintenance main group, as item, sub and main.
Sql JoinMaintenanceTopics(const Sql& row, std::initializer_list<int> sub_groups) {
  // These are inner joins: a row whose item is in none of the sub groups drops out, and one whose
  // item is in two appears for both. The callers take their sort numbers from item, sub and main,
  // so they must not use these aliases for anything else.
  return Fragment(R"(
        INNER JOIN TB_Topic_SubGRItem AS item ON {row}.ItemMpID = item.ItemMpID
          AND item.SGRID IN ({sub_groups})
        INNER JOIN TB_Topic_MainGRSubGR AS sub ON item.SGRID = sub.SGRID AND sub.MGID = {group}
        INNER JOIN TB_Topic_MainGR AS main ON sub.MGID = main.MGID)",
                  row, SqlList(sub_groups), kMaintenanceMainGroup);
}

// The first half of the union, whose column names become those of the result. The NULL columns
// keep the places that only wear parts fill.
Sql SelectServices(const CooVehicle& vehicle) {
  // The application parameters are joined twice. As kind, they let through only items of the two
  // configured sub groups; as visit, they match only the service one. If ServiceSubGroup is '72',
  // an item in 72 gets ParamValue 1, and one in 73 finds no match and gets 0, since ISNUMERIC of
  // NULL is 0. TRY_CAST turns a value that is no number into NULL instead of failing the
  // statement.
  return Fragment(
      R"(
      SELECT DISTINCT s.ServiceID, s.ServiceInclusive, s.ItemMpID, s.KorID, s.QualColID,
        s.BodyQualColID, s.KmInterval, s.MonthInterval, s.KmMinimum, s.MonthMinimum, s.KmMaximum,
        s.MonthMaximum, s.Condition, NULL AS VK_ID, NULL AS ItemCount, NULL AS Deleted,
        ISNUMERIC(visit.ParameterValue) AS ParamValue,
        main.SortNr AS MainSort, sub.SortNr AS SubSort, item.SortNr AS ItemSort, NULL AS DeletedBy
      FROM {services} {topics}
        INNER JOIN TB_Application_Parameter AS kind
          ON kind.Parameter IN ('ServiceSubGroup', 'AdditionalSubGroup')
          AND TRY_CAST(kind.ParameterValue AS integer) = item.SGRID
        LEFT OUTER JOIN TB_Application_Parameter AS visit
          ON visit.Parameter = 'ServiceSubGroup'
          AND TRY_CAST(visit.ParameterValue AS integer) = item.SGRID
      WHERE {holds})",
      ScheduledServices("s"_sql, vehicle.type_id, vehicle.schedule_id),
      JoinMaintenanceTopics("s"_sql, {kServiceSubGroup, kAdditionalSubGroup}),
      ServiceHoldsIn("s"_sql, vehicle.type_id, vehicle.schedule_id, vehicle.country_id));
}

// Each part starts with AND because it follows the WHERE condition of SelectWearParts. One flag
// removes the two tyre items and the other keeps nothing else, so both together leave no rows, and
// neither leaves the list whole.
Sql WearPartCondition(WearPartFilter filter) {
  const Sql tyres = SqlList({{kFrontTyreItem, kRearTyreItem}});
  Sql condition;
  if (filter.without_tyres) condition += Fragment("AND w.ItemMpID NOT IN ({})", tyres);
  if (filter.without_wear_parts) condition += Fragment("AND w.ItemMpID IN ({})", tyres);
  return condition;
}

// A wear part gives way to a service for the same work, and to a wear part that has priority.
Sql SelectWearParts(const CooVehicle& vehicle, WearPartFilter filter) {
  // Replaced wear parts stay in the list with Deleted set to 1. If item 20 gives way to item 30,
  // and the type has 30 too, DeletedBy is 30; if a service with the same item and KorID covers it,
  // DeletedBy is NULL even when 30 is there. A 0 in BodyQualColID or CountryID fits every body or
  // country. The item count covers the variants for this country and for 0, whatever their body.
  return Fragment(R"(
      SELECT DISTINCT 0, 0, w.ItemMpID, w.KorID, w.QualColID, w.BodyQualColID,
        w.KmInterval, w.MonthInterval, 0, 0, 0, 0, '', grp.ItemGroupID,
        (SELECT COUNT(*) FROM TB_COO_WearTear AS variant
         WHERE variant.TypeID = w.TypeID AND variant.ItemMpID = w.ItemMpID
           AND variant.CountryID IN (0, {country})),
        CASE WHEN prio.ItemMpID IS NULL AND serviced.ItemMpID IS NULL THEN 0 ELSE 1 END,
        0, main.SortNr, sub.SortNr, item.SortNr,
        CASE WHEN serviced.ItemMpID IS NULL THEN prio.ItemMpIDPrio END
      FROM TB_TreeType AS t
        INNER JOIN TB_COO_WearTear AS w ON t.TypeID = {type} AND w.TypeID = t.TypeID
          AND w.BodyQualColID IN (0, {body}) {topics}
        LEFT OUTER JOIN (SELECT DISTINCT s.ItemMpID, s.KorID FROM {services}) AS serviced
          ON w.ItemMpID = serviced.ItemMpID AND w.KorID = serviced.KorID
        LEFT OUTER JOIN TB_COO_WearTear_ItemPrio AS prio ON w.ItemMpID = prio.ItemMpID
          AND prio.ItemMpIDPrio IN (SELECT ItemMpID FROM TB_COO_WearTear WHERE TypeID = {type})
        LEFT OUTER JOIN TB_COO_IntervalGroup_Items AS grp ON w.ItemMpID = grp.ItemMpID
      WHERE {holds} {filter})",
                  vehicle.country_id, vehicle.type_id, vehicle.body_id,
                  JoinMaintenanceTopics("w"_sql, {kWearPartSubGroup}),
                  ScheduledServices("s"_sql, vehicle.type_id, vehicle.schedule_id),
                  WearPartHoldsIn("w"_sql, vehicle.country_id), WearPartCondition(filter));
}

}  // namespace

// Labour cost, country factor and fuel are outer joins, so a vehicle without them keeps its row
// and gets the defaults: a wage of 0, a factor of 1.0 and a fuel of -1. The schedule and its
// gearbox are inner joins, and without them there is no row.
Sql GetCOOBaseData(const CooVehicle& vehicle) {
  // The SELECT list reads from the table that JoinAddInfo brings in, so both must be given the
  // same alias.
  const Sql fuel = "Fuel"_sql;
  return MakeQuery("GetCOOBaseData", R"(
      SELECT r.RangeID, m.MakeID, ISNULL(f.Factor, CAST('1.0' AS float)) AS Factor,
        ISNULL(wage.HourlyWageRate, 0) AS HourlyWageRate, {long_life} AS LonLife,
        {group} AS COO_Group, ISNULL({fuel_id}, -1) AS FuelID
      FROM TB_TreeType AS t
        INNER JOIN TB_TreeRange AS r ON t.RangeID = r.RangeID
        INNER JOIN TB_TreeMake AS m ON r.MakeID = m.MakeID
        INNER JOIN TB_COO_COOType AS ct ON t.TypeID = ct.TypeID AND ct.QualColID = {schedule}
        INNER JOIN TB_COO_COOGearbox AS g ON ct.COOID = g.COOID
        LEFT OUTER JOIN TB_COO_CostOfLabor AS wage
          ON m.MakeID = wage.MakeID AND wage.CountryID = {country}
        LEFT OUTER JOIN TB_LT_CountryFactor AS f ON m.MakeID = f.Make_ID AND f.CountryID = {country}
        {fuel}
      WHERE t.TypeID = {type})",
                   QualifierText(kLongLifeQualifier, vehicle.language),
                   QualifierText(vehicle.schedule_id, vehicle.language), AddInfoTextId(fuel),
                   vehicle.schedule_id, vehicle.country_id,
                   JoinAddInfo(fuel, "t.TypeID"_sql, kFuelKey, vehicle.country_id),
                   vehicle.type_id);
}

// The ORDER BY applies to the whole union and uses the names from its first half, so services and
// wear parts are mixed by their place in the topic tree.
Sql getCOOServiceList(const CooVehicle& vehicle, WearPartFilter filter) {
  return MakeQuery("getCOOServiceList", "{} UNION ALL {} ORDER BY MainSort, SubSort, ItemSort",
                   SelectServices(vehicle), SelectWearParts(vehicle, filter));
}

// A result of 0 means that the gearboxes found are manual or that there are none. A NULL code is
// not counted either, because comparing it with 'M' does not give true.
Sql getCOOGearBoxCode(const CooVehicle& vehicle) {
  return MakeQuery("getCOOGearBoxCode", R"(
      SELECT COUNT(*)
      FROM TB_COO_COOType AS ct
        INNER JOIN TB_COO_COOGearbox AS g ON ct.COOID = g.COOID
      WHERE ct.TypeID = {} AND ct.QualColID = {} AND g.GearboxCode <> 'M')",
                   vehicle.type_id, vehicle.schedule_id);
}

Sql getServiceInclusive(int service_id) {
  return MakeQuery("getServiceInclusive",
                   "SELECT ServiceInclusive FROM TB_COO_Service WHERE ServiceID = {}", service_id);
}

Sql GetItemMpIdsForItemGroups() {
  // EXISTS keeps each group and item to one row per entry, however many parts the item has. Only
  // the part tables carry the prefix, as they are in another database than the interval groups.
  return MakeQuery("GetItemMpIdsForItemGroups", R"(
      SELECT grp.ItemGroupID, grp.ItemMpID
      FROM TB_COO_IntervalGroup_Items AS grp
      WHERE EXISTS (
        SELECT * FROM {ppdb}TB_Part_Part AS part
        WHERE part.ItemMpID = grp.ItemMpID
          AND (part.IsSet = 0 OR EXISTS (
            SELECT * FROM {ppdb}TB_Part_PartSet AS link
              INNER JOIN {ppdb}TB_Part_Part AS kit ON link.PartID = kit.PartID AND kit.IsSet = 1
            WHERE link.SetPartID = part.PartID)))
      ORDER BY grp.ItemGroupID, grp.ItemMpID)",
                   GetDatabasePrefix(Source::kPpdb));
}

// Rates are held against the euro, so a conversion takes two factors. With a source rate of 2 and
// a target rate of 4, an amount of 10 becomes 10 * 0.5 * 4 = 20. NULLIF makes a source rate of 0
// give NULL rather than a division error, and the outer join keeps the rates when the country has
// no name in the language.
Sql getExchangeRate(int source_id, int target_id, std::string_view language) {
  return MakeQuery("getExchangeRate", R"(
      SELECT 1 / NULLIF(s.ExchangeRate, 0) AS SourceToEuro, t.ExchangeRate AS EuroToTarget,
        t.Currency, txt.CountryName
      FROM TB_TreeCountry AS s
        LEFT OUTER JOIN TB_TreeCountry_TXT AS txt
          ON s.CountryID = txt.CountryID AND txt.LangCode = {language}
        CROSS JOIN TB_TreeCountry AS t
      WHERE s.CountryID = {source} AND t.CountryID = {target})",
                   EncryptText(language), source_id, target_id);
}

Sql GetCOO_Part_PriceQuery(int calc_id) {
  return MakeQuery("GetCOO_Part_PriceQuery", R"(
      SELECT ItemMpID, PartPriceID, PartPrice, Selected
      FROM TB_COO_Calc_PartPrices
      WHERE CalcID = {})",
                   calc_id);
}

// A 0 for the make or range is a price for all of them. The descending order puts the range before
// the make: for make 5 and range 40, an item's rows come as range 40, then range 0 with make 5,
// then range 0 with make 0. A reader that wants the closest price takes the first row of each
// item.
Sql GetCOO_GloabFuelPrices(int package_id, int make_id, int range_id) {
  return MakeQuery("GetCOO_GloabFuelPrices", R"(
      SELECT ItemMpID, FuelPrice
      FROM TB_COO_Pa_FuelPrice
      WHERE PackageID = {package} AND MakeID IN (0, {make}) AND RangeID IN (0, {range})
      ORDER BY ItemMpID, RangeID DESC, MakeID DESC)",
                   package_id, make_id, range_id);
}

}  // namespace vexa
