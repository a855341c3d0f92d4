// The result texts of the lists around a cost calculation.
#pragma once

#include <string>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

std::string FormatCooVehicles(int country_id, std::string_view language);
std::string FormatCooSchedules(int type_id, std::string_view language);

// The rows of a statement with the interval columns; a row of zeros when it has none.
std::string FormatCooIntervals(const Sql& query);

// "Type;schedule;body;".
std::string FormatCooTypeString(int type_id, int schedule_id, int body_id, int country_id,
                                std::string_view language);

std::string FormatCooIntervalGroups(std::string_view language);
std::string FormatCooFluids(std::string_view language);

}  // namespace vexa
