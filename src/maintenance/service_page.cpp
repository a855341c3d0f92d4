/*
 * Builds the HTML of a service's check list by appending to one string in page order.
 * WriteMdManualHtml loads the service, and a PageWriter adds the service with its plan, then on
 * request the two-column section with add-on works, closing checks and tyre table. Helpers that
 * open a table or a row leave it open for their caller to close, so the order of the appends is
 * what keeps the tags balanced. Take moves the text out and therefore comes last.
 */
#include "maintenance/service_page.h"

#include "core/html_page.h"
#include "core/html_styles.h"
#include "core/lookups.h"
#include "core/state.h"
#include "maintenance/manual_content.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Application texts.
constexpr int kAddOnsHeading = 3;
constexpr int kServiceNote = 461;
constexpr int kClosingChecks[] = {7, 12};
constexpr int kTyreTableHeading = 8;
// In the order in which the columns appear, not in that of the ids.
constexpr int kTyreTableColumns[] = {14, 15, 16, 17, 13};
constexpr int kTyreTableRows[] = {9, 10};

// Collects the id of each text that the page uses, so that one call loads them all. A new text
// constant has to be added here too, or `contains` will not find it.
AppTextMap LoadPageTexts(std::string_view language) {
  std::vector<int> ids = {kAddOnsHeading, kServiceNote, kTyreTableHeading};
  ids.insert(ids.end(), std::begin(kClosingChecks), std::end(kClosingChecks));
  ids.insert(ids.end(), std::begin(kTyreTableColumns), std::end(kTyreTableColumns));
  ids.insert(ids.end(), std::begin(kTyreTableRows), std::end(kTyreTableRows));
  return LoadAppTexts(language, ids);
}

std::string Span(Style style, std::string_view content) {
  return Format("<span {}>{}</span>", GetStyleAttr(style), content);
}

// Leaves the table open; the caller writes the rows and the end tag.
std::string TableStart(int border = 0, int padding = 0) {
  return Format("<table border=\"{}\" width=\"100%\" cellspacing=\"0\" cellpadding=\"{}\" {}>\n",
                border, padding, GetStyleAttr(Style::kTable1));
}

std::string Heading(Style style, std::string_view text) {
  return Format("{}<tr>\n<td>\n{}\n</td>\n</tr>\n</table>\n", TableStart(), Span(style, text));
}

// The target is the item id after an "a", between two link markers: item 12 gives "a12" inside
// them. Links to manuals have an "i" in that place.
std::string GradeLink(int item_id, std::string_view text) {
  return Format(R"(<a href="{0}a{1}{0}" {2}>{3}</a>)", g_LinkMarker, item_id,
                GetStyleAttr(Style::kNS), text);
}

// The format id is the index into the table. Format 5 gives kH3S, while 12 or -1 lies outside and
// falls back to kNS.
Style StyleOfFormat(int format_id) {
  using enum Style;
  constexpr Style kStyles[] = {kNS, kH2L, kH2M, kH2S, kNS, kH3S, kH2S, kNS, kH1L, kH1M, kH1S, kH1S};
  return format_id >= 0 && format_id < std::ssize(kStyles) ? kStyles[format_id] : kNS;
}

// An element without text yields nothing, even if it has a pre-text. Elements other than texts
// also end here, as ReadElement leaves their text empty.
std::string WrapInSpan(const PlanElement& element) {
  if (element.text.empty()) return "";
  return Span(StyleOfFormat(element.format_id), element.WholeText()) + '\n';
}

// An adjustment element whose values the vehicle lacks has no citation and so writes nothing. One
// with the citation "4.5" becomes " ( 4.5 )", and the value is a link only if a grade item came
// with it.
std::string ElementHtml(const PlanElement& element) {
  if (element.kind == kLineEndContent) return "<br>";
  if (!element.citation) return WrapInSpan(element);
  const auto& [text, link_id] = *element.citation;
  return Span(Style::kNS,
              Format(" ( {} )", link_id == kNoGradeLink ? text : GradeLink(link_id, text)));
}

// Without a kind-of-repair text the name ends in a blank, which is why callers that write it alone
// trim the right side.
std::string WorkName(const ServiceWork& work) {
  return Format("{} {}", work.item_text, work.kor_text);
}

// Collects the page in `html_`. It keeps only a reference to the service, which must outlive the
// writer.
class PageWriter {
 public:
  PageWriter(const Service& service, PlanOptions options)
      : service_(service),
        options_(options),
        texts_(LoadPageTexts(service.vehicle.language)),
        image_path_(EscapeMarkup(g_MdImagePath.Get())) {}

  void AddService(int work_id) {
    const ServiceWork* work = service_.Find(work_id);
    html_ += Heading(Style::kH2M, work ? ServiceTitle(*work) : "");
    // A work that was not found gets an empty heading, and like a work without a plan it shows a
    // dash in place of the table.
    if (work && work->manual_id > 0) {
      WriteMdServiceTable(work->manual_id);
    } else {
      html_ += Span(Style::kNS, "-") + "<br>";
    }
  }

  // The outer table has one row with two halves: works and closing checks on the left, the tyre
  // table on the right. The checks and the tyre table are written even when there are no add-on
  // works.
  void AddAddOnSection(std::span<const int> work_ids) {
    Append(html_, "<br>\n{}<tr>\n<td width=\"50%\">\n{}", TableStart(),
           Heading(Style::kH2M, Text(kAddOnsHeading)));
    if (!work_ids.empty()) AddAddOnWorks(work_ids);
    // A check without a loaded text still gets its line and box, with nothing behind it.
    for (const int id : kClosingChecks) AddCheckLine(texts_.contains(id) ? Text(id) : "");
    html_ += "</td><td width=\"50%\">\n";
    AddTyreTable();
    html_ += "</td>\n</tr>\n</table>\n";
  }

  std::string Take() { return std::move(html_); }

 private:
  std::string Text(int id) const { return LookupAppText(id, texts_, service_.vehicle.language); }

  std::string FillAmounts(const ServiceWork& work) const {
    return GetAdTextList(service_.vehicle, work.fill_item_id);
  }

  // Puts together name, amounts in parentheses, qualifier and note. The final trim removes the
  // blank that stays behind the qualifier when there is no note.
  std::string ServiceTitle(const ServiceWork& work) const {
    std::string title = WorkName(work);
    if (work.has_fill_amount) Append(title, " ({})", FillAmounts(work));
    Append(title, " {} ", service_.qualifier_text);
    if (texts_.contains(kServiceNote)) Append(title, "<br>{}<br>", Text(kServiceNote));
    return std::string(TrimRight(title));
  }

  // A work with a plan cites its amounts there.
  std::string AddOnTitle(const ServiceWork& work) const {
    if (!work.has_fill_amount || work.manual_id != 0) return std::string(TrimRight(WorkName(work)));
    // The amounts become a link only if the vehicle has a grade item and the options ask for
    // links.
    std::string amounts = FillAmounts(work);
    if (work.has_grade && options_.with_grade_links)
      amounts = GradeLink(work.grade_item_id, amounts);
    return Format("{} ( {} )", WorkName(work), amounts);
  }

  // Opens a row and writes its check box and the gap behind it.
  void AddCheckBox(std::string_view alignment = "") {
    // The image path is joined directly to the file name, so it must bring its own separator at
    // the end. Two cells are written and the row stays open for the content cell.
    Append(html_,
           "<tr>\n<td width=\"14\"{}>\n"
           "<img src=\"{}SelectBox.gif\" width=\"100%\" border=\"0\" alt=\"SelectBox\">\n"
           "</td>\n<td width=\"8\">\n</td>\n",
           alignment, image_path_);
  }

  // Each line is a table of its own with a single row; the tiny line break before it makes the
  // gap.
  void AddCheckLine(std::string_view content) {
    html_ += "<br style=\"font-size:2pt\">\n" + TableStart();
    AddCheckBox();
    Append(html_, "<td>\n{}\n</td>\n</tr>\n</table>\n", Span(Style::kNS, content));
  }

  // A line end opens the next row at once, in the same colour. A new line changes the colour, and
  // its row is opened only by the element that follows.
  void WriteMdServiceTable(int manual_id) {
    Style row_style = Style::kRow1;
    bool row_pending = false;
    html_ += TableStart(/*border=*/0, /*padding=*/1);
    // The first row is opened before any element is read, so an empty plan still shows one box
    // with an empty cell.
    AddCheckBox();
    Append(html_, "<td {}>\n", GetStyleAttr(row_style));

    for (const PlanElement& element : LoadServicePlan(service_.vehicle, manual_id, options_)) {
      // Text A, new line, text B, line end, text C gives A in kRow1, then B and C in two rows of
      // kRow2. Two new lines in succession open only one row and bring the old colour back, and a
      // new line at the end of the plan opens none.
      if (element.kind == kNewLineContent) {
        row_pending = true;
        row_style = row_style == Style::kRow1 ? Style::kRow2 : Style::kRow1;
        continue;
      }
      if (element.kind == kLineEndContent) html_ += "<br>";
      // A line end right after a new line opens one row, not two, because the flag is cleared
      // here.
      if (row_pending || element.kind == kLineEndContent) {
        html_ += "</td>\n</tr>\n";
        AddCheckBox(R"( valign="top")");
        Append(html_, "<td {}>\n", GetStyleAttr(row_style));
        row_pending = false;
      }
      const std::string piece = ElementHtml(element);
      html_ +=
          element.link.empty() ? piece : Format("<a href=\"{}\">\n{}</a>", element.link, piece);
    }
    html_ += "</td>\n</tr>\n</table>\n";
  }

  // First a check line for each work, then the plans of those that have one.
  void AddAddOnWorks(std::span<const int> work_ids) {
    for (const int id : work_ids) {
      const ServiceWork* work = service_.Find(id);
      // Ids that the loaded service does not contain are passed over in both loops, without a line
      // or a heading.
      if (!work) continue;
      const std::string title = AddOnTitle(*work);
      AddCheckLine(work->has_manual ? Format("\n<a href=\"{0}i{1}{0}\">\n{2}\n</a>\n", g_LinkMarker,
                                             work->manual_item_id, Span(Style::kNS, title))
                                    : title);
    }
    html_ += "<br>";
    for (const int id : work_ids) {
      const ServiceWork* work = service_.Find(id);
      if (!work || work->manual_id <= 0) continue;
      html_ += Heading(Style::kNS, TrimRight(WorkName(*work)));
      WriteMdServiceTable(work->manual_id);
      html_ += "<br>";
    }
  }

  // A column for each wheel, with empty cells for the mechanic's readings.
  void AddTyreTable() {
    Append(html_, "{}<tr>\n<td>{}</td>\n", TableStart(/*border=*/1, /*padding=*/2),
           Span(Style::kH2S, Text(kTyreTableHeading)));
    for (const int id : kTyreTableColumns)
      Append(html_, "<td>{}</td>\n", Span(Style::kNS, Text(id)));
    html_ += "</tr>\n";
    for (const int id : kTyreTableRows) {
      // The label takes 20% and the five reading cells 16% each, which makes 100%. Another column
      // id changes the number of cells and needs new widths.
      Append(html_, "<tr>\n<td width=\"20%\">{}</td>\n", Span(Style::kNS, Text(id)));
      for (size_t i = 0; i < std::size(kTyreTableColumns); ++i)
        html_ += "<td width=\"16%\">&nbsp;</td>\n";
      html_ += "</tr>\n";
    }
    html_ += "</table>\n";
  }

  const Service& service_;
  const PlanOptions options_;
  const AppTextMap texts_;
  const std::string image_path_;
  std::string html_;
};

}  // namespace

std::string WriteMdManualHtml(const ServiceRequest& request, bool with_add_ons,
                              PlanOptions options) {
  const std::optional<Service> service = LoadServiceManualMainData(request);
  // An id of 0 names no work, so it gives an empty page like an unknown vehicle.
  if (!service || request.work_id == 0) return "";
  PageWriter writer(*service, options);
  writer.AddService(request.work_id);
  if (with_add_ons) writer.AddAddOnSection(request.add_on_ids);
  return writer.Take();
}

}  // namespace vexa
