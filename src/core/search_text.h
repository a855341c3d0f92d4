// Search texts and filter lists as callers give them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Lower-cased, without blanks and dots: what SqlNormalizedExpr makes of a column.
std::string NormalizeSearchText(std::string_view text);

// Lower-cased and without blanks: the form in which a list's texts meet its filter.
std::string NormalizeFilterText(std::string_view text);

// Whether the part occurs in the text, without regard to case, blanks and punctuation.
bool ContainsNormalized(std::string_view text, std::string_view part);

struct KeyValue {
  std::string key;
  std::string value;
};

// The first `count` entries of a text whose entries end at any character of the row separator. A
// key ends at the first field separator; an entry without one is all value.
std::vector<KeyValue> ParseKeyValueList(std::string_view text, int count);

}  // namespace vexa
