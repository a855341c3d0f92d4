// The embedded back end: SQLite behind a translator of T-SQL.
#pragma once

#include <memory>
#include <string_view>

#include "dataaccess/connection.h"

namespace vexa::embedded {

// Opens the file of "engine=sqlite;file=<path>;database=<name>", which must exist and be sound.
std::unique_ptr<Connection> Connect(const ConnectionTarget& target);

// Opens the file for writing and creates it when it is missing: for tools that build databases.
// It does not wait for the disk, so a power failure may cost the file.
std::unique_ptr<Connection> OpenOrCreate(std::string_view path);

}  // namespace vexa::embedded
