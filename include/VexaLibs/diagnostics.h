/*
 * Diagnostic measurement values. These exports check no id.
 *
 * `component_type` and `system` are a component type's id and a system's QualColID as decimal
 * texts, or empty or null for none. Values that are bound to one apply only when it is named; all
 * others always apply.
 *
 * A "measurement" is 16 fields: MeasurementValueClassID, MeasuringUnitID, and then a value and its
 * bound for each of: lower limit, lower warning, lower indication, target, upper indication, upper
 * warning, upper limit. What is not set is empty.
 */
#ifndef VEXALIBS_DIAGNOSTICS_H
#define VEXALIBS_DIAGNOSTICS_H

#include "api.h"

/**
 * Sets `*has_data` to 1 when the type has a value that is not hidden in the country, else to 0.
 * Values that belong to another country count too.
 */
VEXA_API int VEXA_CALL GetDiagnosticsHasVehicleInt(int type_id, const char* component_type,
                                                   const char* system, const char* country,
                                                   int* has_data);

/**
 * Lists the values that an item has. Row: ValueId, ItemMpID, item text, QualColID, qualifier text.
 */
VEXA_API int VEXA_CALL GetDiagnosticsValueSelection(int type_id, const char* component_type,
                                                    const char* system, int item_id,
                                                    const char* language, const char* country,
                                                    char* buffer, int* length);

/**
 * Gives the values of an item and qualifier. Row: the measurement, ConnectorConditionID, additional
 * text, ManualID, image name, the two points between which to measure, the fields of
 * GetDiagnosticsValueSelection, the text of an additional condition.
 */
VEXA_API int VEXA_CALL GetDiagnosticsValue(int type_id, const char* component_type,
                                           const char* system, int item_id, int qualifier_id,
                                           const char* language, const char* country, char* buffer,
                                           int* length);

/**
 * Lists the conditions under which a value is measured. Row: MeasurementConditionID, the
 * condition's own measurement, ItemMpID, QualColID, item text, qualifier text.
 */
VEXA_API int VEXA_CALL GetMeasurementConditions(int value_id, const char* language, char* buffer,
                                                int* length);

/** Lists the states of a connector during a measurement. Row: ConnectorConditionID, text. */
VEXA_API int VEXA_CALL GetConnectorConditions(const char* language, char* buffer, int* length);

/** Lists the units. Row: MeasuringUnitID, symbol, name. */
VEXA_API int VEXA_CALL GetMeasuringUnits(const char* language, char* buffer, int* length);

/**
 * Lists all value classes. Row: MeasurementValueClassID, name, gradient direction, and the bounds
 * allowed for each of a measurement's seven values.
 */
VEXA_API int VEXA_CALL GetMeasurementValueClasses1(char* buffer, int* length);

/** The same for the classes with these ids; empty without ids. */
VEXA_API int VEXA_CALL GetMeasurementValueClasses(const int* class_ids, int count, char* buffer,
                                                  int* length);

/** The same for one class. */
VEXA_API int VEXA_CALL GetMeasurementValueClass(int class_id, char* buffer, int* length);

/** The same for the classes whose name contains the text, without regard to case and blanks. */
VEXA_API int VEXA_CALL GetMeasurementValueClass1(const char* name, char* buffer, int* length);

#endif
