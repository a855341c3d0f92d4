#include "manuals/wiring_page.h"

#include <utility>
#include <vector>

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/state.h"
#include "core/topic_queries.h"
#include "manuals/drawing_queries.h"
#include "manuals/text_formats.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// The one LinkType that a click follows: it leads to another wiring manual.
constexpr int kWiringLinkType = 7;

constexpr std::string_view kScriptStart =
    "<script language=\"JavaScript\" type=\"text/javascript\"> \n";

// Takes the tooltip cases, the navigation cases and the link marker.
constexpr std::string_view kScreenScript =
    "function showToolTip(id, e) {{ \n"
    "var toolTip = document.getElementById('ToolTip'); \n"
    "switch(id) {{ \n{0}  default: return;    }} \n"
    "toolTip.style.left =  e.clientX + 11 + 'px'; \n"
    "toolTip.style.top =  e.clientY + 27 + 'px'; \n"
    " switch (id) {{ \n   {1}    default: return;  \n }} \n"
    "document.getElementById('svg').getSVGDocument().rootElement.style.cursor = 'pointer'; \n"
    "}} \n"
    "function hideToolTip() {{ \n"
    "var toolTip = document.getElementById('ToolTip'); \n"
    "toolTip.style.left = '-3000px'; \n"
    "document.getElementById('svg').getSVGDocument().rootElement.style.cursor = 'default'; \n"
    "}} \n"
    "function clickOnElement(id){{ \n"
    " switch (id) {{ \n   {1}    default: return;  \n }} \n"
    "document.getElementById('svg').getSVGDocument().rootElement.style.cursor = 'wait'; \n"
    "document.location.href='{2}'+id+'{2}'; \n"
    "}} \n"
    "</script>\n";

constexpr std::string_view kPrintScript =
    "function showToolTip(id, e) { \n\treturn; \n} \n"
    "function hideToolTip() { \n\treturn; \n} \n"
    "function clickOnElement(id){ \n\treturn; \n} \n"
    "</script>\n";

constexpr std::string_view kToolTipBox =
    "<span id=\"ToolTip\" style=\"position:relative; background-color:InfoBackground; "
    "border:1px solid black; left:-3000px; z-index:2;\">&nbsp;</span><br />";

struct WiringLink {
  int tooltip_id;
  int linked_id;  // 0 when the type has no manual for the linked item.
  int link_type;
  std::string text;
};
using WiringLinkTable = std::vector<WiringLink>;

WiringLinkTable ReadLinks(const WiringDrawing& drawing, bool constant_type) {
  const Sql query =
      BuildTooltipLinkQuery(drawing.image_id, drawing.type_id, drawing.language, constant_type);
  WiringLinkTable links;
  for (const Row& row : g_VexaData.OpenSet(query, Source::kWiring))
    links.push_back({row.Int(0), row.Int(1), row.Int(2), DecryptText(row.View(3))});
  return links;
}

// The text between the apostrophes of a string, in a script that stands in a page. The page's
// parser does not know about strings: to it "</" may end the script, and "<!" may hide its end.
std::string EscapeScriptString(std::string text) {
  static constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"\\", "\\\\"},
      {"'", "\\'"},
      {"\n", "\\n"},
      {"\r", "\\r"},
      {"\xE2\x80\xA8", "\\u2028"},
      {"\xE2\x80\xA9", "\\u2029"},
      {"</", "<\\/"},
      {"<!", "<\\!"}};
  for (const auto& [plain, escaped] : kEscapes) text = ReplaceAll(text, plain, escaped);
  return text;
}

std::string NavigationCase(int item_id) {
  return Format("case '{}': id = 'w' + id; break; \n", item_id);
}

// The script, the tooltip's box and the link to the cable colours.
std::string WriteControls(const WiringDrawing& drawing) {
  std::string tooltips;
  std::string navigation;
  for (const WiringLink& link : ReadLinks(drawing, /*constant_type=*/false)) {
    if (!link.text.empty()) {
      Append(tooltips, "case '{}': toolTip.innerHTML = ' {} '; break; \n", link.tooltip_id,
             EscapeScriptString(link.text));
    }
    if (link.link_type == kWiringLinkType && link.linked_id != 0)
      navigation += NavigationCase(link.linked_id);
  }

  const int cable_item_id = GetCableColorItemId();
  const std::string cable_text =
      ReadText(GetItemMpKorTextQuery1(cable_item_id, drawing.language), Source::kWiring);
  if (!cable_text.empty()) navigation += NavigationCase(cable_item_id);

  std::string html(kScriptStart);
  Append(html, kScreenScript, tooltips, navigation, g_LinkMarker);
  html += kToolTipBox;
  if (!cable_text.empty()) {
    Append(html, "<a {}>{}{}</span></a>", HostLink('w', cable_item_id),
           BuildFormatSpan(kNormalFormat), cable_text);
  }
  return html;
}

std::string WriteLegend(const WiringDrawing& drawing) {
  const WiringLinkTable links = ReadLinks(drawing, /*constant_type=*/true);
  if (links.empty()) return "";
  const auto entry = [&](size_t i) {
    return i < links.size() ? Format("{} - {}", links[i].tooltip_id, links[i].text) : "&nbsp;";
  };
  std::string html = OpenTable(/*with_border=*/true);
  for (size_t i = 0; i < links.size(); i += 2)
    Append(html, "<tr><td>{}</td><td>{}</td></tr>", entry(i), entry(i + 1));
  return html + "</table>";
}

bool HasToolTips(const WiringDrawing& drawing) {
  return g_VexaData.GetIntValue(GetToolTipItemsQuery(drawing.image_id), Source::kWiring) > 0;
}

std::string SvgObject(const WiringDrawing& drawing) {
  return Format(
      "<object data=\"{}\" name=\"svg\" id=\"svg\" type=\"image/svg+xml\" width=\"100%\" "
      "height=\"800px\" border=\"0\" style=\"z-index:1;\" wmode=\"transparent\"></object>\n",
      drawing.address);
}

std::string WriteWiringSvgPage(const WiringDrawing& drawing) {
  return (HasToolTips(drawing) ? WriteControls(drawing) : "") + SvgObject(drawing);
}

std::string WriteWiringSvgPrintPage(const WiringDrawing& drawing) {
  std::string sheet =
      Format("<br><div align=\"center\" {}>\n{}</div>\n", kNewPageStyle, SvgObject(drawing));
  if (!HasToolTips(drawing)) return sheet;
  return Format("{}{}{}{}", kScriptStart, kPrintScript, sheet, WriteLegend(drawing));
}

}  // namespace

std::string WriteWiringSvgObject(const WiringDrawing& drawing, bool print) {
  return print ? WriteWiringSvgPrintPage(drawing) : WriteWiringSvgPage(drawing);
}

int GetCableColorItemId() { return g_VexaData.GetIntValue(GetWdCableColorItemMpId()); }

}  // namespace vexa
