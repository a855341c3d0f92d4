#include "core/images.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "core/cipher.h"
#include "core/html_page.h"
#include "core/state.h"
#include "platform/files.h"
#include "platform/format.h"

namespace vexa {
namespace {

struct HeldImage {
  unsigned epoch;
  std::string name;
  std::string kind;
  std::string bytes;
};

std::mutex g_ImageLock;
std::optional<HeldImage> g_ImageStreamData;

bool ComesFromDatabase(std::string_view kind) {
  return (kind == "DAT" && g_ImageInDb != 0) || (kind == "Wiring" && g_WiringImageInDb != 0);
}

std::optional<std::string> Fetch(std::string_view name, std::string_view kind) {
  if (kind == "DAT") return g_VexaData.GetImage(EncryptTextToString(name));
  if (kind == "Wiring") return g_VexaData.GetWiringSVG(EncryptTextToString(name));
  return std::nullopt;
}

}  // namespace

int SaveImage(std::string_view name, std::string_view path, std::string_view kind) {
  if (!ComesFromDatabase(kind)) return VEXA_OK;
  // A device would count as the file already written.
  if (NamesDevice(path)) return VEXA_FILE_ERROR;
  const std::lock_guard lock(g_ImageLock);
  if (FileExists(path)) return VEXA_OK;
  const std::optional<std::string> bytes = Fetch(name, kind);
  if (!bytes) return VEXA_IMAGE_NOT_FOUND;
  return WriteWholeFile(path, *bytes) ? VEXA_OK : VEXA_FILE_ERROR;
}

int StreamImage(std::string_view name, std::string_view kind, unsigned char* buffer, int& size) {
  const std::lock_guard lock(g_ImageLock);
  std::optional<HeldImage>& held = g_ImageStreamData;
  const unsigned epoch = g_ConnectionEpoch;
  const auto is_asked_for = [&] {
    return held && held->epoch == epoch && held->name == name && held->kind == kind &&
           std::cmp_equal(held->bytes.size(), size);
  };

  if (!is_asked_for()) {
    std::optional<std::string> bytes = Fetch(name, kind);
    if (!bytes) return VEXA_IMAGE_NOT_FOUND;
    held = HeldImage{epoch, std::string(name), std::string(kind), std::move(*bytes)};
  }
  if (!is_asked_for()) {
    size = static_cast<int>(held->bytes.size());
    return VEXA_BUFFER_TOO_SMALL;
  }
  std::ranges::copy(held->bytes, buffer);
  held.reset();
  return VEXA_OK;
}

PageImages::PageImages(std::string_view folder, std::string_view prefix)
    : folder_(Format("{}{}", folder, FolderOf(folder) == folder ? "" : "\\")),
      address_base_(EscapeMarkup(PathToUtf8(prefix.empty() ? folder_ : prefix))) {}

std::string PageImages::Address(std::string_view name) const {
  return address_base_ + PathToUtf8(name);
}

std::string PageImages::Store(std::string_view name, std::string_view kind) const {
  const int status = StaysInsideFolder(name) ? SaveImage(name, Format("{}{}", folder_, name), kind)
                                             : VEXA_FILE_ERROR;
  if (status != VEXA_OK) throw CVexaException(status, "an image of the page cannot be stored");
  return Address(name);
}

}  // namespace vexa
