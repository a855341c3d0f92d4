#include "coo/store/saved_calculation_queries.h"

#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr size_t kHistoryNameLength = 199;

}  // namespace

Sql Get_COO_HistoryID_Query(int user_id, std::string_view name) {
  return MakeQuery("Get_COO_HistoryID_Query",
                   "SELECT HistoryID FROM TB_COO_History {} WHERE UserID = {} AND Name = {}",
                   Reserved(), user_id, FirstCharacters(name, kHistoryNameLength));
}

Sql Get_COO_Calculation_Query(int user_id, int calc_id) {
  return MakeQuery("Get_COO_Calculation_Query", R"(
      SELECT CalcID, UserID, TypeID, COOGroup, BodyQualColID, CountryID, VehicleCalcID, SessionID
      FROM TB_COO_Calculation
      WHERE CalcID = {} AND UserID = {})",
                   calc_id, user_id);
}

Sql Set_COO_Calculation_Query(const SavedCalculationValues& values) {
  return MakeQuery("Set_COO_Calculation_Query", R"(
      INSERT INTO TB_COO_Calculation
        (UserID, TypeID, COOGroup, BodyQualColID, CountryID, VehicleCalcID, SessionID)
      VALUES ({}, {}, {}, {}, {}, {}, {});)",
                   values.user_id, values.type_id, values.coo_group, values.body_id,
                   values.country_id, values.vehicle_calc_id, values.session_id) +
         SelectNewId();
}

Sql get_COO_CalcPartPrice_Query(int calc_id) {
  return MakeQuery("get_COO_CalcPartPrice_Query", R"(
      SELECT PartPriceID, ItemMpID, Selected, PartPrice FROM TB_COO_Calc_PartPrices
      WHERE CalcID = {})",
                   calc_id);
}

Sql Set_COO_Calc_PartPrices_Query(int calc_id, int part_price_id, const SavedPriceValues& values) {
  return MakeQuery("Set_COO_Calc_PartPrices_Query", R"(
      DELETE FROM TB_COO_Calc_PartPrices {reserved}
      WHERE CalcID = {calc} AND PartPriceID = {part} AND ItemMpID = {item};
      UPDATE TB_COO_Calc_PartPrices SET Selected = 0
      WHERE CalcID = {calc} AND ItemMpID = {item} AND PartPriceID <> {part};
      INSERT INTO TB_COO_Calc_PartPrices (CalcID, PartPriceID, ItemMpID, Selected, PartPrice)
      VALUES ({calc}, {part}, {item}, {selected}, {price}))",
                   Reserved(), calc_id, part_price_id, values.item_id, values.selected,
                   SqlDecimal(values.price));
}

Sql Del_COO_Calc_PartPrices_Query(int calc_id, int part_price_id) {
  return MakeQuery("Del_COO_Calc_PartPrices_Query",
                   "DELETE FROM TB_COO_Calc_PartPrices WHERE CalcID = {} AND PartPriceID = {}",
                   calc_id, part_price_id);
}

Sql Get_COO_Calc_TyrePrice_Query(int calc_id) {
  return MakeQuery("Get_COO_Calc_TyrePrice_Query", R"(
      SELECT TyreID, SeasonID, ItemMpID, TyrePrice, Selected FROM TB_COO_Calc_TyrePrices
      WHERE CalcID = {})",
                   calc_id);
}

Sql Set_COO_Calc_TyrePrice_Query(int calc_id, int tyre_id, int season_id,
                                 const SavedPriceValues& values) {
  return MakeQuery("Set_COO_Calc_TyrePrice_Query", R"(
      DELETE FROM TB_COO_Calc_TyrePrices {reserved}
      WHERE CalcID = {calc} AND TyreID = {tyre} AND SeasonID IN ({season}, 0);
      UPDATE TB_COO_Calc_TyrePrices SET Selected = 0
      WHERE CalcID = {calc} AND SeasonID IN ({season}, 0) AND ItemMpID = {item}
        AND TyreID <> {tyre} AND 1 = {selected};
      INSERT INTO TB_COO_Calc_TyrePrices (CalcID, TyreID, SeasonID, ItemMpID, Selected, TyrePrice)
      VALUES ({calc}, {tyre}, {season}, {item}, {selected}, {price}))",
                   Reserved(), calc_id, tyre_id, season_id, values.item_id, values.selected,
                   SqlDecimal(values.price));
}

Sql Del_COO_Calc_TyrePrices_Query(int calc_id, int tyre_id, int season_id) {
  return MakeQuery("Del_COO_Calc_TyrePrices_Query", R"(
      DELETE FROM TB_COO_Calc_TyrePrices WHERE CalcID = {} AND TyreID = {} AND SeasonID = {})",
                   calc_id, tyre_id, season_id);
}

Sql Get_COO_CalcIntervall_Query(int calc_id) {
  return MakeQuery("Get_COO_CalcIntervall_Query", R"(
      SELECT WorkID, ItemMpID, KorID, {}, Time, Deleted FROM TB_COO_Calc_Intervall
      WHERE CalcID = {})",
                   IntervalColumns(), calc_id);
}

Sql Set_COO_Calc_intervall_Query(int calc_id, const SavedIntervalValues& values) {
  return MakeQuery("Set_COO_Calc_intervall_Query", R"(
      {delete}
      UPDATE TB_COO_Calc_Intervall SET Deleted = 1
      WHERE CalcID = {calc} AND ItemMpID = {item} AND KorID = {kor};
      INSERT INTO TB_COO_Calc_Intervall (CalcID, WorkID, ItemMpID, KorID, {columns}, Time, Deleted)
      VALUES ({calc}, {work}, {item}, {kor}, {interval}, {time}, {deleted}))",
                   Del_COO_Calc_Intervall_Query(calc_id, values.work_id), calc_id, values.item_id,
                   values.kor_id, IntervalColumns(), values.work_id,
                   IntervalValues(values.interval), SqlDecimal(values.time), values.deleted);
}

Sql Del_COO_Calc_Intervall_Query(int calc_id, int work_id) {
  return MakeQuery("Del_COO_Calc_Intervall_Query",
                   "DELETE FROM TB_COO_Calc_Intervall {} WHERE CalcID = {} AND WorkID = {};",
                   Reserved(), calc_id, work_id);
}

Sql Get_COO_Calc_ServiceFlat_Query(int calc_id) {
  return MakeQuery("Get_COO_Calc_ServiceFlat_Query",
                   "SELECT {}, Price, SingleUse FROM TB_COO_Calc_ServiceFlat WHERE CalcID = {}",
                   IntervalColumns(), calc_id);
}

Sql Set_COO_Calc_ServiceFlat_Query(int calc_id, float price, int single_use,
                                   const StoredInterval& interval) {
  return MakeQuery("Set_COO_Calc_ServiceFlat_Query", R"(
      {delete}
      INSERT INTO TB_COO_Calc_ServiceFlat (CalcID, Price, SingleUse, {columns})
      VALUES ({calc}, {price}, {single_use}, {interval}))",
                   Del_COO_Calc_ServiceFlat_Query(calc_id), IntervalColumns(), calc_id,
                   SqlDecimal(price), single_use, IntervalValues(interval));
}

Sql Del_COO_Calc_ServiceFlat_Query(int calc_id) {
  return MakeQuery("Del_COO_Calc_ServiceFlat_Query",
                   "DELETE FROM TB_COO_Calc_ServiceFlat {} WHERE CalcID = {};", Reserved(),
                   calc_id);
}

Sql Get_COO_HistoryForUser_Query(int user_id) {
  return MakeQuery("Get_COO_HistoryForUser_Query",
                   "SELECT HistoryID, Name, SaveDate FROM TB_COO_History WHERE UserID = {}",
                   user_id);
}

Sql Get_COO_History_Query(int history_id) {
  return MakeQuery("Get_COO_History_Query",
                   "SELECT CalcData FROM TB_COO_History WHERE HistoryID = {}", history_id);
}

Sql Has_COO_History_Query(int user_id) {
  return MakeQuery("Has_COO_History_Query",
                   "SELECT COUNT(DISTINCT UserID) FROM TB_COO_History WHERE UserID = {}", user_id);
}

Sql Get_UserIDByHistoryID_Query(int history_id) {
  return MakeQuery("Get_UserIDByHistoryID_Query", R"(
      SELECT NULL AS CompanyID, NULL AS Company, NULL AS GroupID, NULL AS GroupName, UserID,
        NULL AS UserName
      FROM TB_COO_History
      WHERE HistoryID = {})",
                   history_id);
}

// Test and insert are one batch, so that only the caller whose data was stored gets an id.
Sql Set_COO_History_Query(int user_id, std::string_view name, const DateTime& save_date,
                          std::string_view data) {
  name = FirstCharacters(name, kHistoryNameLength);
  // The one form that the server reads alike under every language of a login.
  const std::string date =
      Format("{:04}{:02}{:02} {:02}:{:02}:{:02}", save_date.year, save_date.month, save_date.day,
             save_date.hour, save_date.minute, save_date.second);
  return MakeQuery("Set_COO_History_Query", R"(
      IF EXISTS ({entry}) SELECT {no_id}
      ELSE BEGIN
        INSERT INTO TB_COO_History (UserID, Name, SaveDate, CalcData)
        VALUES ({user}, {name}, {date}, {data});
        {select_id}
      END)",
                   Get_COO_HistoryID_Query(user_id, name), kNoHistoryId, user_id, name, date, data,
                   SelectNewId());
}

Sql Del_COO_History_Query(int history_id) {
  return MakeQuery("Del_COO_History_Query", "DELETE FROM TB_COO_History WHERE HistoryID = {}",
                   history_id);
}

}  // namespace vexa
