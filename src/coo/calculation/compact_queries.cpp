/*
 * Builds the SQL for the working tables of one vehicle, but runs none of it. Rows are kept under
 * the vehicle's type, schedule and country, and each refill starts by deleting the rows of that
 * key, so repeated runs do not pile up. The sums of a point go to a stored procedure instead of a
 * table.
 */
#include "coo/calculation/compact_queries.h"

#include "platform/format.h"

namespace vexa {
namespace {

// The order matches TypeId, QualColId, CountryId in the column lists of the inserts, so the two
// must change together.
Sql Key(const CooVehicle& vehicle) {
  return SqlList({{vehicle.type_id, vehicle.schedule_id, vehicle.country_id}});
}

// The table is passed as Sql and not as a text, because it is a name within the statement.
Sql DeleteRowsOf(const CooVehicle& vehicle, const Sql& table) {
  return Fragment(
      "DELETE FROM {table} WHERE TypeId = {type} AND QualColId = {schedule} AND CountryId = "
      "{country}",
      table, vehicle.type_id, vehicle.schedule_id, vehicle.country_id);
}

// A year of 0 marks a date that is not set. 5 March 2024 becomes 20240305, a form that SQL Server
// reads alike under any language setting.
Sql DateOrNull(const DateTime& date) {
  if (date.year == 0) return "NULL"_sql;
  return Fragment("CAST({} AS datetime)",
                  Format("{:04}{:02}{:02}", date.year, date.month, date.day));
}

// Parts are stored by their numbers, so PartId is always 0.
Sql InsertPart(const CooVehicle& vehicle, const COOCalcResultItem& part) {
  // Both branches must give seven values, from MissingPart to PartPriceSource. A missing part
  // keeps its item id, but loses even a known quantity.
  const Sql values =
      IsMissingPart(part)
          ? "1, NULL, NULL, NULL, NULL, NULL, NULL"_sql
          : Fragment("0, {quantity}, {number}, {price}, 0, {date}, {source}",
                     SqlDecimal(part.quantity), part.part_nr, SqlDecimal(part.unit_price),
                     DateOrNull(part.part_price_date), part.part_price_source);
  return Fragment(R"(
        INSERT INTO TB_Tmp_Parts (TypeId, QualColId, CountryId, ItemMpId, IsFuel, ServicePart,
          MissingPart, Quantity, PartNr, PartPrice, PartId, PartPriceDate, PartPriceSource)
        VALUES ({key}, {item}, {fluid}, {service}, {values}))",
                  Key(vehicle), part.item_id, part.sub_kind == CostKind::kFluid,
                  part.group == CostGroup::kService, values);
}

}  // namespace

// With no languages, just the deletion is left.
Sql fillCompactLanguages(const CooVehicle& vehicle, std::span<const std::string_view> languages) {
  Sql batch = DeleteRowsOf(vehicle, "TB_Tmp_Languages"_sql);
  for (const std::string_view language : languages) {
    batch += Fragment(
        "INSERT INTO TB_Tmp_Languages (LangCode, TypeId, QualColId, CountryId) VALUES ({}, {})",
        language, Key(vehicle));
  }
  return batch;
}

// This works on TB_Tmp_Parts. TB_Tmp_Languages stays as it is, so the languages filled in before
// the loop hold for the whole grid.
Sql deleteCompactLanguages(const CooVehicle& vehicle) {
  return DeleteRowsOf(vehicle, "TB_Tmp_Parts"_sql);
}

Sql CopyPartsQuery(const CooVehicle& vehicle, std::span<const COOCalcResultItem* const> parts) {
  // The deletion runs inside the transaction with the inserts, so a failed insert also brings back
  // the rows deleted here.
  Sql changes = deleteCompactLanguages(vehicle);
  for (const COOCalcResultItem* part : parts) changes += InsertPart(vehicle, *part);
  // If the caller has a transaction open, @EXEC_TRANS stays NULL, the comparisons with 1 fail, and
  // commit and rollback are left to that caller. The error is raised again after the rollback, so
  // that it still reaches the program.
  return MakeQuery("CopyPartsQuery", R"(
      DECLARE @EXEC_TRANS bit
      IF (@@TRANCOUNT = 0) SET @EXEC_TRANS = 1
      BEGIN TRY
        SET NOCOUNT ON
        IF (@EXEC_TRANS = 1) BEGIN TRANSACTION TransCopy WITH MARK 'Copy Part'
        {}
        IF (@EXEC_TRANS = 1) COMMIT TRANSACTION TransCopy
      END TRY
      BEGIN CATCH
        IF (@EXEC_TRANS = 1) ROLLBACK TRANSACTION TransCopy
        DECLARE @ErrorMessage varchar(500), @ErrorSeverity int, @ErrorState int
        SELECT @ErrorMessage = ERROR_MESSAGE(), @ErrorSeverity = ERROR_SEVERITY(),
          @ErrorState = ERROR_STATE()
        RAISERROR(@ErrorMessage, @ErrorSeverity, @ErrorState)
      END CATCH)",
                   changes);
}

// The arguments go by position, so their order must match the parameters of the procedure.
Sql WriteCalcStepQuery(const CooVehicle& vehicle, const CalcStep& step,
                       const CalcStepLabels& labels) {
  // An argument of EXEC is a constant or a variable, and the literal of a text may be a sum.
  return MakeQuery("WriteCalcStepQuery", R"(
      DECLARE @StepText varchar(max) = {text}
      EXEC dbo.WriteCalcStep {key}, {visits}, {service_hours}, {service_parts}, {wear_hours},
        {wear_parts}, {front}, {rear}, {km}, {months}, {gearbox}, {country}, @StepText)",
                   labels.step_text, Key(vehicle), step.service_visits,
                   SqlDecimal(step.service_hours), SqlDecimal(step.service_part_costs),
                   SqlDecimal(step.wear_hours), SqlDecimal(step.wear_part_costs),
                   step.front_tyre_changes, step.rear_tyre_changes, step.km, step.months,
                   labels.gearbox_code, labels.country_code);
}

}  // namespace vexa
