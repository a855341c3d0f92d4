#include "replacement.h"

#include <algorithm>
#include <string_view>

#include "input.h"
#include "loader.h"
#include "system.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

fs::path With(const fs::path& file, std::string_view suffix) { return fs::path(file) += suffix; }

fs::path KeptOf(const fs::path& file) { return With(file, ".kept"); }

// A copy is made under another name first, so that a kept file is always whole.
fs::path CopyOf(const fs::path& file) { return With(KeptOf(file), ".new"); }

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

void Keep(const fs::path& file) {
  if (Exists(file)) {
    std::error_code no_link;
    fs::create_hard_link(file, KeptOf(file), no_link);
    // Some file systems have no links; a copy keeps the file as well, only more slowly.
    if (no_link) {
      fs::copy_file(file, CopyOf(file), fs::copy_options::overwrite_existing);
      fs::rename(CopyOf(file), KeptOf(file));
    }
  }
  for (const std::string_view journal : kJournalEndings) {
    if (Exists(With(file, journal))) fs::rename(With(file, journal), With(KeptOf(file), journal));
  }
}

// Where the file was replaced, the kept one takes its place again, or where there was none the new
// file goes. Gives whether all went back.
bool PutBack(const fs::path& file, bool replaced) {
  std::error_code failed;
  const fs::path kept = KeptOf(file);
  if (replaced) {
    if (Exists(kept)) {
      fs::rename(kept, file, failed);
    } else {
      fs::remove(file, failed);
    }
  }
  if (failed) return false;
  std::error_code ignored;
  fs::remove(CopyOf(file), ignored);
  // The link to a file that was not replaced; or, where a killed run linked it, the file itself,
  // which rename() leaves under both names.
  fs::remove(kept, ignored);
  for (const std::string_view journal : kJournalEndings) {
    if (Exists(With(kept, journal))) fs::rename(With(kept, journal), With(file, journal), failed);
  }
  return !failed;
}

// Gives the files that could not be put back, "" when all could.
std::string PutBackAll(const std::vector<fs::path>& files, size_t replaced) {
  std::string lost;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!PutBack(files[i], i < replaced))
      Append(lost, "{}{}", lost.empty() ? "" : ", ", KeptOf(files[i]).string());
  }
  return lost;
}

void RemoveKept(const fs::path& file) {
  std::error_code ignored;
  for (const fs::path& part : WithJournals(KeptOf(file))) fs::remove(part, ignored);
}

}  // namespace

fs::path DraftOf(const fs::path& file) { return With(file, ".new"); }

// A run replaces the files only once all drafts are complete, and each draft goes as it replaces
// its file. So a kept file beside no draft at all is one of a replacement that was complete.
void ClearLeftovers(const std::vector<fs::path>& files) {
  const bool complete =
      std::ranges::none_of(files, [](const fs::path& file) { return Exists(DraftOf(file)); });
  for (const fs::path& file : files) {
    if (complete) {
      RemoveKept(file);
      continue;
    }
    RemoveDatabase(DraftOf(file));
    if (!PutBack(file, Exists(KeptOf(file))))
      throw InputError("cannot put back {} as {}", KeptOf(file).string(), file.string());
  }
}

void ReplaceAll(const std::vector<fs::path>& files) {
  const StopsDeferred deferred;
  size_t kept = 0;
  size_t replaced = 0;
  try {
    for (; kept < files.size(); ++kept) Keep(files[kept]);
    for (; replaced < files.size(); ++replaced)
      fs::rename(DraftOf(files[replaced]), files[replaced]);
  } catch (const fs::filesystem_error& failure) {
    const std::string lost = PutBackAll(files, replaced);
    const fs::path& file = files[kept < files.size() ? kept : replaced];
    if (!lost.empty()) {
      throw InputError("cannot replace {}: {}; the old databases that are not back are in {}",
                       file.string(), failure.code().message(), lost);
    }
    throw InputError("cannot replace {}: {}; the output folder holds its old databases",
                     file.string(), failure.code().message());
  }
  if (deferred.Stopped()) {
    PutBackAll(files, replaced);
    return;
  }
  for (const fs::path& file : files) RemoveKept(file);
}

}  // namespace vexa
