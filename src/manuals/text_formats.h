#pragma once

#include <string>
#include <string_view>

#include "core/html_styles.h"

namespace vexa {

// Values of TB_TM_BlockContent.FormatID.
inline constexpr int kBoldFormat = 3;
inline constexpr int kNormalFormat = 4;

// The opening tag of a text in that format. An unknown format is the normal one.
std::string BuildFormatSpan(int format_id);

// The attribute of a link that the host resolves: a letter and an id between two link markers.
std::string HostLink(char letter, int id);

// A formatted text on lines of its own. The link attribute may be empty.
std::string LinkedText(std::string_view link, int format_id, std::string_view text);

// The opening tag of a table over the whole width.
std::string OpenTable(bool with_border, Style style = Style::kTable1);

}  // namespace vexa
