/*
 * Turns the result sets of the two list statements into row texts for the host. A service gives
 * one output row per record, while an add-on work has one record per adjustment value, so
 * consecutive records with equal item and KorID are folded into one row. That relies on the
 * statement delivering a work's records next to each other.
 */
#include "maintenance/service_lists.h"

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "labourtime/navigation.h"
#include "maintenance/service_list_queries.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

enum Column { kItem, kKor, kItemText, kKorText, kSortNr, kQualifierText, kValueText, kUnitText };

bool SameWork(const Row& a, const Row& b) {
  return a.Int(kItem) == b.Int(kItem) && a.Int(kKor) == b.Int(kKor);
}

std::string JoinValues(const RecordSet& set, size_t begin, size_t end, ValueList style) {
  const bool spaced = style == ValueList::kSpaced;
  std::string values;
  std::string_view separator;
  for (size_t i = begin; i < end; ++i) {
    const std::string text =
        Format("{} {} {}", DecryptText(set[i].View(kQualifierText)),
               DecryptText(set[i].View(kValueText)), DecryptText(set[i].View(kUnitText)));
    // A work without values has one record of nulls, which trims to nothing. The compact style
    // drops it, and keeps trailing blanks of the others.
    const std::string_view value = spaced ? Trim(text) : TrimLeft(text);
    if (!spaced && value.empty()) continue;
    values.append(separator).append(value);
    separator = spaced ? "; " : ";";
  }
  return values;
}

}  // namespace

std::string ListServices(const WorkFilter& filter) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetMdServiceListQuery(filter)))
    rows.Add(row.Int(kItem), row.Int(kKor), WorkName(row, kItemText));
  return rows.Take();
}

std::string ListAddOns(const WorkFilter& filter, ValueList style) {
  const RecordSet set = g_VexaData.OpenSet(GetMdAddonListQuerySWE(filter));
  RowWriter rows;
  // The inner loop moves `end` on by at least one, since a row equals itself, so the outer loop
  // ends.
  for (size_t begin = 0, end = 0; begin < set.size(); begin = end) {
    const Row work = set[begin];
    while (end < set.size() && SameWork(work, set[end])) ++end;
    rows.Add(work.Int(kItem), work.Int(kKor), WorkName(work, kItemText),
             JoinValues(set, begin, end, style));
  }
  return rows.Take();
}

}  // namespace vexa
