#include "core/html_styles.h"

#include <iterator>

#include "core/state.h"

namespace vexa {
namespace {

struct StyleEntry {
  std::string_view name;
  std::string_view inline_format;
  std::string_view class_format;
};

// In the order of Style.
constexpr StyleEntry kStyles[] = {
    {"CSS_HEAD1", R"(style="font:bold 30pt Tahoma; text-align:middle;")", R"(class="head1")"},
    {"CSS_HEAD2", R"(style="font:18pt Tahoma; text-align:middle;")", R"(class="head2")"},
    {"CSS_HEAD3", R"(style="font:14pt Tahoma; text-align:middle;")", R"(class="head3")"},
    {"CSS_HEAD4", R"(style="font:bold 10pt Tahoma;")", R"(class="head4")"},
    {"CSS_ROW1", R"(style="text-align:left; background:#dcdcdc;")", R"(class="row1")"},
    {"CSS_ROW2", R"(style="text-align:left; background:#ffffff;")", R"(class="row2")"},
    {"CSS_H1S", R"(class="bu8")", R"(class="h1_s")"},
    {"CSS_H1M", R"(class="bu11")", R"(class="h1_m")"},
    {"CSS_H1L", R"(class="bu14")", R"(class="h1_l")"},
    {"CSS_H1XL", R"(class="bu18")", R"(class="h1_xl")"},
    {"", "", ""},
    {"CSS_H2S", R"(class="b8")", R"(class="h2_s")"},
    {"CSS_H2M", R"(class="b11")", R"(class="h2_m")"},
    {"CSS_H2L", R"(class="b14")", R"(class="h2_l")"},
    {"CSS_H2XL", R"(class="b18")", R"(class="h2_xl")"},
    {"CSS_H3S", R"(class="i8")", R"(class="h3_s")"},
    {"CSS_H3M", R"(class="i11")", R"(class="h3_m")"},
    {"CSS_H3L", R"(class="i14")", R"(class="h3_l")"},
    {"CSS_H3XL", R"(class="i18")", R"(class="h3_xl")"},
    {"CSS_NS", R"(class="n8")", R"(class="n_s")"},
    {"CSS_NM", R"(class="n11")", R"(class="n_m")"},
    {"CSS_NL", R"(class="n14")", R"(class="n_l")"},
    {"CSS_NXL", R"(class="n18")", R"(class="n_xl")"},
    {"CSS_IMG_DOC", "sheet.gif", "doc.png"},
    {"CSS_IMG_IMG", "foto.gif", "img.png"},
    {"CSS_IMG_PATH", "Full", "Name"},
    {"CSS_TABLE1", R"(class="t1")", R"(class="table1")"},
    {"CSS_TABLE2", R"(class="t2")", R"(class="table2")"},
};
static_assert(std::size(kStyles) == static_cast<size_t>(Style::kTable2) + 1);

}  // namespace

std::string_view GetStyleAttr(Style style) {
  const StyleEntry& entry = kStyles[static_cast<size_t>(style)];
  return g_CssFormat == kCssInline ? entry.inline_format : entry.class_format;
}

Style FindStyle(std::string_view name) {
  for (size_t i = 0; i < std::size(kStyles); ++i) {
    if (kStyles[i].name == name) return static_cast<Style>(i);
  }
  return Style::kNone;
}

}  // namespace vexa
