// Small questions about the maintenance data.
#pragma once

namespace vexa {

// The line of a service plan that tells the workshop to look for the manufacturer's field actions.
inline constexpr int kFieldActionTextId = 39949;

// The manual that holds the plan of the work, whose sign does not count; 0 when there is none.
int GetWorkAddOnManualIds(int work_id);

}  // namespace vexa
