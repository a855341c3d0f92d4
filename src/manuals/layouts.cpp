#include "manuals/layouts.h"

#include "core/cipher.h"
#include "core/lookups.h"
#include "manuals/content_queries.h"
#include "manuals/text_formats.h"
#include "platform/format.h"

namespace vexa {
namespace {

constexpr std::string_view kTableEnd = "</td>\n</tr>\n</table>";

constexpr std::array kErrorCodeTitleIds = {108, 109, 110, 111, 112};
constexpr size_t kCodeColumns = 3;
constexpr int kCodeWidth = 10;
constexpr int kTextWidth = 35;

// The width in per cent of one among so many columns.
int EqualShare(int columns) { return columns > 0 ? 100 / columns : 100; }

std::string OpenCell(int width) {
  return Format(R"(<td width="{}%" align="left" valign="top">)", width);
}

void WriteBoldCell(std::string& html, int width, std::string_view colour, std::string_view text) {
  Append(html,
         "{}\n<a style=\"color:{}; background-color:white; font-size:12pt; font-weight:bold\">"
         "{}</a>\n</td>\n",
         OpenCell(width), colour, text);
}

}  // namespace

void PanelLayout::Place(const Row& row, std::string& html) {
  const int panel = row.Int(PanelColumn::kPanel);
  const int field = row.Int(PanelColumn::kField);
  if (panel != panel_) {
    if (panel_) Close(html);
    Append(html,
           "<table border=\"0\" cellpadding=\"10\" cellspacing=\"0\" width=\"100%\" {}>\n<tr>\n",
           GetStyleAttr(Style::kTable1));
    field_.reset();
  }
  if (field != field_) {
    if (field_) html += "</td>\n";
    Append(html, "<td width=\"{}%\" valign=\"top\">\n<a name=\"{}\">\n</a>\n",
           EqualShare(row.Int(PanelColumn::kMaxField)), row.Int(PanelColumn::kBlockId));
  }
  panel_ = panel;
  field_ = field;
}

void PanelLayout::Close(std::string& html) { Append(html, "{}\n", kTableEnd); }

void TableLayout::Place(const Row& row, std::string& html) {
  const int table_row = row.Int(TableColumn::kRow);
  const int column = row.Int(TableColumn::kCol);
  if (column_ && column != column_) html += "</td>\n";
  if (table_row != row_) {
    Append(html, "{}<tr>\n", row_ ? "</tr>\n" : OpenTable(row.Bool(TableColumn::kVisible)));
    column_.reset();
  }
  if (column != column_) Append(html, "{}\n", OpenCell(EqualShare(row.Int(TableColumn::kMaxCol))));
  row_ = table_row;
  column_ = column;
}

void TableLayout::Close(std::string& html) { Append(html, "{}\n", kTableEnd); }

ErrorCodeLayout::Titles ErrorCodeLayout::LoadTitles(std::string_view language) {
  AppTextMap texts = LoadAppTexts(language, kErrorCodeTitleIds);
  Titles titles;
  for (size_t i = 0; i < titles.size(); ++i) titles[i] = std::move(texts[kErrorCodeTitleIds[i]]);
  return titles;
}

void ErrorCodeLayout::WriteHead(std::string& html) const {
  Append(html, "{}<tr>\n", OpenTable(/*with_border=*/true, Style::kTable2));
  for (size_t i = 0; i < titles_.size(); ++i)
    WriteBoldCell(html, i < kCodeColumns ? kCodeWidth : kTextWidth, "olive", titles_[i]);
}

void ErrorCodeLayout::Place(const Row& row, std::string& html) {
  const int table_row = row.Int(ErrorCodeColumn::kRow);
  const int order = row.Int(ErrorCodeColumn::kOrder);
  if (table_row != row_) {
    if (row_) {
      html += "</td>\n";
    } else {
      WriteHead(html);
    }
    html += "</tr>\n<tr>\n";
    for (const int part : {ErrorCodeColumn::kMid, ErrorCodeColumn::kPid, ErrorCodeColumn::kFmi})
      WriteBoldCell(html, kCodeWidth, "black", DecryptText(row.View(part)));
    Append(html, "{}{}", OpenCell(kTextWidth), row_ ? "" : "\n");
    row_ = table_row;
    order_ = order;
  }
  // The solution's cell begins with its first text.
  if (order != order_ && row.Int(ElementColumn::kKind) == kTextContent) {
    Append(html, "</td>\n{}\n", OpenCell(kTextWidth));
    order_ = order;
  }
}

void ErrorCodeLayout::Close(std::string& html) { html += kTableEnd; }

}  // namespace vexa
