#include "loader.h"

#include <algorithm>
#include <new>
#include <optional>

#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "dataaccess/embedded/engine.h"
#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/shape.h"
#include "input.h"
#include "row_format.h"
#include "row_inserter.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kDataKeyTextId = 9999;
constexpr size_t kMaxDataKeySize = 68;

// What the rows of a data file are read with: the tables of their database, as the engine created
// them, the rounding of decimals, the data key, and the folders of the file and of the data.
struct Reading {
  const Schema::Tables& tables;
  Rounding& rounding;
  std::string_view data_key;
  const fs::path& folder;
  const fs::path& data_folder;
};

// The key of a row, by its table and its key's columns, with their values as stored. A column
// that the row leaves out has nothing, for its default.
struct RowKey {
  std::string table;
  std::vector<std::optional<RowInserter::Value>> values;

  bool operator==(const RowKey&) const = default;
};

// A row whose key an earlier row has: the key's columns, and the row's key.
class RepeatedRow : public std::runtime_error {
 public:
  RepeatedRow(const std::string& reason, std::vector<std::string> key_columns, RowKey row_key)
      : std::runtime_error(reason), columns(std::move(key_columns)), key(std::move(row_key)) {}
  std::vector<std::string> columns;
  RowKey key;
};

// Inserts the rows of a data file, line by line; given no inserter, it only reads them.
class RowReader {
 public:
  RowReader(const Reading& reading, RowInserter* inserter)
      : reading_(reading), inserter_(inserter) {}

  // Whether the line is a row.
  bool Read(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return false;
    if (line.starts_with('[')) {
      BeginBlock(ParseBlockHead(line));
      return false;
    }
    AddRow(ParseRow(line));
    return true;
  }

  const std::vector<fs::path>& named_files() const { return named_files_; }

  // The key, by the key's columns, of the last row read.
  RowKey KeyOf(const std::vector<std::string>& columns) const {
    RowKey key{table_, {}};
    for (const std::string& column : columns) {
      const auto named = NameOf(column);
      key.values.push_back(named == names_.end()
                               ? std::nullopt
                               : std::optional(row_[static_cast<size_t>(named - names_.begin())]));
    }
    return key;
  }

 private:
  void BeginBlock(const BlockHead& head) {
    columns_.clear();
    const auto table = reading_.tables.find(ToLower(head.table));
    if (table == reading_.tables.end()) throw InputError("there is no table {}", head.table);
    for (const std::string& name : head.columns) {
      const auto column = std::ranges::find_if(table->second, [&](const Schema::Column& candidate) {
        return EqualsIgnoreCase(candidate.name, name);
      });
      if (column == table->second.end()) throw InputError("{} has no column {}", head.table, name);
      if (std::ranges::count(columns_, &*column) != 0) throw InputError("{} is named twice", name);
      columns_.push_back(&*column);
    }
    if (inserter_) inserter_->SetTarget(head.table, head.columns);
    table_ = ToLower(head.table);
    names_ = head.columns;
    constants_ = head.constants;
    row_.clear();
    AddValues(constants_);
  }

  void AddRow(const std::vector<Field>& fields) {
    if (columns_.empty()) throw InputError("a row stands before the first [Table]");
    if (constants_.size() + fields.size() != columns_.size()) {
      throw InputError("{} fields for {} columns", fields.size(),
                       columns_.size() - constants_.size());
    }
    row_.resize(constants_.size());
    AddValues(fields);
    if (!inserter_) return;
    try {
      inserter_->Insert(row_);
    } catch (const RowInserter::RepeatedKey& failure) {
      throw RepeatedRow(Format("{}: a row with {} is there already", failure.what(),
                               KeyAsWritten(failure.columns, fields)),
                        failure.columns, KeyOf(failure.columns));
    }
  }

  std::vector<std::string>::const_iterator NameOf(const std::string& column) const {
    return std::ranges::find_if(
        names_, [&](const std::string& name) { return EqualsIgnoreCase(name, column); });
  }

  // "PartID = 1, LangCode = en", as the row gives them.
  std::string KeyAsWritten(const std::vector<std::string>& key,
                           const std::vector<Field>& fields) const {
    static const std::string kDefault = "its default";
    std::string text;
    for (const std::string& column : key) {
      const auto named = NameOf(column);
      const auto at = static_cast<size_t>(named - names_.begin());
      const std::string& value = named == names_.end()    ? kDefault
                                 : at < constants_.size() ? constants_[at].text
                                                          : fields[at - constants_.size()].text;
      Append(text, "{}{} = {}", text.empty() ? "" : ", ", column, value);
    }
    return text;
  }

  void AddValues(const std::vector<Field>& fields) {
    for (const Field& field : fields) {
      const Schema::Column& column = *columns_[row_.size()];
      try {
        row_.push_back(ValueOf(field, column));
      } catch (const std::runtime_error& failure) {
        throw InputError("{}: {}", column.name, failure.what());
      }
    }
  }

  RowInserter::Value ValueOf(const Field& field, const Schema::Column& column) {
    if (!field.quoted && field.text == "NULL") return nullptr;
    if (column.bit) return ParseBit(field.text);
    if (column.type == ValueType::kInteger) return ParseInteger(field.text, column.range);
    if (column.type == ValueType::kReal && column.scale)
      return reading_.rounding(ParseReal(field.text), *column.scale);
    if (column.type == ValueType::kReal) return ParseReal(field.text);
    if (column.type == ValueType::kDateTime) return ParseDateTime(field.text);
    if (column.type == ValueType::kBinary) return RowInserter::Binary{BytesOf(field)};
    return StoredText(field.text, column.encipherment);
  }

  std::string BytesOf(const Field& field) {
    const std::string_view text = field.text;
    if (!field.quoted && (text.starts_with("0x") || text.starts_with("0X")))
      return ParseHex(text.substr(2));
    if (!field.quoted && text.starts_with('<')) return NamedBytes(text);
    return field.text;
  }

  // Only a regular file inside the data folder is read, whatever links lead to.
  std::string NamedBytes(std::string_view name) {
    const fs::path file = reading_.folder / PathOf(name.substr(1));
    std::string bytes = ReadInput(reading_.data_folder, file, name);
    named_files_.push_back(file);
    return bytes;
  }

  // The language code "0" stands for every language, and statements name it in plain.
  std::string StoredText(const std::string& text, Schema::Encipherment encipherment) const {
    if (encipherment == Schema::Encipherment::kCode && text != "0")
      return Encipher(ToLower(text), reading_.data_key);
    if (encipherment == Schema::Encipherment::kText && !text.empty())
      return Encipher(text, reading_.data_key);
    return text;
  }

  const Reading reading_;
  RowInserter* const inserter_;
  std::vector<const Schema::Column*> columns_;
  std::string table_;               // In lower case: a table's name has no case in SQLite.
  std::vector<std::string> names_;  // Of the columns, as the block head gives them.
  std::vector<Field> constants_;
  std::vector<RowInserter::Value> row_;
  std::vector<fs::path> named_files_;
};

// Names the line of the failing statement, and whether the engine refused its form or it failed.
std::runtime_error FailureOfBatch(const Schema::Batch& batch, const CVexaException& failure) {
  const auto* statement = dynamic_cast<const embedded::StatementError*>(&failure);
  const size_t line =
      statement == nullptr ? 1 : embedded::Shape(batch.sql).LineOf(statement->statement);
  return InputError("{}: {}: {}", batch.Place(line),
                    failure.getError() == VEXA_DB_DIALECT
                        ? "the embedded engine does not take this form"
                        : "the statement failed",
                    failure.what());
}

// The line of the first row of the rows that has the key, before the line given, or anywhere for
// line 0; 0 when none has.
size_t LineWithKey(const Reading& reading, const RepeatedRow& repeated, std::string_view rows,
                   size_t before) {
  RowReader reader(reading, nullptr);
  size_t line_number = 0;
  for (const std::string_view line : InputLines(rows)) {
    if (++line_number == before) break;
    if (reader.Read(Trim(line)) && reader.KeyOf(repeated.columns) == repeated.key)
      return line_number;
  }
  return 0;
}

// ", from line 3 of a.txt": where the first row with the repeated key stands, among the data files
// loaded, and the rows before the line, which are those of the last file. A file that fails now,
// as one changed since it was loaded, tells nothing, nor does a row that no file gives.
std::string WhereFirst(const Reading& reading, const RepeatedRow& repeated, std::string_view rows,
                       size_t line_number, std::span<const fs::path> data_files) {
  try {
    for (size_t i = 0; i + 1 < data_files.size(); ++i) {
      const fs::path& file = data_files[i];
      const std::string text = ReadInput(reading.data_folder, file, file.string());
      const fs::path folder = file.parent_path();
      const Reading earlier{reading.tables, reading.rounding, reading.data_key, folder,
                            reading.data_folder};
      if (const size_t line = LineWithKey(earlier, repeated, text, 0))
        return Format(", from line {} of {}", line, file.string());
    }
    if (const size_t line = LineWithKey(reading, repeated, rows, line_number)) {
      return data_files.empty() ? Format(", from line {}", line)
                                : Format(", from line {} of {}", line, data_files.back().string());
    }
  } catch (const std::exception&) {
  }
  return "";
}

void RunSchema(const Schema& schema, const fs::path& file) {
  const std::unique_ptr<Connection> connection =
      embedded::OpenOrCreate(PathFromUtf8(file.string()));
  for (const Schema::Batch& batch : schema.batches()) {
    try {
      connection->Execute(batch.sql);
    } catch (const CVexaException& failure) {
      if (SaysWriteFailed(failure.what()))
        throw OutputError(Format("cannot write {}: {}", file.string(), failure.what()));
      throw FailureOfBatch(batch, failure);
    }
  }
}

void StoreDataKey(std::string_view data_key, const fs::path& file) {
  const std::string columns[] = {"ApplicationTxtID", "LangCode", "TextStr"};
  const RowInserter::Value row[] = {kDataKeyTextId,
                                    Encipher(ToLower(kFallbackLanguage), kGeneralKey),
                                    Encipher(data_key, kGeneralKey)};
  RowInserter inserter(file);
  inserter.SetTarget("TB_Application_Text_Txt", columns);
  inserter.Insert(row);
  inserter.Commit();
}

}  // namespace

std::string DatabaseName(Source source) {
  if (source == Source::kWiring) return "wiring";
  if (source == Source::kPpdb) return "ppdb";
  return source == Source::kCoo ? "coo" : "dat";
}

std::vector<fs::path> FilesOf(Source source, const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  const auto add_files_in = [&](const fs::path& subfolder) {
    if (!fs::exists(subfolder)) return;
    const size_t first = files.size();
    for (const fs::directory_entry& entry : fs::directory_iterator(subfolder)) {
      const fs::path& path = entry.path();
      if (path.extension() == extension && !path.filename().string().starts_with('.'))
        files.push_back(path);
    }
    std::sort(files.begin() + static_cast<ptrdiff_t>(first), files.end());
  };
  if (source != Source::kPpdb && source != Source::kCoo) add_files_in(folder / kCommonFolder);
  add_files_in(folder / DatabaseName(source));
  return files;
}

std::vector<fs::path> WithJournals(const fs::path& file) {
  std::vector<fs::path> files = {file};
  for (const std::string_view ending : kJournalEndings) files.push_back(fs::path(file) += ending);
  return files;
}

void RemoveDatabase(const fs::path& file) {
  for (const fs::path& part : WithJournals(file)) {
    std::error_code failed;
    fs::remove(part, failed);
    if (failed) throw OutputError(Format("cannot remove {}: {}", part.string(), failed.message()));
  }
}

Loader::Loader(const fs::path& schema_folder, std::string data_key)
    : data_key_(std::move(data_key)) {
  if (data_key_.empty() || data_key_.size() > kMaxDataKeySize)
    throw InputError("the data key must have 1 to {} bytes", kMaxDataKeySize);
  if (!fs::is_directory(schema_folder)) throw InputError("{} is no folder", schema_folder.string());
  for (const Source source : kDatabases)
    schemas_.emplace(DatabaseName(source), FilesOf(source, schema_folder, ".sql"));
}

void Loader::Create(Source source, const fs::path& file) const {
  const std::string name = DatabaseName(source);
  RemoveDatabase(file);
  tables_.erase(file);
  try {
    RunSchema(schemas_.at(name), file);
    // A table that the schema's lines do not show fails here, before any row is read.
    tables_.emplace(file, schemas_.at(name).TablesIn(file));
    if (name == DatabaseName(Source::kDat)) StoreDataKey(data_key_, file);
  } catch (...) {
    // The failure is the cause; what of the draft cannot be removed, the run names later.
    std::error_code ignored;
    for (const fs::path& part : WithJournals(file)) fs::remove(part, ignored);
    throw;
  }
}

// Read from the file once, since a data folder may have thousands of small files.
const Schema::Tables& Loader::TablesOf(Source source, const fs::path& file) const {
  auto known = tables_.find(file);
  if (known == tables_.end())
    known = tables_.emplace(file, schemas_.at(DatabaseName(source)).TablesIn(file)).first;
  return known->second;
}

std::vector<fs::path> Loader::Load(Source source, const fs::path& file, std::string_view rows,
                                   const fs::path& folder, const fs::path& data_folder,
                                   std::span<const fs::path> data_files) const {
  CheckNotUtf16(rows);
  RowInserter inserter(file);
  const Reading reading{TablesOf(source, file), rounding_, data_key_, folder, data_folder};
  RowReader reader(reading, &inserter);
  size_t line_number = 0;
  for (const std::string_view line : InputLines(rows)) {
    ++line_number;
    try {
      CheckUtf8(line);
      reader.Read(Trim(line));
    } catch (const OutputError&) {
      throw;
    } catch (const RepeatedRow& failure) {
      throw InputError("line {}: {}{}", line_number, failure.what(),
                       WhereFirst(reading, failure, rows, line_number, data_files));
    } catch (const std::runtime_error& failure) {
      throw InputError("line {}: {}", line_number, failure.what());
    } catch (const std::bad_alloc&) {
      throw InputError("line {}: there is not memory enough", line_number);
    }
  }
  inserter.Commit();
  return reader.named_files();
}

}  // namespace vexa
