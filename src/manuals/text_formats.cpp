#include "manuals/text_formats.h"

#include <iterator>

#include "core/state.h"
#include "platform/format.h"

namespace vexa {

std::string BuildFormatSpan(int format_id) {
  using enum Style;
  static constexpr Style kOfFormat[] = {kNM,  kH2XL, kH2L,  kH2M, kNM,  kH3M,
                                        kH2S, kNS,   kH1XL, kH1L, kH1M, kH1S};
  const bool is_known = format_id >= 0 && format_id < std::ssize(kOfFormat);
  return Format("<span {}>", GetStyleAttr(kOfFormat[is_known ? format_id : kNormalFormat]));
}

std::string HostLink(char letter, int id) {
  return Format(R"(href="{0}{1}{2}{0}")", g_LinkMarker, letter, id);
}

std::string LinkedText(std::string_view link, int format_id, std::string_view text) {
  return Format("<a {}>\n{}{}</span>\n</a>\n", link, BuildFormatSpan(format_id), text);
}

std::string OpenTable(bool with_border, Style style) {
  return Format("<table border=\"{}\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\" {}>\n",
                with_border ? 3 : 0, GetStyleAttr(style));
}

}  // namespace vexa
