// The adjustment values of an item in one line, as manuals and service plans cite them:
// "qualifier value quantity; qualifier value quantity".
#pragma once

#include <map>
#include <string>

#include "maintenance/adjustment_queries.h"

namespace vexa {

std::string GetAdTextList(const AdScope& scope, int item_id);

inline constexpr int kNoGradeLink = -1;

struct QualifierText {
  std::string text;
  // For a fill amount, the item that gives the fluid's grade, if the type has it.
  int link_id = kNoGradeLink;
};

// By the ContentID of the citing element, which is an item id.
using QualifierTextMap = std::map<int, QualifierText>;

// The lines of all items cited in the container. A loaded map is never empty: without any value it
// holds an empty line for id 0.
QualifierTextMap LoadContentQualifierMap(const AdScope& scope, ContentContainer container, int id,
                                         bool with_links = false);

}  // namespace vexa
