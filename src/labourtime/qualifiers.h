// Qualifiers with the search terms and groups under which a host offers them.
#pragma once

#include <span>
#include <string_view>

#include "core/frame.h"

namespace vexa {

// Both give three texts: qualifiers, terms and groups. A term appears once, with its first group.
Answer DescribeQualifier(int qualifier_id, std::string_view language);
Answer ListQualifiers(std::string_view language, std::span<const int> uses, int group_id);

}  // namespace vexa
