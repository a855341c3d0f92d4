// vexa-mkdb: creates the four database files from the schema and a folder of data.
#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

#include "folders.h"
#include "input.h"
#include "loader.h"
#include "replacement.h"
#include "system.h"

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
    } else if (arguments[i].empty()) {
      // Taken as no data folder, an unset variable in a script would empty all four databases.
      throw InputError("an empty name is no folder");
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
  const std::vector<fs::path> data_files = FilesOf(source, folder, ".txt");
  for (size_t i = 0; i < data_files.size(); ++i) {
    const fs::path& data_file = data_files[i];
    const std::string rows = ReadInput(folder, data_file, data_file.string());
    read.insert(fs::weakly_canonical(data_file));
    try {
      const std::span loaded(data_files.data(), i + 1);
      for (const fs::path& named :
           loader.Load(source, file, rows, data_file.parent_path(), folder, loaded))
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

// Removes the folders, innermost first, as far as they are empty. Call it under a FoldersLock.
void RemoveFolders(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    std::error_code failed;
    fs::remove(folder, failed);
    if (failed) {
      Warn(Format("cannot remove the folder {}, which the run created: {}", folder.string(),
                  failed.message()));
      return;
    }
  }
}

// Creates the folder and those of its parents that are missing, and gives those it created,
// innermost first. A failure removes them again.
std::vector<fs::path> MakeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code unknown;
  for (fs::path step = fs::absolute(folder); !step.empty() && !fs::exists(step, unknown);
       step = step.parent_path()) {
    missing.push_back(step);
    if (step == step.parent_path()) break;
  }
  std::vector<fs::path> created;
  try {
    for (const fs::path& step : std::ranges::reverse_view(missing)) {
      if (fs::create_directory(step)) created.insert(created.begin(), step);
    }
  } catch (const fs::filesystem_error& failure) {
    RemoveFolders(created);
    throw InputError("cannot create the output folder {}: {}", folder.string(),
                     failure.code().message());
  }
  return created;
}

// The output folder, held for this run, and the folders that the run created for it.
struct Output {
  std::vector<fs::path> created;  // Innermost first.
  std::optional<FolderLock> lock;
};

// Creates the output folder and its missing parents, and holds it. Under a FoldersLock, a run
// finds the folders that another creates all or none, and one that cannot hold the folder, which
// another run holds, has created nothing. A failure removes the folders made.
void TakeOutput(const fs::path& folder, Output& output) {
  const FoldersLock folders;
  output.created = MakeFolders(folder);
  try {
    output.lock.emplace(folder);
  } catch (...) {
    RemoveFolders(output.created);
    throw;
  }
}

// After a failure, removes the drafts and the record, then the folders that the run created,
// unless the record stays for the next run. Warns about each thing left.
void Abandon(const Replacement& replacement, const std::vector<fs::path>& created) {
  if (!replacement.Abandon()) return;
  const FoldersLock folders;
  RemoveFolders(created);
}

// Builds each draft, and writes it to the disk once it is closed. Whether every file in the data
// folder was read is known only at the end.
void BuildDrafts(const Options& options, const Loader& loader, const std::vector<fs::path>& files) {
  const bool has_data = !options.data_folder.empty();
  std::set<fs::path> read;
  for (size_t i = 0; i < files.size(); ++i) {
    loader.Create(kDatabases[i], DraftOf(files[i]));
    if (has_data) LoadFolder(loader, kDatabases[i], DraftOf(files[i]), options.data_folder, read);
    SyncFile(DraftOf(files[i]));
  }
  if (has_data) CheckAllRead(options.data_folder, read);
}

// No file takes its name before all four are complete, and a failure or a stop leaves the output
// folder as it was, or absent. What an earlier run left is settled first, with stops deferred, so
// that a run refused for its folders or its key leaves a whole set too: a stop or a failure there
// leaves the record that says what is left. The folders are checked before anything is written.
void MakeDatabases(const Options& options) {
  std::optional<Loader> loader;
  std::vector<fs::path> files;
  for (const Source source : kDatabases)
    files.push_back(options.output_folder / (DatabaseName(source) + ".db"));
  Output output;
  std::optional<Replacement> replacement;
  {
    const StopsDeferred deferred;
    RemoveWhenStopped({}, {});  // A stop meanwhile waits for the list of what it removes.
    TakeOutput(options.output_folder, output);
    try {
      replacement.emplace(options.output_folder, files, *output.lock);
      replacement->SettleEarlier();
      CheckSchemaFolder(options.schema_folder);
      if (!options.data_folder.empty()) CheckDataFolder(options.data_folder, options.output_folder);
      CheckOutputFolder(options.output_folder);
      loader.emplace(options.schema_folder, options.data_key);
      replacement->CheckNamesFree();
      replacement->Begin();
    } catch (...) {
      const FoldersLock folders;
      RemoveFolders(output.created);
      throw;
    }
    RemoveWhenStopped(replacement->Made(), output.created);
  }
  try {
    BuildDrafts(options, *loader, files);
  } catch (...) {
    const StopsDeferred deferred;
    RemoveWhenStopped({}, {});
    Abandon(*replacement, output.created);
    throw;
  }
  const StopsDeferred deferred;
  RemoveWhenStopped({}, {});  // From here the run removes what it made itself.
  try {
    if (replacement->ReplaceAll(deferred)) return;
  } catch (...) {
    Abandon(*replacement, output.created);
    throw;
  }
  Abandon(*replacement, output.created);  // A stop came, and ends the run as the deferral ends.
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
#ifndef _WIN32
  // A file that reaches the size limit then fails to grow, and the run says so, instead of dying.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(vexa::kUsage, stdout);
    return 0;
  }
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
