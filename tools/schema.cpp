#include "schema.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "dataaccess/embedded/file_catalog.h"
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

// The comment behind the last "--" of a line, as written; empty without one.
std::string_view TrailingComment(std::string_view line) {
  const size_t dashes = line.rfind("--");
  return dashes == std::string_view::npos ? "" : TrimRight(line.substr(dashes));
}

constexpr std::string_view kEnciphered = "-- enciphered";
constexpr std::string_view kEncipheredCode = "-- enciphered code";

// A comment that reads as a storage comment but for case and white space fails, since the text
// would otherwise be stored plain and the library would try to decipher it.
Schema::Encipherment EnciphermentOf(std::string_view comment, std::string_view place) {
  if (comment == kEncipheredCode) return Schema::Encipherment::kCode;
  if (comment == kEnciphered) return Schema::Encipherment::kText;
  const std::string words =
      ToLower(RemoveCharacters(comment.substr(std::min<size_t>(2, comment.size())), " \t"));
  const std::string_view meant = words == "enciphered"       ? kEnciphered
                                 : words == "encipheredcode" ? kEncipheredCode
                                                             : "";
  if (!meant.empty())
    throw InputError("{}: \"{}\" is written where \"{}\" is meant", place, comment, meant);
  return Schema::Encipherment::kNone;
}

ValueType ValueTypeOf(embedded::Type type) {
  switch (type) {
    case embedded::Type::kBit:
    case embedded::Type::kInteger:
      return ValueType::kInteger;
    case embedded::Type::kReal:
      return ValueType::kReal;
    case embedded::Type::kBinary:
      return ValueType::kBinary;
    case embedded::Type::kDateTime:
      return ValueType::kDateTime;
    default:
      return ValueType::kText;
  }
}

}  // namespace

Schema::Schema(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    const std::string text = ReadInput(file);
    const std::vector<std::string_view> lines = InputLines(text);
    ReadBatches(file.string(), lines);
    ReadTables(file.string(), lines);
  }
}

namespace {

// The tables of a database file, but for the engine's own.
std::vector<std::string> TableNamesIn(embedded::Database& database) {
  embedded::Statement names(database,
                            "SELECT name FROM sqlite_master WHERE type = 'table' "
                            "AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
  std::vector<std::string> tables;
  while (names.NextRow()) {
    std::string name(names.Bytes(0));
    if (!EqualsIgnoreCase(name, embedded::kRoutineTable)) tables.push_back(std::move(name));
  }
  return tables;
}

// Whether the line names the table as a word of its own, in any case.
bool Names(std::string_view line, std::string_view table) {
  const std::string text = ToLower(line);
  const std::string name = ToLower(table);
  const auto is_word = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || !is_word(text[at - 1])) && (end == text.size() || !is_word(text[end])))
      return true;
  }
  return false;
}

}  // namespace

// Only a failure looks for where the table was created: searching the file after each batch would
// cost more than building the sample.
std::string Schema::PlaceNaming(std::string_view table) const {
  for (const Batch& batch : batches_) {
    size_t line = 1;
    for (const std::string_view text : Split(batch.sql, "\n")) {
      if (Names(text, table)) return batch.Place(line);
      ++line;
    }
  }
  return "the schema";
}

Schema::Tables Schema::TablesIn(const std::filesystem::path& file) const {
  const std::string path = PathFromUtf8(file.string());
  embedded::Database database(path, embedded::Access::kRead);
  embedded::FileCatalog catalog(database, {{.path = path}});
  Tables tables;
  for (const std::string& name : TableNamesIn(database)) {
    if (!tables_.contains(ToLower(name))) {
      throw InputError(
          "{}: the table {} does not stand as CREATE TABLE {} ( on one line and each column on a "
          "line of its own",
          PlaceNaming(name), name, name);
    }
    tables[ToLower(name)] =
        TableAsCreated(name, catalog.ColumnsOf({std::string(embedded::kMainSchema), name}));
  }
  return tables;
}

// Each column that the engine created needs its own line, where its storage comment would stand,
// and a storage comment needs a column.
std::vector<Schema::Column> Schema::TableAsCreated(const std::string& table,
                                                   const embedded::Columns& created) const {
  const TableLines& lines = tables_.at(ToLower(table));  // As CheckTablesShown found.
  std::vector<Column> columns;
  for (const embedded::Column& column : created) {
    const auto line = std::ranges::find_if(lines.columns, [&](const ColumnLine& candidate) {
      return EqualsIgnoreCase(candidate.name, column.name);
    });
    if (line == lines.columns.end()) {
      throw InputError(
          "{}: {}.{} does not stand on a line of its own: write CREATE TABLE {} ( on one line and "
          "each column on a line of its own",
          lines.place, table, column.name, table);
    }
    const embedded::DeclaredType& declared = column.declared;
    columns.push_back({column.name, ValueTypeOf(declared.type), line->encipherment,
                       declared.type == embedded::Type::kBit, IntegerRangeNamed(line->type_name),
                       declared.scale});
  }
  for (const ColumnLine& line : lines.columns) {
    if (line.encipherment != Encipherment::kNone &&
        embedded::FindColumn(created, line.name) == nullptr)
      throw InputError("{}: {} has no column {} to store as the comment says", line.place, table,
                       line.name);
  }
  return columns;
}

std::string Schema::Batch::Place(size_t line_in_batch) const {
  return Format("{}:{}", file, line + line_in_batch - 1);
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
      batches_.push_back({file, i + 1, std::string(lines[i])});
      in_batch = true;
    }
  }
}

// Inside CREATE TABLE, a line is a column's when its second word is a type. The table's name may
// stand on the line that follows CREATE TABLE.
void Schema::ReadTables(const std::string& file, const std::vector<std::string_view>& lines) {
  TableLines* table = nullptr;
  std::string awaits_name;  // The place of a CREATE TABLE without its name.
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string place = Format("{}:{}", file, i + 1);
    const std::string_view comment = TrailingComment(lines[i]);
    const Encipherment encipherment = EnciphermentOf(comment, place);
    const std::vector<std::string_view> words = Tokens(lines[i], " \t\r");
    bool on_column = false;
    if (words.empty() || words[0].starts_with("--")) {
      // A blank line or a comment holds no table and no column.
    } else if (!awaits_name.empty()) {
      table = &tables_[ToLower(BareName(words[0]))];
      table->place = std::exchange(awaits_name, "");
    } else if (words.size() > 1 && EqualsIgnoreCase(words[0], "CREATE") &&
               EqualsIgnoreCase(words[1], "TABLE")) {
      table = nullptr;
      if (words.size() == 2 || words[2].starts_with("--")) {
        awaits_name = place;
      } else {
        table = &tables_[ToLower(BareName(words[2]))];
        table->place = place;
      }
    } else if (words[0].starts_with(')') || EqualsIgnoreCase(words[0], "GO")) {
      table = nullptr;
    } else if (table != nullptr && words.size() > 1 && TypeNamed(BareName(words[1]))) {
      table->columns.push_back({BareName(words[0]), place, BareName(words[1]), encipherment});
      on_column = true;
    }
    if (encipherment != Encipherment::kNone && !on_column)
      throw InputError("{}: \"{}\" stands on no column's line", place, comment);
  }
}

}  // namespace vexa
