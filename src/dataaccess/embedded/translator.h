// Translates T-SQL for SQLite; docs/dialect.md says which part of it. The translator descends
// through the grammar, resolves every name as the server would, and writes its SQL on the way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dataaccess/embedded/plan.h"
#include "dataaccess/embedded/shape.h"
#include "dataaccess/embedded/types.h"

namespace vexa::embedded {

// SQLite's name for the connection's own file.
inline constexpr std::string_view kMainSchema = "main";

// The table in which a file keeps the T-SQL of its functions and procedures: (Name, Definition).
inline constexpr std::string_view kRoutineTable = "Vexa_Routines";

struct ObjectName {
  // SQLite's name for the file.
  std::string schema;
  std::string name;

  std::string Quoted() const { return QuoteName(schema) + '.' + QuoteName(name); }
};

// What the translator needs to know of the databases.
class Catalog {
 public:
  virtual ~Catalog() = default;

  // The schema under which a database can be reached from now on. There must be one.
  virtual std::string SchemaOf(std::string_view database) = 0;

  // Empty when there is no such table.
  virtual Columns ColumnsOf(const ObjectName& table) = 0;

  virtual std::optional<std::string> DefinitionOf(const ObjectName& routine) = 0;
};

Plan Translate(const Shape& batch, Catalog& catalog);

}  // namespace vexa::embedded
