#include "replacement.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "input.h"
#include "loader.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr char kRecordName[] = "vexa-mkdb.record";
constexpr std::string_view kBuildingLine = "building";
constexpr std::string_view kReplacingLine = "replacing";
constexpr std::string_view kReplacedLine = "replaced";

fs::path With(const fs::path& file, std::string_view suffix) { return fs::path(file) += suffix; }

fs::path KeptOf(const fs::path& file) { return With(file, ".kept"); }

// A copy is made under another name first, so that a kept file is always whole.
fs::path CopyOf(const fs::path& file) { return With(KeptOf(file), ".new"); }

// Throws where the system cannot tell, which is no sign that the path is absent.
bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

// How far the run that wrote a record came, by its last whole line.
struct Recorded {
  enum Stage { kNothing, kBuilding, kReplacing, kReplaced } stage = kNothing;
  std::vector<bool> had_file;  // For each database, whether the folder had one before.
};

// Goes on past a step that fails, and warns about each: a clean-up does what it can.
class Cleanup {
 public:
  bool Remove(const fs::path& path) {
    std::error_code failed;
    fs::remove(path, failed);
    if (failed) Fail(Format("cannot remove {}: {}", path.string(), failed.message()));
    return !failed;
  }

  bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code failed;
    vexa::Rename(from, to, failed);
    if (failed)
      Fail(Format("cannot put {} back as {}: {}", from.string(), to.string(), failed.message()));
    return !failed;
  }

  void RemoveAll(const std::vector<fs::path>& paths) {
    for (const fs::path& path : paths) Remove(path);
  }

  void Sync(const FolderLock& lock) {
    try {
      lock.Sync();
    } catch (const std::runtime_error& failure) {
      Fail(failure.what());
    }
  }

  void Fail(const std::string& failure) {
    Warn(failure);
    if (clean_) first_failure_ = failure;
    clean_ = false;
  }

  // Says that an old file, or a journal of one, is not back under its name.
  void LeftOut() { all_back_ = false; }

  bool clean() const { return clean_; }
  bool all_back() const { return all_back_; }
  const std::string& first_failure() const { return first_failure_; }

 private:
  bool clean_ = true;
  bool all_back_ = true;
  std::string first_failure_;
};

std::string_view LineOf(Recorded::Stage stage) {
  if (stage == Recorded::kBuilding) return kBuildingLine;
  return stage == Recorded::kReplacing ? kReplacingLine : kReplacedLine;
}

// Takes the record's next line, or gives false for one that no run writes there.
bool Advance(Recorded& recorded, std::string_view line, const std::vector<fs::path>& files) {
  const auto next = static_cast<Recorded::Stage>(recorded.stage + 1);
  if (recorded.stage == Recorded::kReplaced || !line.starts_with(LineOf(next))) return false;
  line.remove_prefix(LineOf(next).size());
  recorded.stage = next;
  if (next != Recorded::kReplacing) return line.empty();
  while (!line.empty()) {
    if (!line.starts_with(' ')) return false;
    line.remove_prefix(1);
    const std::string_view name = line.substr(0, line.find(' '));
    line.remove_prefix(name.size());
    size_t i = 0;
    while (i < files.size() && files[i].filename().string() != name) ++i;
    if (i == files.size()) return false;
    recorded.had_file[i] = true;
  }
  return true;
}

// Throws for a record that no run wrote. A last line that lacks its end was not written.
Recorded ReadRecord(const fs::path& record, const std::vector<fs::path>& files) {
  const std::runtime_error unreadable = InputError(
      "cannot read {}, the name that vexa-mkdb gives the record of a replacement: move it away",
      record.string());
  if (fs::symlink_status(record).type() != fs::file_type::regular) throw unreadable;
  std::ifstream input(record, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  if (input.bad()) throw unreadable;
  Recorded recorded;
  recorded.had_file.assign(files.size(), false);
  size_t start = 0;
  for (size_t end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (!Advance(recorded, std::string_view(text).substr(start, end - start), files))
      throw unreadable;
  }
  if (recorded.stage == Recorded::kNothing && !kBuildingLine.starts_with(text)) throw unreadable;
  return recorded;
}

std::string ReplacingLine(const Recorded& recorded, const std::vector<fs::path>& files) {
  std::string line(kReplacingLine);
  for (size_t i = 0; i < files.size(); ++i) {
    if (recorded.had_file[i]) Append(line, " {}", files[i].filename().string());
  }
  return line + "\n";
}

// The kept file takes its name again, or, where the folder had none, the new file goes; then the
// old journals come back beside the old file. A file whose draft is still there was not replaced;
// nor was one that has not been kept: every file is kept before the first is replaced, and a
// draft goes only once its file is back.
// A file whose state cannot be told is left, with the record, for the next run.
void PutBack(const fs::path& file, bool had_file, Cleanup& cleanup) {
  const fs::path kept = KeptOf(file);
  try {
    bool back = true;
    if (!had_file) {
      back = cleanup.Remove(file);
    } else if (Exists(kept) && Exists(DraftOf(file))) {
      cleanup.Remove(kept);  // The file was not replaced: a kept link that stays is a spare.
    } else if (Exists(kept)) {
      // Where both names are links to one file, the rename leaves both.
      back = cleanup.Rename(kept, file) && cleanup.Remove(kept);
    }
    cleanup.Remove(CopyOf(file));
    if (!back) {
      cleanup.LeftOut();
      return;  // A journal beside the new file would spoil it.
    }
    for (const std::string_view journal : kJournalEndings) {
      if (Exists(With(kept, journal)) && !cleanup.Rename(With(kept, journal), With(file, journal)))
        cleanup.LeftOut();
    }
  } catch (const fs::filesystem_error& failure) {
    cleanup.Fail(Format("cannot tell whether {} is there: {}", failure.path1().string(),
                        failure.code().message()));
    cleanup.LeftOut();
  }
}

// Takes each step that the record's stage leaves, those done already included, and removes the
// record once all are done.
void Settle(const Recorded& recorded, const std::vector<fs::path>& files, const fs::path& record,
            const FolderLock& lock, Cleanup& cleanup) {
  const Recorded::Stage stage = recorded.stage;
  for (size_t i = 0; i < files.size(); ++i) {
    if (stage == Recorded::kReplacing) PutBack(files[i], recorded.had_file[i], cleanup);
    if (stage == Recorded::kBuilding || stage == Recorded::kReplacing)
      cleanup.RemoveAll(WithJournals(DraftOf(files[i])));
    if (stage == Recorded::kReplaced) {
      cleanup.RemoveAll(WithJournals(KeptOf(files[i])));
      cleanup.Remove(CopyOf(files[i]));
    }
  }
  cleanup.Sync(lock);
  if (cleanup.clean() && cleanup.Remove(record)) cleanup.Sync(lock);
}

// The rename of the replacement, written through on Windows, failing as std::filesystem does.
void RenameOrThrow(const fs::path& from, const fs::path& to) {
  std::error_code failed;
  Rename(from, to, failed);
  if (failed) throw fs::filesystem_error("cannot rename", from, to, failed);
}

// Keeps the old file, where there is one, and moves its journals aside.
void Keep(const fs::path& file) {
  try {
    if (Exists(file)) {
      std::error_code no_link;
      fs::create_hard_link(file, KeptOf(file), no_link);
      // Some file systems have no links; a copy keeps the file as well, only more slowly.
      if (no_link) {
        fs::copy_file(file, CopyOf(file));
        SyncFile(CopyOf(file));
        RenameOrThrow(CopyOf(file), KeptOf(file));
      }
    }
    for (const std::string_view journal : kJournalEndings) {
      if (Exists(With(file, journal)))
        RenameOrThrow(With(file, journal), With(KeptOf(file), journal));
    }
  } catch (const fs::filesystem_error& failure) {
    throw InputError("cannot replace {}: {}", file.string(), failure.code().message());
  }
}

}  // namespace

fs::path DraftOf(const fs::path& file) { return With(file, ".new"); }

Replacement::Replacement(const fs::path& folder, const std::vector<fs::path>& files,
                         const FolderLock& lock)
    : folder_(folder), record_(folder / kRecordName), files_(files), lock_(lock) {}

void Replacement::SettleEarlier() const {
  if (!Exists(record_)) return;
  Cleanup cleanup;
  Settle(ReadRecord(record_, files_), files_, record_, lock_, cleanup);
  if (!cleanup.clean()) {
    throw InputError(
        "cannot settle what an earlier run left in {}: {}; {} stays, and the next run settles "
        "the rest",
        folder_.string(), cleanup.first_failure(), record_.string());
  }
}

void Replacement::CheckNamesFree() const {
  std::vector<fs::path> names = {record_};
  for (const fs::path& file : files_) {
    for (const fs::path& name : WithJournals(DraftOf(file))) names.push_back(name);
    for (const fs::path& name : WithJournals(KeptOf(file))) names.push_back(name);
    names.push_back(CopyOf(file));
  }
  for (const fs::path& name : names) {
    if (Exists(name)) {
      throw InputError(
          "{} is in the way: vexa-mkdb gives a file of its own that name while it "
          "replaces the databases, so move it away",
          name.string());
    }
  }
}

void Replacement::Begin() const {
  try {
    CreateSynced(record_, Format("{}\n", kBuildingLine));
    lock_.Sync();
  } catch (...) {
    std::error_code ignored;
    fs::remove(record_, ignored);
    throw;
  }
}

std::vector<fs::path> Replacement::Made() const {
  std::vector<fs::path> made;
  for (const fs::path& file : files_) {
    for (const fs::path& part : WithJournals(DraftOf(file))) made.push_back(part);
  }
  made.push_back(record_);
  return made;
}

bool Replacement::ReplaceAll(const StopsDeferred& deferred) {
  Recorded recorded{Recorded::kReplacing, {}};
  for (const fs::path& file : files_) recorded.had_file.push_back(Exists(file));
  // The old files come back as an earlier run's replacement is settled.
  const auto roll_back = [&] {
    Cleanup cleanup;
    Settle(recorded, files_, record_, lock_, cleanup);
    settled_ = cleanup.clean();
    return cleanup;
  };
  bool stopped = false;
  try {
    AppendSynced(record_, ReplacingLine(recorded, files_));
    for (const fs::path& file : files_) Keep(file);
    lock_.Sync();
    for (const fs::path& file : files_) {
      std::error_code failed;
      Rename(DraftOf(file), file, failed);
      if (failed) throw InputError("cannot replace {}: {}", file.string(), failed.message());
    }
    lock_.Sync();
    // A stop that comes after this is too late: the new databases are in place.
    stopped = deferred.Stopped();
    if (!stopped) AppendSynced(record_, Format("{}\n", kReplacedLine));
  } catch (const std::exception& failure) {
    const Cleanup cleanup = roll_back();
    if (settled_) throw InputError("{}; the output folder holds its old databases", failure.what());
    if (cleanup.all_back()) {
      throw InputError(
          "{}; the output folder holds its old databases: {} stays, and the next run into the "
          "folder removes the files that are left",
          failure.what(), record_.string());
    }
    throw InputError(
        "{}; not all of the old databases are back: {} stays, and the next run into "
        "the folder puts back the rest",
        failure.what(), record_.string());
  }
  if (stopped) {
    roll_back();
    return false;
  }
  IgnoreStops();
  Cleanup cleanup;
  Settle(Recorded{Recorded::kReplaced, {}}, files_, record_, lock_, cleanup);
  if (!cleanup.clean()) {
    Warn(
        Format("the new databases are in place; {} stays, and the next run into the folder "
               "removes the old files that are left",
               record_.string()));
  }
  return true;
}

bool Replacement::Abandon() const {
  if (!settled_) return false;  // The rollback tried to remove the drafts, and named those left.
  Cleanup cleanup;
  for (const fs::path& file : files_) cleanup.RemoveAll(WithJournals(DraftOf(file)));
  // The drafts are gone from the disk before the record is, so that a power loss cannot bring
  // back drafts that no record claims.
  if (cleanup.clean()) cleanup.Sync(lock_);
  if (cleanup.clean()) return cleanup.Remove(record_);
  Warn(Format("{} stays, and the next run into the folder removes the drafts that are left",
              record_.string()));
  return false;
}

}  // namespace vexa
