#include "manuals/work_time_lines.h"

#include "core/cipher.h"
#include "core/lookups.h"
#include "core/state.h"
#include "labourtime/choice_queries.h"
#include "labourtime/work_times.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

enum Column { kFactor, kBodyId, kItemId, kKorId, kBodyText };

}  // namespace

std::string WorkTimeLines::WriteWorkTimeLine(int content_id) {
  if (!country_) country_ = GetCountryCodeById(scope_.country_id);
  const RecordSet set = g_VexaData.OpenSet(
      GetLtTextQuery3(scope_.type_id, content_id, *country_, scope_.country_id, scope_.language));
  if (set.empty() || set[0].Int(kItemId) == 0) return "";

  const Row row = set[0];
  const WorkChoice choice{row.Int(kBodyId), {row.Int(kItemId), row.Int(kKorId)}};
  // As in the labour-time lists, a factor of 0 is no factor.
  const double factor = row.Double(kFactor);
  const LtLists& lists = ListsOf(choice.body_id, factor == 0 ? 1 : factor);
  const std::string body = DecryptText(row.View(kBodyText));

  // The time has a decimal comma in every language; the texts stay as they are stored.
  std::string lines;
  for (const LtLtItem& work : CTbLtLt::Fill(lists, choice, /*suffix=*/"")) {
    const std::string time = ReplaceAll(Format("{:.2f}", work.time), ".", ",");
    lines += TrimLeft(Format("{} {} {} h <br>\n", body, work.qual_text, time));
  }
  return lines;
}

const LtLists& WorkTimeLines::ListsOf(int body_id, double time_factor) {
  const auto [entry, is_new] = lists_by_body_.try_emplace(body_id);
  if (is_new) {
    entry->second = LoadLtLists(
        {scope_.type_id, scope_.country_id, std::string(scope_.language), body_id}, time_factor);
  }
  return entry->second;
}

}  // namespace vexa
