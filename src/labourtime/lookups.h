// Small questions about labour times.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// One row with the work's own time in the country; none when there is no such work.
std::string DescribeWork(int work_id, int country_id, std::string_view language);

std::string ListServicePositions(std::string_view language);

// The qualifier when it names a service schedule of the type, else the one that names the given
// schedule, else -1.
int CheckedScheduleQualifier(int type_id, int qualifier_id, int schedule_id);

}  // namespace vexa
