#include "maintenance/adjustment_page.h"

#include <optional>

#include "core/cipher.h"
#include "core/html_styles.h"
#include "core/images.h"
#include "core/state.h"
#include "maintenance/adjustment_lists.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

enum GroupColumn { kSubGroupId = AdValue::kColumns, kSubGroupText };

constexpr std::string_view kBlank = "&nbsp;";

std::string_view OrBlank(std::string_view text) { return text.empty() ? kBlank : text; }

class PageWriter {
 public:
  PageWriter(const AdPage& page, CAd::ManualWriter write_manual)
      : page_(page), write_manual_(write_manual), images_(page.image_folder, page.image_prefix) {}

  void Add(const Row& row) {
    const int sub_group_id = page_.kind == AdPageKind::kItem ? 0 : row.Int(kSubGroupId);
    if (sub_group_id != sub_group_id_) OpenTable(row);
    sub_group_id_ = sub_group_id;

    const AdValue value(row);
    if (value.item_id != item_id_) AddItemHeading(value);
    item_id_ = value.item_id;
    AddValue(value);
  }

  std::string Finish() { return std::move(html_) + "</table>"; }

 private:
  void OpenTable(const Row& row) {
    const bool is_first = !sub_group_id_;
    if (!is_first) html_ += "</table>\n";
    if (page_.kind == AdPageKind::kMainGroup || page_.kind == AdPageKind::kMaintenanceMainGroup)
      Append(html_, "<h1>{}</h1>\n", DecryptText(row.View(kSubGroupText)));
    Append(html_, "<table border=\"0\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\" {}{}>\n",
           GetStyleAttr(Style::kTable1), is_first && page_.kind != AdPageKind::kItem ? " " : "");
    item_id_.reset();
    row_style_ = Style::kRow2;
  }

  void AddItemHeading(const AdValue& value) {
    row_style_ = row_style_ == Style::kRow1 ? Style::kRow2 : Style::kRow1;
    Append(html_, "<tr>\n<th {} colspan=\"{}\"><span {}>{}</span></th>\n</tr>\n",
           GetStyleAttr(row_style_), page_.embed ? 3 : 4, GetStyleAttr(Style::kH2S),
           OrBlank(value.item));
  }

  void AddValue(const AdValue& value) {
    const std::string illustration = Illustration(value.image_name);
    if (page_.embed && illustration != kBlank) {
      Append(html_, "<tr>\n<td {} colspan=\"3\"><span {}>{}</span></td>\n</tr>\n",
             GetStyleAttr(row_style_), GetStyleAttr(Style::kNS), illustration);
    }
    html_ += "<tr>\n";
    AddCell(R"(width="30%")", OrBlank(value.qualifier));
    AddCell(R"(width="30%")", Format("{}&nbsp;{}", OrBlank(value.value), OrBlank(value.quantity)));
    AddCell(page_.embed ? R"(width="40%")" : R"(width="35%")", OrBlank(value.additional_text));
    if (!page_.embed) AddCell(R"(width="5%" )", illustration);
    html_ += "</tr>\n";
  }

  void AddCell(std::string_view width, std::string_view content) {
    Append(html_, "<td {} {}><span {}>{}</span></td>\n", width, GetStyleAttr(row_style_),
           GetStyleAttr(Style::kNS), content);
  }

  // An image name with a point is a file, a number is a manual's id, and any other is plain text.
  std::string Illustration(std::string_view name) const {
    if (name.find('.') != std::string_view::npos) return Image(name);
    const int manual_id = ToInt(name);
    if (manual_id <= 0) return std::string(OrBlank(name));
    if (page_.embed) return write_manual_(manual_id);
    return Format(R"(<a href="{0}m{1}{0}"><img src="{2}" alt="Manual"></a>)", g_LinkMarker, name,
                  images_.Address(GetStyleAttr(Style::kDocumentIcon)));
  }

  std::string Image(std::string_view name) const {
    const std::string address = images_.Store(name, "DAT");
    if (page_.embed) return Format(R"(<img src="{}" alt="Image" width="33%" border="1">)", address);
    return Format(R"(<a href="{0}p{1}{0}"> <img src="{2}" alt="Image"></a>)", g_LinkMarker,
                  GetStyleAttr(Style::kImagePathMode) == "Full" ? address : name,
                  images_.Address(GetStyleAttr(Style::kImageIcon)));
  }

  const AdPage& page_;
  const CAd::ManualWriter write_manual_;
  const PageImages images_;

  std::string html_;
  std::optional<int> sub_group_id_;
  std::optional<int> item_id_;
  Style row_style_ = Style::kRow2;
};

}  // namespace

std::string CAd::GetAdHtmlContent(const AdPage& page, ManualWriter write_manual) {
  PageWriter writer(page, write_manual);
  for (const Row& row : g_VexaData.OpenSet(GetAdHtmlContentQuery(page.scope, page.kind, page.id)))
    writer.Add(row);
  return writer.Finish();
}

}  // namespace vexa
