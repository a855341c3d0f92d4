// The works of an item as a service does them: maintenance-only works replace the ordinary ones,
// and ids are negated. The lists must have been loaded with kWithCountryExcluded.
#pragma once

#include <string_view>
#include <vector>

#include "labourtime/exclusions.h"
#include "labourtime/work_times.h"

namespace vexa {

class CTbMdLt : public CTbLtLt {
 public:
  [[nodiscard]] static CTbMdLt Fill(const LtLists& lists, const WorkChoice& choice,
                                    std::string_view suffix);
};

// For each work that excludes others, those and then the work itself.
class CTbMdLtExclusive : public RowList<LtExclusiveItem> {
 public:
  [[nodiscard]] static CTbMdLtExclusive Fill(const LtLists& lists, const WorkChoice& choice,
                                             std::string_view suffix);
};

// The variants keep the sign of their ids.
class CTbMdLtExclusiveQualifier : public RowList<LtExclusiveItem> {
 public:
  [[nodiscard]] static CTbMdLtExclusiveQualifier Fill(const LtLists& lists,
                                                      const WorkChoice& choice,
                                                      const QualifierTexts& texts);
};

}  // namespace vexa
