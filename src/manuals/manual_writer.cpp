#include "manuals/manual_writer.h"

#include <map>
#include <memory>
#include <utility>
#include <variant>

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

// A unit that a walk through a manual is in: its rows, and how far the walk has come. A walk keeps
// the units it is in itself, innermost last, rather than on the stack.
struct OpenUnit {
  ManualUnit unit;
  RecordSet rows;
  size_t next = 0;
};

void CollectImages(const ManualUnit& unit, Source source, RowWriter& names) {
  const auto open = [&](const ManualUnit& opened) {
    return OpenUnit{opened, g_VexaData.OpenSet(WriteManualBlockQueryEx(opened), source)};
  };
  std::vector<OpenUnit> units;
  units.push_back(open(unit));
  while (!units.empty()) {
    OpenUnit& innermost = units.back();
    if (innermost.next == innermost.rows.size()) {
      units.pop_back();
      continue;
    }
    const Row row = innermost.rows[innermost.next++];
    const int id = row.Int(0);
    const int kind = row.Int(1);
    if (kind == kTableContent) {
      units.push_back(open(innermost.unit.Nested(UnitKind::kTable, id)));
    } else if (kind == kErrorCodeTableContent) {
      units.push_back(open(innermost.unit.Nested(UnitKind::kErrorCodeTable, id)));
    } else {
      names.Add(DecryptText(row.View(2)));
    }
  }
}

// An element's own unit, and what follows it on the page once it is written.
struct NestedUnit {
  ManualUnit unit;
  std::string_view after;
};

using Layout = std::variant<PanelLayout, TableLayout, ErrorCodeLayout, ListLayout>;

}  // namespace

// Writes one unit, an element at a time. An element that stands for a unit of its own is left to
// the caller, who writes that unit in full before the next element of this one.
class CTm::UnitWriter {
 public:
  UnitWriter(CTm& tm, const NestedUnit& unit, std::string& html)
      : tm_(tm),
        page_(tm.page_),
        unit_(unit.unit),
        after_(unit.after),
        html_(html),
        layout_(LayoutOf(tm, unit.unit.kind)),
        set_(g_VexaData.OpenSet(WriteManualBlockQuery(unit_, tm_.scope_), page_.source)) {}

  // False once all elements are written and the unit is closed.
  bool WriteNext() {
    if (next_ == set_.size()) {
      if (!set_.empty()) std::visit([&](auto& layout) { layout.Close(html_); }, layout_);
      html_ += after_;
      return false;
    }
    const Row row = set_[next_++];
    std::visit([&](auto& layout) { layout.Place(row, html_); }, layout_);
    WriteElement(row);
    return true;
  }

  // The unit that the last element written stands for, if it does.
  std::optional<NestedUnit> TakeNested() { return std::exchange(nested_, std::nullopt); }

 private:
  static Layout LayoutOf(CTm& tm, UnitKind kind) {
    switch (kind) {
      case UnitKind::kPanels:
        return PanelLayout();
      case UnitKind::kTable:
        return TableLayout();
      case UnitKind::kErrorCodeTable:
        return ErrorCodeLayout(tm.ErrorCodeTitles());
      case UnitKind::kComponentList:
        break;
    }
    return ListLayout();
  }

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

  void WriteNested(UnitKind kind, int id, std::string_view after = "") {
    nested_ = {unit_.Nested(kind, id), after};
  }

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
    WriteNested(UnitKind::kComponentList, block_id,
                page_.print ? "</table>\n</div>\n" : "</select> \n</div> \n");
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
  const ManualUnit unit_;
  const std::string_view after_;
  std::string& html_;
  Layout layout_;
  const RecordSet set_;
  size_t next_ = 0;
  std::optional<NestedUnit> nested_;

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
  // The units that the writer is in, innermost last.
  std::vector<std::unique_ptr<UnitWriter>> units;
  units.push_back(std::make_unique<UnitWriter>(*this, NestedUnit{unit, ""}, html));
  while (!units.empty()) {
    UnitWriter& innermost = *units.back();
    if (!innermost.WriteNext()) {
      units.pop_back();
    } else if (const std::optional<NestedUnit> nested = innermost.TakeNested()) {
      units.push_back(std::make_unique<UnitWriter>(*this, *nested, html));
    }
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
