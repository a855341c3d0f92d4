// The lists by which a host walks down a vehicle's labour-time tree.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dataaccess/record_set.h"
#include "labourtime/navigation_queries.h"
#include "labourtime/request.h"

namespace vexa {

// The request's works: all, those with one of the articles, and those that a search finds.
WorkFilter WorksOf(const LtRequest& request, std::span<const int> articles = {});
WorkFilter SearchedWorks(const LtRequest& request, std::string_view text, int kind);

// These write the rows of navigation_queries.h. With a `text`, they keep the rows whose name holds
// it, without regard to case and blanks.

std::string MainGroupRows(const Sql& query, std::string_view text = {});
std::string SubGroupRows(const Sql& query, std::string_view text = {});
// With the main group in front.
std::string AllSubGroupRows(const Sql& query, std::string_view text = {});

enum class WorkRow { kPlain, kWithSubGroup, kWithKop };
std::string WorkRows(const Sql& query, WorkRow layout, std::string_view text = {});

// When articles and text together find nothing, these drop the text and list the groups in which
// any type has the articles.
std::string FindMainGroups(WorkFilter filter, std::string_view text);
std::string FindSubGroups(WorkFilter filter, int main_group_id, std::string_view text);
// This one then drops the articles.
std::string FindWorks(WorkFilter filter, int sub_group_id, std::string_view text);

// The item's text in the column, a blank, and the text of the kind of repair in the next column.
std::string WorkName(const Row& row, int column);

}  // namespace vexa
