#pragma once

#include <string_view>

namespace vexa {

// H1 is bold and underlined, H2 bold, H3 italic and N normal; S, M, L and XL are 8, 11, 14 and 18
// pt.
enum class Style {
  kHead1,
  kHead2,
  kHead3,
  kHead4,
  kRow1,
  kRow2,
  kH1S,
  kH1M,
  kH1L,
  kH1XL,
  kNone,
  kH2S,
  kH2M,
  kH2L,
  kH2XL,
  kH3S,
  kH3M,
  kH3L,
  kH3XL,
  kNS,
  kNM,
  kNL,
  kNXL,
  kDocumentIcon,
  kImageIcon,
  kImagePathMode,
  kTable1,
  kTable2,
};

// The style's attribute, icon name or mode word in the current CSS format.
std::string_view GetStyleAttr(Style style);

// The style of a name such as "CSS_ROW1"; kNone for any other text.
Style FindStyle(std::string_view name);

}  // namespace vexa
