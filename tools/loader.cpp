#include "loader.h"

#include <algorithm>
#include <new>

#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "dataaccess/embedded/engine.h"
#include "input.h"
#include "row_format.h"
#include "row_inserter.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kDataKeyTextId = 9999;
constexpr size_t kMaxDataKeySize = 68;

// Inserts the rows of a data file, line by line.
class RowReader {
 public:
  RowReader(const Schema& schema, std::string_view data_key, const fs::path& folder,
            const fs::path& data_folder, RowInserter& inserter)
      : schema_(schema),
        data_key_(data_key),
        folder_(folder),
        data_folder_(data_folder),
        inserter_(inserter) {}

  void Read(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (line.starts_with('[')) {
      BeginBlock(ParseBlockHead(line));
    } else {
      AddRow(ParseRow(line));
    }
  }

  const std::vector<fs::path>& named_files() const { return named_files_; }

 private:
  void BeginBlock(const BlockHead& head) {
    columns_.clear();
    for (const std::string& name : head.columns) {
      const Schema::Column* column = &schema_.Find(head.table, name);
      if (std::ranges::count(columns_, column) != 0) throw InputError("{} is named twice", name);
      columns_.push_back(column);
    }
    inserter_.SetTarget(head.table, head.columns);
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
    try {
      inserter_.Insert(row_);
    } catch (const RowInserter::RepeatedKey& failure) {
      throw InputError("{}: a row with {} is there already", failure.what(),
                       KeyAsWritten(failure.columns, fields));
    }
  }

  // "PartID = 1, LangCode = en", as the row gives them.
  std::string KeyAsWritten(const std::vector<std::string>& key,
                           const std::vector<Field>& fields) const {
    static const std::string kDefault = "its default";
    std::string text;
    for (const std::string& column : key) {
      const auto named = std::ranges::find_if(
          names_, [&](const std::string& name) { return EqualsIgnoreCase(name, column); });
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
    const fs::path file = folder_ / PathOf(name.substr(1));
    std::string bytes = ReadInput(data_folder_, file, name);
    named_files_.push_back(file);
    return bytes;
  }

  // The language code "0" stands for every language, and statements name it in plain.
  std::string StoredText(const std::string& text, Schema::Encipherment encipherment) const {
    if (encipherment == Schema::Encipherment::kCode && text != "0")
      return Encipher(ToLower(text), data_key_);
    if (encipherment == Schema::Encipherment::kText && !text.empty())
      return Encipher(text, data_key_);
    return text;
  }

  const Schema& schema_;
  const std::string_view data_key_;
  const fs::path& folder_;
  const fs::path& data_folder_;
  RowInserter& inserter_;
  std::vector<const Schema::Column*> columns_;
  std::vector<std::string> names_;  // Of the columns, as the block head gives them.
  std::vector<Field> constants_;
  std::vector<RowInserter::Value> row_;
  std::vector<fs::path> named_files_;
};

void RunSchema(const Schema& schema, const fs::path& file) {
  const std::unique_ptr<Connection> connection =
      embedded::OpenOrCreate(PathFromUtf8(file.string()));
  for (const Schema::Batch& batch : schema.batches()) {
    try {
      connection->Execute(batch.sql);
    } catch (const CVexaException& failure) {
      if (SaysWriteFailed(failure.what()))
        throw OutputError(Format("cannot write {}: {}", file.string(), failure.what()));
      throw InputError("{}: {}", batch.place, failure.what());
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
  for (const fs::path& part : WithJournals(file)) fs::remove(part);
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
  try {
    RunSchema(schemas_.at(name), file);
    if (name == DatabaseName(Source::kDat)) StoreDataKey(data_key_, file);
  } catch (...) {
    RemoveDatabase(file);
    throw;
  }
}

std::vector<fs::path> Loader::Load(Source source, const fs::path& file, std::string_view rows,
                                   const fs::path& folder, const fs::path& data_folder) const {
  CheckNotUtf16(rows);
  RowInserter inserter(file);
  RowReader reader(schemas_.at(DatabaseName(source)), data_key_, folder, data_folder, inserter);
  size_t line_number = 0;
  for (const std::string_view line : InputLines(rows)) {
    ++line_number;
    try {
      CheckUtf8(line);
      reader.Read(Trim(line));
    } catch (const OutputError&) {
      throw;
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
