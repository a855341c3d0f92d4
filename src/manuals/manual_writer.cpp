#include "manuals/manual_writer.h"

#include <map>

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "maintenance/adjustment_texts.h"
#include "manuals/text_formats.h"
#include "manuals/wiring_page.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Values of TB_TM_BlockContent.KindOfLinkID.
enum LinkKind { kAnchorLink = 1, kItemLink = 2, kPlainLink = 3 };

// The first entry of a component list is its prompt, whose stored value also selects it.
constexpr std::string_view kPromptValue = R"(0" selected = "selected)";

struct ElementText {
  explicit ElementText(const Row& row)
      : pre_text(DecryptText(row.View(ElementColumn::kPreText))),
        text(DecryptText(row.View(ElementColumn::kText))) {
    if (row.IsNull(ElementColumn::kTextId))
      throw CVexaException(VEXA_MANUAL_TEXT_MISSING, "a manual lacks a text in the language");
  }

  std::string pre_text;
  std::string text;
};

std::string LinkAttribute(const Row& row) {
  const int id = row.Int(ElementColumn::kLinkId);
  const bool leads_to_manual = row.Bool(ElementColumn::kLinkedTypeManuals) ||
                               row.Bool(ElementColumn::kLinkedAutoTypeManuals);
  switch (row.Int(ElementColumn::kLinkKind)) {
    case kAnchorLink:
      return Format(R"(href="#{}")", id);
    case kItemLink:
      return leads_to_manual ? HostLink('i', id) : "";
    case kPlainLink:
      return HostLink('t', id);
    default:
      return "";
  }
}

void CollectImages(const ManualUnit& unit, Source source, RowWriter& names) {
  for (const Row& row : g_VexaData.OpenSet(WriteManualBlockQueryEx(unit), source)) {
    const int id = row.Int(0);
    const int kind = row.Int(1);
    if (kind == kTableContent) {
      CollectImages(unit.Nested(UnitKind::kTable, id), source, names);
    } else if (kind == kErrorCodeTableContent) {
      CollectImages(unit.Nested(UnitKind::kErrorCodeTable, id), source, names);
    } else {
      names.Add(DecryptText(row.View(2)));
    }
  }
}

}  // namespace

class CTm::UnitWriter {
 public:
  UnitWriter(CTm& tm, const ManualUnit& unit, std::string& html)
      : tm_(tm), page_(tm.page_), unit_(unit), html_(html) {}

  void Write(auto layout) {
    const RecordSet set =
        g_VexaData.OpenSet(WriteManualBlockQuery(unit_, tm_.scope_), page_.source);
    for (const Row& row : set) {
      layout.Place(row, html_);
      WriteElement(row);
    }
    if (!set.empty()) layout.Close(html_);
  }

 private:
  void WriteElement(const Row& row) {
    const int id = row.Int(ElementColumn::kContentId);
    switch (row.Int(ElementColumn::kKind)) {
      case kLineEndContent:
      case kNewLineContent:
        html_ += "<br>\n";
        return;
      case kTableContent:
        return WriteNested(UnitKind::kTable, id);
      case kTextContent:
        return WriteText(row);
      case kImageContent:
        return Append(html_, "<img src=\"{}\" width=\"100%\" border=\"1\" alt=\"\">\n",
                      ImageAddress(row));
      case kDrawingContent:
        return WriteDrawing(ImageAddress(row), id);
      case kAdjustmentContent:
        return WriteValue(AdjustmentValues(row)[id].text);
      case kWorkTimeContent:
        return WriteValue(tm_.work_times_.WriteWorkTimeLine(id));
      case kErrorCodeTableContent:
        return WriteNested(UnitKind::kErrorCodeTable, id);
      case kPageBreakContent:
        return WritePageBreak();
      case kComponentListContent:
        return WriteComponentList(id);
      case kComponentContent:
        return WriteComponent(ElementText(row));
      default:
        return;
    }
  }

  void WriteNested(UnitKind kind, int id) { tm_.WriteManualBlock(unit_.Nested(kind, id), html_); }

  void WriteText(const Row& row) {
    const auto [pre_text, text] = ElementText(row);
    html_ += LinkedText(LinkAttribute(row), row.Int(ElementColumn::kFormatId),
                        TrimLeft(Format("{} {}", pre_text, text)));
  }

  void WriteValue(std::string_view text) {
    Append(html_, "<a>\n{}{}</span>\n</a>\n", BuildFormatSpan(kBoldFormat), text);
  }

  std::string ImageAddress(const Row& row) const {
    return tm_.GetTmImage(DecryptText(row.View(ElementColumn::kImageName)));
  }

  void WriteDrawing(std::string_view address, int image_id) {
    if (page_.source == Source::kWiring) {
      html_ +=
          WriteWiringSvgObject({address, image_id, page_.language, page_.type_id}, page_.print);
      return;
    }
    Append(html_,
           "<object data=\"{}\" name=\"svg0\" id=\"svg0\" type=\"image/svg+xml\" width=\"100%\" "
           "height=\"800px\" border=\"0\"></object>\n",
           address);
  }

  // One statement serves a whole unit, but in an error-code table only the element's block.
  QualifierTextMap& AdjustmentValues(const Row& row) {
    const int id =
        unit_.kind == UnitKind::kErrorCodeTable ? row.Int(ErrorCodeColumn::kBlockId) : unit_.id;
    QualifierTextMap& values = adjustment_values_[id];
    if (values.empty()) {
      values = LoadContentQualifierMap({page_.type_id, page_.language, page_.country_id},
                                       Container(), id);
    }
    return values;
  }

  ContentContainer Container() const {
    if (unit_.kind == UnitKind::kPanels) return ContentContainer::kManual;
    return unit_.kind == UnitKind::kTable ? ContentContainer::kTable : ContentContainer::kBlock;
  }

  void WritePageBreak() {
    if (page_.print) return;
    html_ += "<div align=\"center\" style=\"page-break-after:always\">\n<br>\n<br>\n<hr></div>\n";
  }

  // A drop-down list on the screen, and in print a legend behind a mark that the host replaces.
  void WriteComponentList(int block_id) {
    if (page_.print) {
      Append(
          html_,
          "###SVG###<br><div align=\"center\" {}>\n<table width=\"100%\" class=\"table1\"><br>\n",
          kNewPageStyle);
    } else {
      html_ +=
          "<div align=\"center\"> \n<select id=\"complist0\" name=\"complist0\" "
          "onchange=\"zeigeTeil(this.value, svg0)\" size=\"1\"> \n";
    }
    WriteNested(UnitKind::kComponentList, block_id);
    html_ += page_.print ? "</table>\n</div>\n" : "</select> \n</div> \n";
  }

  void WriteComponent(const ElementText& component) {
    const auto& [code, label] = component;
    if (!page_.print) return Append(html_, "\t<option value=\"{}\">{}</option> \n", code, label);
    if (code == kPromptValue) return;
    // Two components share a row of the legend.
    const bool opens_row = legend_entries_++ % 2 == 0;
    Append(html_,
           "\t{}<td width=\"10%\"><span class=\"n_m\">{}</span></td>"
           "<td width=\"40%\"><span class=\"n_m\">{}</span></td>{} \n",
           opens_row ? "<tr>" : "", code, Trim(ReplaceAll(label, code, "")),
           opens_row ? "" : "</tr>");
  }

  CTm& tm_;
  const ManualPage& page_;
  const ManualUnit& unit_;
  std::string& html_;

  std::map<int, QualifierTextMap> adjustment_values_;
  int legend_entries_ = 0;
};

CTm::CTm(const ManualPage& page)
    : page_(page),
      scope_{page.type_id, page.language, page.country_id,
             GetAutoTypeClass(page.type_id, page.country_id, page.language)},
      images_(page.image_folder, page.image_prefix),
      work_times_(scope_) {}

void CTm::WriteManualBlock(const ManualUnit& unit, std::string& html) {
  UnitWriter writer(*this, unit, html);
  switch (unit.kind) {
    case UnitKind::kPanels:
      return writer.Write(PanelLayout());
    case UnitKind::kTable:
      return writer.Write(TableLayout());
    case UnitKind::kErrorCodeTable:
      return writer.Write(ErrorCodeLayout(ErrorCodeTitles()));
    case UnitKind::kComponentList:
      return writer.Write(ListLayout());
  }
}

std::string CTm::GetTmImage(std::string_view name) const {
  return images_.Store(name, page_.source == Source::kWiring ? "Wiring" : "DAT");
}

const ErrorCodeLayout::Titles& CTm::ErrorCodeTitles() {
  if (!error_code_titles_) error_code_titles_ = ErrorCodeLayout::LoadTitles(page_.language);
  return *error_code_titles_;
}

std::string WriteTmManualHtml(const ManualPage& page, int manual_id) {
  std::string html;
  CTm(page).WriteManualBlock({UnitKind::kPanels, manual_id}, html);
  return html;
}

std::string CollectManualImages(int manual_id, Source source) {
  RowWriter names;
  CollectImages({UnitKind::kPanels, manual_id}, source, names);
  return names.Take();
}

}  // namespace vexa
