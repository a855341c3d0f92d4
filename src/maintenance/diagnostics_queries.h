// Statements over the diagnostic measurement values. Their columns are the fields of the exports'
// rows, with the texts enciphered.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// Which linkage groups apply. A group bound to a component type or a system applies only when that
// one is named here, by its id as a decimal text.
struct DiagnosticsScope {
  int type_id;
  std::string_view component_type;
  std::string_view system_qualifier;
  int country_id;
};

Sql GetConnectorConditionsQuery(std::string_view language);
Sql GetMeasuringUnitsQuery(std::string_view language);

Sql GetAllMeasurementValueClassesQuery();
// There must be at least one id.
Sql GetMeasurementValueClassesQuery(std::span<const int> class_ids);

// 1 or 0. Values that belong to another country count too.
Sql GetDiagnosticsHasVehicleQuery(const DiagnosticsScope& scope);

Sql GetDiagnosticsValueSelectionQuery(const DiagnosticsScope& scope, int item_id,
                                      std::string_view language);
Sql GetDiagnosticsValueQuery(const DiagnosticsScope& scope, int item_id, int qualifier_id,
                             std::string_view language);
Sql GetMeasurementConditionsQuery(int value_id, std::string_view language);

}  // namespace vexa
