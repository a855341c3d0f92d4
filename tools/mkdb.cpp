// vexa-mkdb: creates the four database files from the schema and a folder of data.
#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <set>
#include <vector>

#include "folders.h"
#include "input.h"
#include "loader.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: vexa-mkdb <schema folder> <output folder> [<data folder>] [--key <data key>]\n";

struct Options {
  fs::path schema_folder, output_folder, data_folder;
  std::string data_key;
};

std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments) {
  std::string_view data_key = kSampleDataKey;
  std::vector<fs::path> folders;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--key" && i + 1 < arguments.size()) {
      data_key = arguments[++i];
    } else if (arguments[i].starts_with('-')) {
      return std::nullopt;
    } else {
      folders.push_back(PathOf(PathToUtf8(arguments[i])));
    }
  }
  if (folders.size() < 2 || folders.size() > 3) return std::nullopt;
  folders.resize(3);
  return Options{folders[0], folders[1], folders[2], std::string(data_key)};
}

// Adds the data files and the files that they name to those read. A file of common/ is loaded
// into two databases, and a failure says into which.
void LoadFolder(const Loader& loader, Source source, const fs::path& file, const fs::path& folder,
                std::set<fs::path>& read) {
  for (const fs::path& data_file : FilesOf(source, folder, ".txt")) {
    CheckLiesInside(folder, data_file, data_file.string());
    const std::string rows = ReadInput(data_file);
    read.insert(fs::weakly_canonical(data_file));
    try {
      for (const fs::path& named : loader.Load(source, file, rows, data_file.parent_path(), folder))
        read.insert(fs::weakly_canonical(named));
    } catch (const OutputError&) {
      throw;
    } catch (const std::runtime_error& failure) {
      const bool common = data_file.parent_path().filename() == kCommonFolder;
      throw InputError("{}{}: {}", data_file.string(),
                       common ? Format(" for {}.db", DatabaseName(source)) : "", failure.what());
    } catch (const std::bad_alloc&) {
      throw InputError("{}: there is not memory enough to load it", data_file.string());
    }
  }
}

// Creates the folder and those of its parents that are missing, and gives those it created,
// innermost first.
std::vector<fs::path> MakeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  for (fs::path step = fs::absolute(folder); !step.empty() && !fs::exists(step);
       step = step.parent_path()) {
    missing.push_back(step);
    if (step == step.parent_path()) break;
  }
  fs::create_directories(folder);
  return missing;
}

// No file takes its name before all four are complete, and a failure leaves the output folder as
// it was, or absent. The folders are checked before anything is created, but whether every file in
// the data folder was read is known only at the end.
void MakeDatabases(const Options& options) {
  const bool has_data = !options.data_folder.empty();
  CheckSchemaFolder(options.schema_folder);
  if (has_data) CheckDataFolder(options.data_folder, options.output_folder);
  const Loader loader(options.schema_folder, options.data_key);
  const auto final_file = [&](Source source) {
    return options.output_folder / (DatabaseName(source) + ".db");
  };
  const auto draft_file = [&](Source source) { return final_file(source).concat(".new"); };
  const std::vector<fs::path> created = MakeFolders(options.output_folder);
  try {
    std::set<fs::path> read;
    for (const Source source : kDatabases) {
      loader.Create(source, draft_file(source));
      if (has_data) LoadFolder(loader, source, draft_file(source), options.data_folder, read);
    }
    if (has_data) CheckAllRead(options.data_folder, read);
    for (const Source source : kDatabases) {
      RemoveDatabase(final_file(source));
      fs::rename(draft_file(source), final_file(source));
    }
  } catch (...) {
    for (const Source source : kDatabases) RemoveDatabase(draft_file(source));
    std::error_code ignored;
    for (const fs::path& folder : created) fs::remove(folder, ignored);
    throw;
  }
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
#ifndef _WIN32
  // A file that reaches the size limit then fails to grow, and the run says so, instead of dying.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  try {
    const std::optional<vexa::Options> options = vexa::ParseOptions({argv + 1, argv + argc});
    if (!options) {
      std::fputs(vexa::kUsage, stderr);
      return 2;
    }
    vexa::MakeDatabases(*options);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "vexa-mkdb: %s\n", failure.what());
    return 1;
  }
}
