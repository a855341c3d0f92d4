/*
 * Records the SQL that the library sends while some calls run, then repeats that work on SQLite
 * directly. The constructor installs a connector whose connections hand the text to Add before
 * passing it on. Add translates and prepares it on a database handle of the baseline's own and
 * stores the parsed literals. Run replays the stored entries in the order in which they were sent.
 */
#include "baseline.h"

#include <stdexcept>
#include <variant>

#include "calls.h"
#include "core/state.h"
#include "dataaccess/embedded/file_catalog.h"
#include "dataaccess/embedded/functions.h"
#include "platform/text.h"

namespace vexa::bench {
namespace {

using namespace embedded;

using Value = std::variant<int64_t, double, std::string>;

Value ValueOf(const Literal& literal) {
  const std::string text(literal.text);
  if (literal.kind == LiteralKind::kInteger) return std::stoll(text);
  if (literal.kind == LiteralKind::kReal) return std::stod(text);
  // Any other kind is taken as text, where a doubled quote stands for one: it''s becomes it's.
  return ReplaceAll(text, "''", "'");
}

void Bind(sqlite3_stmt* statement, int number, const Value& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    sqlite3_bind_int64(statement, number, *integer);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the value must stay
    // unchanged until the statement has been stepped. The values in sent_ do.
    sqlite3_bind_text(statement, number, text->data(), static_cast<int>(text->size()),
                      SQLITE_STATIC);
  } else {
    sqlite3_bind_double(statement, number, std::get<double>(value));
  }
}

// The values are dropped. Fetching them makes a run include the cost of getting each column out of
// SQLite.
void ReadColumn(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_INTEGER) {
    sqlite3_column_int64(statement, column);
  } else if (type == SQLITE_FLOAT) {
    sqlite3_column_double(statement, column);
  } else if (type != SQLITE_NULL) {
    sqlite3_column_blob(statement, column);
    sqlite3_column_bytes(statement, column);
  }
}

DatabaseFile FileOf(std::string_view text) {
  return {ConnectionEntry(text, "database").value(), ConnectionEntry(text, "file").value()};
}

std::vector<DatabaseFile> FilesOf(const ConnectionTarget& target) {
  std::vector<DatabaseFile> files = {FileOf(target.text)};
  for (const std::string& text : target.neighbours) files.push_back(FileOf(text));
  return files;
}

}  // namespace

struct Baseline::File {
  explicit File(const ConnectionTarget& target)
      : database(FileOf(target.text).path, target.writable ? Access::kWrite : Access::kRead),
        catalog(database, FilesOf(target)) {
    AddFunctions(database);
  }

  // Declared first, so that it is open before the catalog is built on it and is destroyed after
  // the prepared statements.
  Database database;
  FileCatalog catalog;
  std::map<std::string, Statement> prepared;  // By translation.
};

struct Baseline::Sent {
  // Points into File::prepared. A map's nodes stay in place when others are added, so later calls
  // of Add don't move it.
  Statement* statement;
  std::vector<Value> values;
};

class Baseline::Recorder : public Connection {
 public:
  Recorder(Baseline& baseline, const ConnectionTarget& target)
      : baseline_(baseline), target_(target), real_(vexa::Connect(target)) {}

  RecordSet Query(std::string_view sql) override {
    baseline_.Add(target_, sql);
    return real_->Query(sql);
  }
  RecordSet Execute(std::string_view batch) override {
    baseline_.Add(target_, batch);
    return real_->Execute(batch);
  }

 private:
  Baseline& baseline_;
  ConnectionTarget target_;
  std::unique_ptr<Connection> real_;
};

Baseline::Baseline(const std::string& folder, FunctionRef<void()> calls) {
  g_VexaData.SetConnector(
      [&](const ConnectionTarget& target) { return std::make_unique<Recorder>(*this, target); });
  ConnectTo(folder);
  // Drops whatever connecting itself sent, so that statements() and Run cover the calls alone.
  sent_.clear();
  calls();
  g_VexaData.SetConnector(vexa::Connect);
  ConnectTo(folder);
}

Baseline::~Baseline() = default;

size_t Baseline::statements() const { return sent_.size(); }

void Baseline::Add(const ConnectionTarget& target, std::string_view sql) {
  std::unique_ptr<File>& file = files_[target.text];
  if (!file) file = std::make_unique<File>(target);
  const Shape shape(sql);
  const Plan plan = Translate(shape, file->catalog);
  // Run replays each entry as a single prepared statement, so a batch that needs several steps is
  // refused here.
  if (plan.steps.size() != 1) throw std::runtime_error("not one statement: " + std::string(sql));

  const Step& step = plan.steps[0];
  // Batches with the same translation share one prepared statement and differ only in their
  // values.
  Sent sent = {&file->prepared.try_emplace(step.sql, file->database, step.sql).first->second};
  for (const Parameter& parameter : step.parameters)
    sent.values.push_back(ValueOf(shape.literals().at(parameter.index)));
  sent_.push_back(std::move(sent));
}

void Baseline::Run() {
  for (const auto& [statement, values] : sent_) {
    sqlite3_stmt* const handle = statement->handle();
    int number = 0;
    for (const Value& value : values) Bind(handle, ++number, value);
    const int columns = sqlite3_column_count(handle);
    while (statement->NextRow()) {
      for (int column = 0; column < columns; ++column) ReadColumn(handle, column);
    }
    // SQLite refuses to bind to a statement that is still being stepped, and a later entry may use
    // this same one.
    sqlite3_reset(handle);
  }
}

}  // namespace vexa::bench
