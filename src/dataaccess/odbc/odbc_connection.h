// The back end for a database server, which gets the statements as they are.
#pragma once

#include <memory>

#include "dataaccess/connection.h"

namespace vexa::odbc {

// Hands the connection text unchanged to the driver manager, which never prompts.
std::unique_ptr<Connection> Connect(const ConnectionTarget& target);

}  // namespace vexa::odbc
