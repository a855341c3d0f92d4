#include "core/search_text.h"

#include <utility>

#include "core/state.h"
#include "platform/text.h"

namespace vexa {

std::string NormalizeSearchText(std::string_view text) {
  return RemoveCharacters(ToLower(text), " .");
}

std::string NormalizeFilterText(std::string_view text) {
  return RemoveCharacters(ToLower(text), " ");
}

bool ContainsNormalized(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  if (text.empty()) return false;
  const auto normalize = [](std::string_view raw) {
    return ToLower(RemoveCharacters(Trim(raw), "/ ,.-_()"));
  };
  return normalize(text).find(normalize(part)) != std::string::npos;
}

std::vector<KeyValue> ParseKeyValueList(std::string_view text, int count) {
  const std::string separator = g_FieldSeparator.Get();
  std::vector<KeyValue> pairs;
  for (const std::string_view entry : Tokens(text, g_RowSeparator.Get())) {
    if (std::cmp_greater_equal(pairs.size(), count)) break;
    const size_t at = entry.find(separator);
    if (at == std::string_view::npos) {
      pairs.push_back({"", std::string(entry)});
    } else {
      pairs.push_back(
          {std::string(entry.substr(0, at)), std::string(entry.substr(at + separator.size()))});
    }
  }
  return pairs;
}

}  // namespace vexa
