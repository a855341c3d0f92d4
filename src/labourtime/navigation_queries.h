// Statements for the groups and works of a vehicle's labour-time tree. A group is listed when it
// holds a work that passes the filter.
#pragma once

#include <span>

#include "dataaccess/sql.h"
#include "labourtime/work_filter.h"

namespace vexa {

// The sub groups or works of one group, or those of all groups.
struct GroupChoice {
  enum Kind { kOne, kAllBySortNumber, kAllByGroup };

  Kind kind = kOne;
  int id = 0;
};

// MGID, TextStr, ImageName, SortNr. With ids, only those main groups.
Sql GetLtMainGroupsQuery(const WorkFilter& filter, std::span<const int> ids = {});
Sql Get_Ctrl_LtMainGroupsQuery(const WorkFilter& filter);
Sql Get_Ctrl_TdMainGroupsQuery(const WorkFilter& filter);

// SGRID, TextStr, ImageName, SortNr, and in the first form MGID. With ids, only those sub
// groups.
Sql GetLtSubGroupsQuery(const WorkFilter& filter, GroupChoice main_group,
                        std::span<const int> ids = {});
Sql Get_Ctrl_LtSubGroupsQuery(const WorkFilter& filter, int main_group_id);
Sql Get_Ctrl_TdSubGroupsQuery(const WorkFilter& filter, int main_group_id);

// MGID, SGRID of the items that have one of the articles, or any when none is given.
Sql GetMainAndSubGroupsQuery(std::span<const int> articles);

// SGRID, ItemMpID, KorID, item text, kind-of-repair text, SortNr, Kop. The second form adds, with
// Kop 1, the service positions that are not among the works.
Sql GetLtWorkListQuery(const WorkFilter& filter, GroupChoice sub_group);
Sql GetLtWorkListSpQuery(const WorkFilter& filter, int sub_group_id);

}  // namespace vexa
