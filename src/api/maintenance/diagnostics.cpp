#include "VexaLibs/diagnostics.h"

#include "core/cipher.h"
#include "core/frame.h"
#include "core/lookups.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "maintenance/diagnostics_queries.h"

using namespace vexa;

namespace {

// Every column, with the texts deciphered and the measured values as exact as they are stored.
std::string ListRows(const Sql& query) {
  const RecordSet set = g_VexaData.OpenSet(query);
  RowWriter rows;
  for (const Row& row : set) {
    for (int column = 0; column < std::ssize(set.column_names()); ++column) {
      rows.Fields(row.Type(column) == ValueType::kText ? DecryptText(row.View(column))
                                                       : row.Text(column));
    }
    rows.Add();
  }
  return rows.Take();
}

const char* OrEmpty(const char* text) { return text ? text : ""; }

DiagnosticsScope Scope(int type_id, const char* component_type, const char* system,
                       const char* country) {
  return {type_id, OrEmpty(component_type), OrEmpty(system), GetCountryId(country)};
}

}  // namespace

int GetDiagnosticsHasVehicleInt(int type_id, const char* component_type, const char* system,
                                const char* country, int* has_data) {
  return Call("GetDiagnosticsHasVehicleInt", type_id, country).Number(has_data, [&] {
    return g_VexaData.GetIntValue(
        GetDiagnosticsHasVehicleQuery(Scope(type_id, component_type, system, country)));
  });
}

int GetConnectorConditions(const char* language, char* buffer, int* length) {
  return Call("GetConnectorConditions(%s)", language).Text(buffer, length, [&] {
    return ListRows(GetConnectorConditionsQuery(language));
  });
}

int GetMeasuringUnits(const char* language, char* buffer, int* length) {
  return Call("GetMeasuringUnits(%s)", language).Text(buffer, length, [&] {
    return ListRows(GetMeasuringUnitsQuery(language));
  });
}

int GetMeasurementValueClass(int class_id, char* buffer, int* length) {
  return Call("GetMeasurementValueClass(%d)", class_id).Text(buffer, length, [&] {
    return ListRows(GetMeasurementValueClassesQuery({&class_id, 1}));
  });
}

int GetMeasurementValueClass1(const char* name, char* buffer, int* length) {
  return Call("GetMeasurementValueClass1(%s)", name).Text(buffer, length, [&] {
    return FormatRecordset(
        g_VexaData.OpenSet(GetAllMeasurementValueClassesQuery()),
        {"MeasurementValueClassId", "Name", "GradientDirection", "AllowedMinLimitBounds",
         "AllowedMinWarnBounds", "AllowedMinIndicateBounds", "AllowedTargetBounds",
         "AllowedMaxIndicateBounds", "AllowedMaxWarnBounds", "AllowedMaxLimitBounds"},
        /*filter_index=*/1, name);
  });
}

int GetMeasurementValueClasses(const int* class_ids, int count, char* buffer, int* length) {
  const Array classes{class_ids, count};
  return Call("GetMeasurementValueClasses(%s,%d)", classes).Text(buffer, length, [&] {
    return count > 0 ? ListRows(GetMeasurementValueClassesQuery(classes)) : "";
  });
}

int GetMeasurementValueClasses1(char* buffer, int* length) {
  return Call("GetMeasurementValueClasses1()").Text(buffer, length, [&] {
    return ListRows(GetAllMeasurementValueClassesQuery());
  });
}

int GetDiagnosticsValueSelection(int type_id, const char* component_type, const char* system,
                                 int item_id, const char* language, const char* country,
                                 char* buffer, int* length) {
  return Call("GetDiagnosticValueSelection(%d,%s,%s,%d,%s,%s)", type_id, OrEmpty(component_type),
              OrEmpty(system), item_id, language, country)
      .Text(buffer, length, [&] {
        return ListRows(GetDiagnosticsValueSelectionQuery(
            Scope(type_id, component_type, system, country), item_id, language));
      });
}

int GetDiagnosticsValue(int type_id, const char* component_type, const char* system, int item_id,
                        int qualifier_id, const char* language, const char* country, char* buffer,
                        int* length) {
  return Call("GetDiagnosticsValue(%d,%s,%s,%d,%d,%s,%s)", type_id, OrEmpty(component_type),
              OrEmpty(system), item_id, qualifier_id, language, country)
      .Text(buffer, length, [&] {
        return ListRows(GetDiagnosticsValueQuery(Scope(type_id, component_type, system, country),
                                                 item_id, qualifier_id, language));
      });
}

int GetMeasurementConditions(int value_id, const char* language, char* buffer, int* length) {
  return Call("GetMeasurementConditions(%d,%s)", value_id, language).Text(buffer, length, [&] {
    return ListRows(GetMeasurementConditionsQuery(value_id, language));
  });
}
