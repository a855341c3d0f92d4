// Statements about qualifiers with their search terms and groups, and about kinds of repair.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// Id, text.
Sql GetQualGroupListQuery(std::string_view language);
Sql GetKindOfRepairQuery(std::string_view language);

// QualColID, QualID and QualGrpID, each followed by its text, in the order of those ids.

// One qualifier, without the terms whose group has no text.
Sql GetQualColsQuery(std::string_view language, int qualifier_id);
// The qualifiers of a group, or of all for 0, that one of the VexaQualifierUse codes selects. A
// group without a text is null.
Sql GetQualColsExQuery(std::string_view language, std::span<const int> uses, int group_id);

}  // namespace vexa
