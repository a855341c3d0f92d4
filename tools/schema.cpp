#include "schema.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "input.h"

namespace vexa {
namespace {

std::optional<ValueType> TypeNamed(std::string_view name) {
  const std::string type = ToLower(name);
  if (type == "bit" || type == "integer" || type.ends_with("int")) return ValueType::kInteger;
  if (type == "real" || type == "float" || type == "decimal" || type == "numeric" ||
      type.ends_with("money"))
    return ValueType::kReal;
  if (type.ends_with("char") || type.ends_with("text")) return ValueType::kText;
  if (type.ends_with("binary") || type == "image") return ValueType::kBinary;
  if (type.starts_with("date") || type == "smalldatetime") return ValueType::kDateTime;
  return std::nullopt;
}

template <typename Integer>
constexpr IntegerRange RangeOf(std::string_view type) {
  return {type, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()};
}

constexpr IntegerRange kIntegerRanges[] = {
    {"bit", 0, 1},           {"tinyint", 0, 255},         RangeOf<int16_t>("smallint"),
    RangeOf<int32_t>("int"), RangeOf<int32_t>("integer"), RangeOf<int64_t>("bigint")};

// A name of an integer type that the server lacks holds what the engine holds.
IntegerRange IntegerRangeNamed(std::string_view name) {
  const auto* range = std::ranges::find_if(
      kIntegerRanges, [&](const IntegerRange& r) { return EqualsIgnoreCase(r.type, name); });
  return range != std::end(kIntegerRanges) ? *range : RangeOf<int64_t>("bigint");
}

// The name without its brackets, its "dbo." and whatever is written up against it.
std::string BareName(std::string_view word) {
  const std::string name = RemoveCharacters(word.substr(0, word.find_first_of("(,")), "[]");
  return name.substr(name.rfind('.') + 1);
}

Schema::Encipherment EnciphermentOf(std::string_view line) {
  if (line.ends_with("-- enciphered code")) return Schema::Encipherment::kCode;
  return line.ends_with("-- enciphered") ? Schema::Encipherment::kText
                                         : Schema::Encipherment::kNone;
}

}  // namespace

Schema::Schema(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    const std::string text = ReadInput(file);
    const std::vector<std::string_view> lines = InputLines(text);
    ReadBatches(file.string(), lines);
    ReadTables(lines);
  }
}

const Schema::Column& Schema::Find(std::string_view table, std::string_view column) const {
  const auto columns = tables_.find(ToLower(table));
  if (columns == tables_.end()) throw InputError("there is no table {}", table);
  for (const Column& candidate : columns->second) {
    if (EqualsIgnoreCase(candidate.name, column)) return candidate;
  }
  throw InputError("{} has no column {}", table, column);
}

// A batch begins at its first line that is neither blank nor a comment.
void Schema::ReadBatches(const std::string& file, const std::vector<std::string_view>& lines) {
  bool in_batch = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trim(lines[i]);
    if (EqualsIgnoreCase(line, "GO")) {
      in_batch = false;
    } else if (in_batch) {
      batches_.back().sql.append("\n").append(lines[i]);
    } else if (!line.empty() && !line.starts_with("--")) {
      batches_.push_back({Format("{}:{}", file, i + 1), std::string(lines[i])});
      in_batch = true;
    }
  }
}

// Inside CREATE TABLE, a line is a column's when its second word is a type.
void Schema::ReadTables(const std::vector<std::string_view>& lines) {
  std::vector<Column>* table = nullptr;
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> words = Tokens(line, " \t\r");
    if (words.empty() || words[0].starts_with("--")) continue;
    if (words.size() > 2 && EqualsIgnoreCase(words[0], "CREATE") &&
        EqualsIgnoreCase(words[1], "TABLE")) {
      table = &tables_[ToLower(BareName(words[2]))];
    } else if (words[0].starts_with(')') || EqualsIgnoreCase(words[0], "GO")) {
      table = nullptr;
    } else if (table != nullptr && words.size() > 1) {
      const std::string type_name = BareName(words[1]);
      if (const std::optional<ValueType> type = TypeNamed(type_name))
        table->push_back({BareName(words[0]), *type, EnciphermentOf(TrimRight(line)),
                          EqualsIgnoreCase(type_name, "bit"), IntegerRangeNamed(type_name)});
    }
  }
}

}  // namespace vexa
