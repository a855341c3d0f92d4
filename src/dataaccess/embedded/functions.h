#pragma once

#include "dataaccess/embedded/sqlite.h"

namespace vexa::embedded {

// Gives a connection the functions named tsql_..., which translations call where SQLite's own would
// not answer as the server does.
void AddFunctions(Database& database);

}  // namespace vexa::embedded
