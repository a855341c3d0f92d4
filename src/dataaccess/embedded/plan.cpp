#include "dataaccess/embedded/plan.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

// No name and no text of a translation holds this byte.
constexpr char kPlaceholderMark = '\1';

}  // namespace

std::string Placeholder(Parameter parameter) {
  return Format("{0}{1}{2}{0}", kPlaceholderMark, static_cast<char>(parameter.kind),
                parameter.index);
}

// The parameters have no numbers, because SQLite takes quadratic time over numbered ones.
Step::Step(Kind step_kind, std::string_view sql_with_placeholders) : kind(step_kind) {
  const std::vector<std::string_view> pieces = Split(sql_with_placeholders, {&kPlaceholderMark, 1});
  sql = pieces[0];
  for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
    parameters.push_back({static_cast<Parameter::Kind>(pieces[i][0]),
                          static_cast<size_t>(ToInt(pieces[i].substr(1)))});
    sql += '?';
    sql += pieces[i + 1];
  }
}

bool Plan::Fits(const Shape& shape) const {
  return std::ranges::all_of(constants, [&](const auto& constant) {
    return shape.literals()[constant.first].text == constant.second;
  });
}

}  // namespace vexa::embedded
