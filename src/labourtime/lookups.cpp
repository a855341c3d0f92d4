#include "labourtime/lookups.h"

#include "VexaLibs/status.h"
#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "labourtime/lookup_queries.h"
#include "labourtime/navigation.h"

namespace vexa {

std::string DescribeWork(int work_id, int country_id, std::string_view language) {
  const RecordSet set = g_VexaData.OpenSet(GetLtItemQuery(work_id, country_id, language));
  if (set.empty()) return "";
  const Row work = set[0];
  // A factor that reads as 0, or none, leaves the time as stored, as in every labour-time list.
  const double stored = work.Double(10);
  const double factor = stored == 0 ? 1 : stored;
  RowWriter rows;
  rows.Add(work.Int(0), work.Int(1), work.Int(2), work.Int(3), work.Int(4), WorkName(work, 5),
           DecryptText(work.View(7)), Fixed{work.Double(8) * factor}, DecryptText(work.View(9)));
  return rows.Take();
}

std::string ListServicePositions(std::string_view language) {
  RowWriter rows;
  for (const Row& row : g_VexaData.OpenSet(GetLtServicePositionsQuery(language))) {
    rows.Add(row.Int(0), row.Int(1), row.Int(2), DecryptText(row.View(3)), DecryptText(row.View(4)),
             DecryptText(row.View(5)), row.Int(6), DecryptText(row.View(7)));
  }
  return rows.Take();
}

int CheckedScheduleQualifier(int type_id, int qualifier_id, int schedule_id) {
  const RecordSet set = g_VexaData.OpenSet(
      Get_Ctrl_CheckedCOOGroupQualColIDQuery(type_id, qualifier_id, schedule_id));
  if (set.size() > 1)
    throw CVexaException(VEXA_DB_STATEMENT_FAILED, "several qualifiers name the schedule");
  return set.empty() ? -1 : set[0].Int(0);
}

}  // namespace vexa
