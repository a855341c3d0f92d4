#include "dataaccess/record_set.h"

#include <algorithm>
#include <climits>

#include "dataaccess/exception.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {

RecordSet::RecordSet(std::vector<std::string> column_names) : columns_(std::move(column_names)) {}

int RecordSet::ColumnIndex(std::string_view name) const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (EqualsIgnoreCase(columns_[i], name)) return static_cast<int>(i);
  }
  throw CVexaException(VEXA_DB_STATEMENT_FAILED, Format("the result has no column {}", name));
}

void RecordSet::AddBytes(ValueType type, std::string_view bytes) {
  cells_.push_back({type, static_cast<uint32_t>(bytes.size()), {.offset = bytes_.size()}});
  bytes_ += bytes;
}

const RecordSet::Cell& Row::At(int column) const {
  if (static_cast<size_t>(column) >= set_->columns_.size() || first_ >= set_->cells_.size())
    throw CVexaException(VEXA_DB_STATEMENT_FAILED, "the result has no such value");
  return set_->cells_[first_ + column];
}

int Row::Int(int column) const {
  const RecordSet::Cell& cell = At(column);
  if (cell.type == ValueType::kInteger)
    return static_cast<int>(std::clamp<int64_t>(cell.integer, INT_MIN, INT_MAX));
  return cell.type == ValueType::kReal ? Truncate(cell.real) : ToInt(View(column));
}

double Row::Double(int column) const {
  const RecordSet::Cell& cell = At(column);
  if (cell.type == ValueType::kInteger) return static_cast<double>(cell.integer);
  return cell.type == ValueType::kReal ? cell.real : ToDouble(View(column));
}

std::string Row::Text(int column) const {
  const RecordSet::Cell& cell = At(column);
  if (cell.type == ValueType::kInteger) return std::to_string(cell.integer);
  return cell.type == ValueType::kReal ? Format("{}", cell.real) : std::string(View(column));
}

DateTime Row::Date(int column) const {
  std::vector<std::string_view> fields = Tokens(View(column), "-: T");
  fields.resize(6);
  return {ToInt(fields[0]), ToInt(fields[1]), ToInt(fields[2]),
          ToInt(fields[3]), ToInt(fields[4]), ToInt(fields[5])};
}

std::string_view Row::View(int column) const {
  const RecordSet::Cell& cell = At(column);
  if (cell.length == 0) return "";
  return {set_->bytes_.data() + cell.offset, cell.length};
}

}  // namespace vexa
