#pragma once

#include <string>
#include <vector>

#include "dataaccess/embedded/sqlite.h"
#include "dataaccess/embedded/translator.h"

namespace vexa::embedded {

struct DatabaseFile {
  // As statements name it; may be empty.
  std::string name;
  std::string path;
};

// Answers from a connection's own file and from its neighbours. A neighbour is attached when a
// statement first names it, and read-only, so that no batch takes its write lock.
class FileCatalog : public Catalog {
 public:
  // The connection's own file comes first.
  FileCatalog(Database& database, std::vector<DatabaseFile> files);

  std::string SchemaOf(std::string_view database) override;
  Columns ColumnsOf(const ObjectName& table) override;
  std::optional<std::string> DefinitionOf(const ObjectName& routine) override;

 private:
  Database& database_;
  std::vector<DatabaseFile> files_;
};

}  // namespace vexa::embedded
