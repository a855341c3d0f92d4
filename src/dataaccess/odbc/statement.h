#pragma once

#include <string_view>

#include "dataaccess/odbc/handle.h"
#include "dataaccess/record_set.h"

namespace vexa::odbc {

// Runs the statements, reads every result to its end and gives the last one that has columns.
RecordSet RunStatements(const Handle& connection, std::string_view sql);

}  // namespace vexa::odbc
