/*
 * Turns the enciphered value rows of adjustments into readable lines, for one item or for all
 * items cited in a container. Both functions append row by row in the order of the query and trim
 * at the end.
 */
#include "maintenance/adjustment_texts.h"

#include "core/cipher.h"
#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

enum Column { kQualifier, kValue, kQuantity, kItemId, kGradeItemId };

void AppendValue(std::string& line, const Row& row) {
  Append(line, "{}{} {} {}", line.empty() ? "" : "; ", DecryptText(row.View(kQualifier)),
         DecryptText(row.View(kValue)), DecryptText(row.View(kQuantity)));
}

}  // namespace

std::string GetAdTextList(const AdScope& scope, int item_id) {
  std::string line;
  for (const Row& row : g_VexaData.OpenSet(GetAdTextQuery(scope, item_id))) AppendValue(line, row);
  // An empty qualifier in the first row leaves a blank in front, as in " 4.5 l".
  return std::string(TrimLeft(line));
}

QualifierTextMap LoadContentQualifierMap(const AdScope& scope, ContentContainer container, int id,
                                         bool with_links) {
  QualifierTextMap lines;
  for (const Row& row :
       g_VexaData.OpenSet(GetAdTextForManualQuery(scope, container, id, with_links))) {
    QualifierText& line = lines[row.Int(kItemId)];
    AppendValue(line.text, row);
    // A later row of the same item that names a grade item replaces the id of an earlier one.
    if (with_links && row.Bool(kGradeItemId)) line.link_id = row.Int(kGradeItemId);
  }
  for (auto& [item_id, line] : lines) line.text = std::string(Trim(line.text));
  if (lines.empty()) lines.try_emplace(0);
  return lines;
}

}  // namespace vexa
