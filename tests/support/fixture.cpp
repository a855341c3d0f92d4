/*
 * Gives each test its own temporary folder with one SQLite file per source, and resets the
 * library's globals around it. The constructor installs a connector that wraps connections in
 * WatchedConnection, clears leftovers, names the databases and copies in empty ones; Given and
 * GivenSampleData later change the files, closing the library first and connecting again after.
 * The statement list, the failure countdown and the library's own state are process-wide, so two
 * such fixtures cannot be alive at once.
 */
#include "support/fixture.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>

#include "core/state.h"
#include "dataaccess/embedded/shape.h"
#include "loader.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr Source kSources[] = {Source::kDat, Source::kWiring, Source::kPpdb, Source::kCoo};

// Guards g_statements and the shapes in LogShape. It is not recursive, so Watch must let go of it
// before it calls LogShape.
std::mutex g_log_lock;
std::vector<std::string> g_statements;
std::atomic<int> g_statements_until_failure = -1;

// Adds the first statement of each shape to the file that VEXA_STATEMENT_LOG names.
void LogShape(std::string_view sql) {
  // Both statics last as long as the process, so a shape is written once per program run, not once
  // per test.
  static const char* const path = std::getenv("VEXA_STATEMENT_LOG");
  static std::set<std::string> shapes;
  if (path == nullptr) return;
  const std::lock_guard lock(g_log_lock);
  if (!shapes.insert(embedded::Shape(sql).text()).second) return;
  // Unbuffered and in one piece, since other test programs write there too.
  std::ofstream log;
  // The stream has to be told before it opens the file, as a later request may have no effect.
  log.rdbuf()->pubsetbuf(nullptr, 0);
  log.open(path, std::ios::app);
  log << std::string(sql) + '\0';
}

// Notes statements, fails one on request, and shows why the database refused one.
class WatchedConnection : public Connection {
 public:
  explicit WatchedConnection(const ConnectionTarget& target) : real_(vexa::Connect(target)) {}

  RecordSet Query(std::string_view sql) override { return Watch(&Connection::Query, sql); }
  RecordSet Execute(std::string_view sql) override { return Watch(&Connection::Execute, sql); }

 private:
  RecordSet Watch(RecordSet (Connection::*run)(std::string_view), std::string_view sql) {
    {
      const std::lock_guard lock(g_log_lock);
      // Noted before the failure check, so a statement failed on request shows up in
      // TakeStatements too.
      g_statements.emplace_back(sql);
    }
    LogShape(sql);
    // With a count of 2, two statements pass (2 to 1, 1 to 0); the third finds 0, leaves -1 and
    // throws, after which nothing fails.
    if (g_statements_until_failure >= 0 && g_statements_until_failure-- == 0)
      throw CVexaException(VEXA_DB_STATEMENT_FAILED, "failed on request");
    try {
      return (*real_.*run)(sql);
    } catch (const CVexaException& failure) {
      std::cerr << failure.what() << " in:\n" << sql.substr(0, 4000) << '\n';
      throw;
    }
  }

  std::unique_ptr<Connection> real_;
};

}  // namespace

Reply Receive(FunctionRef<int(char*, int*)> call) {
  int length = 1 << 16;
  // The filler is not zero, so the search below can find only a zero that the call itself wrote.
  std::string buffer(length, '?');
  int status = call(buffer.data(), &length);
  if (status == VEXA_BUFFER_TOO_SMALL) {
    buffer.resize(length);
    status = call(buffer.data(), &length);
  }
  if (status != VEXA_OK) return {status, ""};
  // The length counts the terminating zero: "ab" has its zero at index 2 and must report 3. With
  // no zero at all, npos + 1 wraps to 0 and the check fails.
  EXPECT_EQ(buffer.find('\0') + 1, static_cast<size_t>(length));
  buffer.resize(length - 1);
  return {status, buffer};
}

std::vector<std::string> RowsOf(std::string_view text) {
  // "1\tDE\t\n2\tAT\t\n" becomes "1|DE" and "2|AT"; the piece after the last separator is empty
  // and is dropped.
  std::vector<std::string_view> lines = Split(text, "\t\n");
  EXPECT_EQ(lines.back(), "") << "the last row lacks a separator";
  lines.pop_back();
  std::vector<std::string> rows;
  rows.reserve(lines.size());
  for (const std::string_view line : lines) rows.push_back(ReplaceAll(line, "\t", "|"));
  return rows;
}

HostTest::HostTest() {
  std::string folder = fs::temp_directory_path() / "vexa-test-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = folder;
  g_VexaData.SetConnector(
      [](const ConnectionTarget& target) { return std::make_unique<WatchedConnection>(target); });
  Unload();
  int connected = 0;
  InitVexaLibs("", "", &connected);
  SetupPPDBConnection(ConnectionText(Source::kPpdb).c_str());
  SetupCOODBConnection(ConnectionText(Source::kCoo).c_str());
  CopyDatabases(VEXA_BINARY_DIR "/empty");
}

HostTest::~HostTest() {
  Unload();
  fs::remove_all(folder_);
}

void HostTest::Given(Source source, std::string_view rows) {
  static const Loader loader(VEXA_SOURCE_DIR "/db/schema", std::string(kSampleDataKey));
  g_VexaData.Close();
  loader.Load(source, DatabaseFile(source), rows);
  Connect();
}

void HostTest::GivenSampleData() { CopyDatabases(VEXA_BINARY_DIR "/sample"); }

void HostTest::Connect() {
  char message[512];
  int length = sizeof message;
  if (SetConnectionEx2(ConnectionText(Source::kDat).c_str(),
                       ConnectionText(Source::kWiring).c_str(), "", message, &length) != VEXA_OK)
    throw std::runtime_error(message);
  // Drops what connecting itself sent, so that tests see only their own statements.
  TakeStatements();
}

void HostTest::ConnectWithoutPrices() {
  g_PpdbConnectionString.Set("");
  g_PpdbConnectionSet = false;
  Connect();
}

void HostTest::Unload() {
  FailStatementAfter(-1);
  SetConnection(nullptr);
  g_LibInitialised = g_PpdbConnectionSet = g_CooConnectionSet = false;
  g_AdvancedLtOutput = g_ImageInDb = g_WiringImageInDb = 0;
  g_PpdbConnectionString.Set("");
  g_CooConnectionString.Set("");
}

std::string HostTest::ConnectionText(Source source) const {
  return Format("engine=sqlite;file={};database={}", DatabaseFile(source).string(),
                DatabaseName(source));
}

std::string HostTest::Path(std::string_view name) const { return folder_ / name; }

std::string HostTest::ReadFile(std::string_view name) const {
  return ReadWholeFile(Path(name)).value_or("(no such file)");
}

void HostTest::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::vector<std::string> HostTest::TakeStatements() {
  const std::lock_guard lock(g_log_lock);
  return std::exchange(g_statements, {});
}

void HostTest::FailStatementAfter(int count) { g_statements_until_failure = count; }

void HostTest::CopyDatabases(const fs::path& from) {
  g_VexaData.Close();
  // copy_file throws when its target exists, so the old folder goes first; on the first call there
  // is none, which remove_all accepts.
  fs::remove_all(folder_ / "db");
  fs::create_directory(folder_ / "db");
  for (const Source source : kSources)
    fs::copy_file(from / DatabaseFile(source).filename(), DatabaseFile(source));
  Connect();
}

fs::path HostTest::DatabaseFile(Source source) const {
  return folder_ / "db" / (DatabaseName(source) + ".db");
}

}  // namespace vexa
