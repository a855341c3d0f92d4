#include "manuals/error_code_page.h"

#include <algorithm>

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/state.h"
#include "manuals/error_code_queries.h"
#include "manuals/text_formats.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

enum Column { kManualId, kMid, kPid, kFmi, kTableId, kItemId, kRow };

constexpr int kNoResultTextId = 434;

std::string NormalizeCode(std::string_view code) { return RemoveCharacters(ToLower(code), " "); }

bool IsHit(const Row& row, std::string_view wanted) {
  return std::ranges::any_of(std::array{kMid, kPid, kFmi}, [&](int part) {
    return NormalizeCode(DecryptText(row.View(part))).find(wanted) != std::string::npos;
  });
}

std::string ManualLink(int manual_id, std::string_view language) {
  const RecordSet set = g_VexaData.OpenSet(GetTmErrorCodesLinkTextQuery(manual_id, language));
  const auto text = [&](int column) { return set.empty() ? "" : DecryptText(set[0].View(column)); };
  return LinkedText(HostLink('e', manual_id), kBoldFormat, Format("{} {}", text(0), text(1)));
}

std::string WriteHits(const ManualPage& page, std::string_view wanted) {
  CTm writer(page);
  std::string html;
  for (const Row& row :
       g_VexaData.OpenSet(GetTmErrorCodesQuery(page.type_id, writer.scope().auto_type))) {
    if (!IsHit(row, wanted)) continue;
    Append(html, "{}<br>\n", ManualLink(row.Int(kManualId), page.language));
    writer.WriteManualBlock({UnitKind::kErrorCodeTable, row.Int(kTableId), row.Int(kRow)}, html);
    html += "<br>\n";
  }
  return html;
}

std::string NoResultText(std::string_view language) {
  if (std::string text = GetApplicationText(kNoResultTextId, language); !text.empty()) return text;
  if (language != "de") return "No result found for the requested criteria.";
  return "F\xC3\xBCr die von Ihnen eingegebenen Suchkriterien konnte kein Ergebnis ermittelt "
         "werden.";
}

}  // namespace

std::string WriteErrorCodePage(const ManualPage& page, std::string_view search_text) {
  const std::string wanted = NormalizeCode(search_text);
  std::string hits = wanted.empty() ? "" : WriteHits(page, wanted);
  if (!hits.empty()) return hits;
  return Format("{}{}</span><br>", BuildFormatSpan(kNormalFormat), NoResultText(page.language));
}

}  // namespace vexa
