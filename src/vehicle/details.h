// Results about vehicle types. The tree's texts are plain, so fields are written as they are read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/row_writer.h"
#include "dataaccess/sql.h"

namespace vexa {

// Every column of every row of the statement.
std::string PlainRows(const Sql& query);

// What the texts of a type must contain; an empty filter lets every type pass.
struct TextFilters {
  std::string_view range, type, number, version, axles;
};

// A list of classic_queries.h: each id once, with the first of its rows that passes the filters.
std::string ClassicList(const Sql& query, const TextFilters& filters);

// The last field of a detail row, where it has one.
enum DetailKind { kUnmarkedValue, kValueDetail, kComponentDetail, kAdjustmentDetail };

struct TypeDetails {
  RowWriter types;
  RowWriter details;
};

// The types `t` that meet the condition, and their values.
TypeDetails ReadTypeDetails(const Sql& condition, std::string_view language, int country_id,
                            DetailKind kind);
void AddComponentDetails(RowWriter& details, int type_id, std::string_view language,
                         int country_id);

std::string ModuleRows(std::span<const int> type_ids, std::string_view country);

}  // namespace vexa
