// Any text is translated or refused, and SQLite can be asked to prepare what comes out. Nothing is
// run, since a valid statement may never end.
#include <algorithm>
#include <cstdint>

#include "dataaccess/embedded/file_catalog.h"
#include "dataaccess/embedded/functions.h"
#include "dataaccess/exception.h"

using namespace vexa::embedded;

namespace {

DatabaseFile File(const std::string& name) {
  return {name, VEXA_BINARY_DIR "/empty/" + name + ".db"};
}

struct Engine {
  explicit Engine(const std::string& name)
      : database(File(name).path, Access::kRead),
        catalog(database, {File(name), File("dat"), File("wiring"), File("ppdb")}) {
    AddFunctions(database);
  }

  Database database;
  FileCatalog catalog;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine engines[] = {Engine("dat"), Engine("ppdb"), Engine("coo")};
  std::string_view batch(reinterpret_cast<const char*>(data), size);
  // The seeds end in a zero byte.
  if (batch.ends_with('\0')) batch.remove_suffix(1);
  for (Engine& engine : engines) {
    try {
      for (const Step& step : Translate(Shape(batch), engine.catalog).steps)
        const Statement prepared(engine.database, step.sql);
    } catch (const vexa::CVexaException&) {
      continue;
    }
  }
  return 0;
}
