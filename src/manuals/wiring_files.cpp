#include "manuals/wiring_files.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/cipher.h"
#include "core/html_page.h"
#include "core/lookups.h"
#include "core/state.h"
#include "manuals/drawing_queries.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr int kComponentPromptTextId = 390;

// A file below the root, by its path from there.
class SchemeFile {
 public:
  SchemeFile(const WiringScheme& scheme, std::string_view folder, std::string_view name,
             std::string_view extension)
      : root_(scheme.root), folder_(folder) {
    if (name.empty() || !StaysInsideFolder(name))
      throw CVexaException(VEXA_FILE_ERROR, "a drawing's name is no file name");
    path_ = Format("{}/{}/{}.{}", root_, folder, name, extension);
  }

  bool Exists() const { return FileExists(path_); }

  void Write(std::string_view bytes) const {
    if (!MakeFolders() || !WriteWholeFile(path_, bytes))
      throw CVexaException(VEXA_FILE_ERROR, "a wiring file cannot be written");
  }

 private:
  bool MakeFolders() const {
    std::string path(root_);
    return std::ranges::all_of(Tokens(folder_, "/"), [&](std::string_view step) {
      return MakeFolder(path.append("/").append(step));
    });
  }

  std::string_view root_;
  std::string folder_;
  std::string path_;
};

// Takes the rows of GetTmWiringModelTree in their order.
class ModelTree {
 public:
  enum Column { kLevels = 5, kPageText = kLevels, kFileName };

  void Add(const Row& row, std::string_view file_name) {
    CloseFoldersFrom(FirstChangedLevel(row));
    for (int level = std::ssize(folders_); level < kLevels; ++level) {
      const std::string& name = folders_.emplace_back(DecryptText(row.View(level)));
      Append(xml_, "<folder name=\"{}\">\n", name.empty() ? "--" : EscapeMarkup(name));
    }
    Append(xml_, "<leaf name=\"{}\" link=\"wrapper.htm?file={}\"/>\n",
           EscapeMarkup(DecryptText(row.View(kPageText))), EscapeMarkup(file_name));
  }

  std::string Finish() {
    CloseFoldersFrom(0);
    return Format(
        "{}<tree>\n<root name=\"model\" hidden=\"yes\" id=\"root\">\n{}</root>\n</tree>\n",
        kXmlDeclaration, xml_);
  }

 private:
  // A folder without a name takes in whatever follows it.
  int FirstChangedLevel(const Row& row) const {
    int level = 0;
    for (const std::string& name : folders_) {
      if (!name.empty() && name != DecryptText(row.View(level))) break;
      ++level;
    }
    return level;
  }

  void CloseFoldersFrom(int level) {
    for (; std::ssize(folders_) > level; folders_.pop_back()) xml_ += "</folder>\n";
  }

  std::vector<std::string> folders_;  // The open ones, from the top.
  std::string xml_;
};

// A drawing that the database lacks is no failure: it keeps its place in the tree.
void WriteSvgImage(const WiringScheme& scheme, const std::string& name) {
  const SchemeFile file(scheme, "svg", name, "svg");
  if (file.Exists()) return;
  for (const char* extension : {".svg", ".svgz"}) {
    if (const auto bytes = g_VexaData.GetWiringSVG(EncryptTextToString(name + extension)))
      return file.Write(*bytes);
  }
}

WiringFiles WriteModelTree(const WiringScheme& scheme) {
  const SchemeFile file(scheme, Format("{}/model", scheme.language), IntToString(scheme.id), "xml");
  if (file.Exists()) return WiringFiles::kWritten;
  const RecordSet set =
      g_VexaData.OpenSet(GetTmWiringModelTree(scheme.id, scheme.language), Source::kWiring);
  if (set.empty()) return WiringFiles::kNoRows;

  ModelTree tree;
  for (const Row& row : set) {
    const std::string name = DecryptText(row.View(ModelTree::kFileName));
    tree.Add(row, name);
    WriteSvgImage(scheme, name);
  }
  // It comes last, since a tree that is there stands for its drawings too.
  file.Write(tree.Finish());
  return WiringFiles::kWritten;
}

struct ComponentList {
  std::string file_name;
  std::string options;
};

// By the drawing's name in lower case: names that differ only in case are one file on Windows.
std::map<std::string, ComponentList> ReadComponentLists(const WiringScheme& scheme) {
  std::map<std::string, ComponentList> lists;
  for (const Row& row :
       g_VexaData.OpenSet(GetTmWiringComponents(scheme.id, scheme.language), Source::kWiring)) {
    const std::string name = DecryptText(row.View(0));
    ComponentList& list = lists.try_emplace(ToLower(name), ComponentList{name, ""}).first->second;
    Append(list.options, "<option value=\"{0}\">{0} {1}</option>\n",
           EscapeMarkup(DecryptText(row.View(1))), EscapeMarkup(DecryptText(row.View(2))));
  }
  return lists;
}

WiringFiles WriteComponentList(const WiringScheme& scheme) {
  std::string prompt = EscapeMarkup(GetApplicationText(kComponentPromptTextId, scheme.language));
  if (prompt.empty()) prompt = "Please select component";

  const auto lists = ReadComponentLists(scheme);
  for (const auto& [key, list] : lists) {
    const SchemeFile file(scheme, Format("{}/xml", scheme.language), list.file_name, "xml");
    file.Write(
        Format("{}<select id=\"complist\" name=\"complist\" onchange=\"showComp(this.value)\" "
               "size=\"1\">\n"
               "<option value=\"0\" selected=\"selected\">- {} -</option>\n{}</select>",
               kXmlDeclaration, prompt, list.options));
  }
  return lists.empty() ? WiringFiles::kNoRows : WiringFiles::kWritten;
}

WiringFiles Attempt(WiringFiles (*write)(const WiringScheme&), const WiringScheme& scheme) {
  try {
    return write(scheme);
  } catch (const CVexaException&) {
    return WiringFiles::kFailed;
  }
}

}  // namespace

WiringFiles BuildWiringIndex(const WiringScheme& scheme) {
  if (scheme.root.empty() || !StaysInsideFolder(scheme.language) || scheme.id < 0)
    throw CVexaException(VEXA_BAD_ARGUMENT, "a scheme needs a root, a language and an id");
  const WiringFiles tree = Attempt(WriteModelTree, scheme);
  return std::max(tree, Attempt(WriteComponentList, scheme));
}

}  // namespace vexa
