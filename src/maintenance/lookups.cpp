#include "maintenance/lookups.h"

#include "core/state.h"
#include "maintenance/service_plan_queries.h"
#include "platform/text.h"

namespace vexa {

int GetWorkAddOnManualIds(int work_id) {
  return g_VexaData.GetIntValue(GetWorkAddOnManualQuery(AbsoluteId(work_id)));
}

}  // namespace vexa
