// Which works of a vehicle a list shows, and the pieces of SQL that select them.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

struct WorkSearch {
  // A VexaSearchKind. Any other number searches for nothing.
  int kind = 0;
  std::string_view text;
  int make_id = 0;

  // These two searches need a text.
  bool ByPartNumber() const;
  bool ByPosition() const;
};

struct WorkFilter {
  int type_id;
  int body_id;
  int country_id;
  std::string_view language;
  // Only items with one of these generic articles; every item when there are none.
  std::span<const int> articles = {};
  WorkSearch search = {};
};

// The condition that the work `lt` holds for the type, the body and the country.
Sql HoldsForVehicle(const WorkFilter& filter);

// Outer joins of the texts `it` and `kt` that name the rows of the alias `work`.
Sql JoinWorkName(const Sql& work, std::string_view language, bool skip_silent_kor = false);

// For a search by part number: joins the type's items `part` that have such a part. A condition
// that ties them to the work `lt` follows.
Sql JoinSearchedParts(const WorkFilter& filter);

// For a search by position: keeps the works `lt` that have exactly that one.
Sql JoinSearchedPosition(const WorkSearch& search);

// These are joined tables over the topic tree: the places `ms` of the sub groups `s` in their main
// groups, and the items `si` of those.

// With the filter's works `lt`, except maintenance-only works and exclusion qualifiers.
Sql ListedRepairs(const WorkFilter& filter);
// With the service positions `sp`.
Sql ListedServicePositions();

// The condition that none of the application parameters names the group id in the column.
Sql NotNamedBy(const Sql& parameters, const Sql& column);
// The condition that `ms` lies in no maintenance main group.
Sql OutsideMaintenance();

}  // namespace vexa
