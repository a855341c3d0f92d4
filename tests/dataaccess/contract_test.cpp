// What both back ends promise. The ODBC driver used here takes one statement at a time and
// translates nothing, so the statements are those that T-SQL and SQLite share.
#include <signal.h>

#include <thread>

#include "dataaccess/embedded/engine.h"
#include "dataaccess/vexa_data.h"
#include "loader.h"
#include "platform/format.h"
#include "support.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One back end under test. The file's path is appended to text_before_file to form the connection
// text, and name appears in the names of the tests.
struct BackEnd {
  const char* name;
  const char* text_before_file;
};

// GoogleTest finds this function through the argument's type and uses it to name each test
// instance. The names must therefore be distinct and consist of letters, digits or underscores.
void PrintTo(const BackEnd& back_end, std::ostream* out) { *out << back_end.name; }

// Runs each test once per back end on two new files that hold the same empty table T. The helpers
// read and write through the coo source, the one that accepts writes, while tests that name no
// source see a T without rows.
class Contract : public testing::TestWithParam<BackEnd> {
 protected:
  Contract() {
    for (const char* file : {"dat.db", "coo.db"}) {
      // The tables are made with the embedded engine for both back ends, since the ODBC driver
      // reads the same file format.
      embedded::OpenOrCreate(folder_ / file)->Execute(R"(
          CREATE TABLE T (
            ID int NOT NULL PRIMARY KEY, Flag bit, Price float, Name varchar(max),
            Data varbinary(max), Saved datetime))");
    }
    Open();
  }

  std::string Text(const char* file) const { return GetParam().text_before_file + folder_ / file; }
  void Open() { data_.Open({.dat = Text("dat.db"), .coo = Text("coo.db")}, 15); }
  RecordSet Read(const Sql& query) { return data_.OpenSet(query, Source::kCoo); }
  void Write(const Sql& batch) { data_.ExecuteQuery(batch, Source::kCoo); }
  void Insert(int id) { Write(Fragment("INSERT INTO T (ID) VALUES ({})", id)); }
  int Count() { return data_.GetIntValue("SELECT COUNT(*) FROM T"_sql, Source::kCoo); }

  ScratchFolder folder_;
  CVexaData data_;
};

TEST_P(Contract, ValuesComeBackTyped) {
  Write(R"(INSERT INTO T (ID, Flag, Price, Name, Saved)
           VALUES (-7, 1, 12.25, '007', '2009-03-07 14:05:09'))"_sql);
  Insert(8);
  const RecordSet rows =
      Read("SELECT ID, Flag, Price, Name AS Label, Saved FROM T ORDER BY ID"_sql);
  ASSERT_EQ(Dump(rows), "-7|1|12.25|007|2009-03-07 14:05:09;8|NULL|NULL|NULL|NULL;");
  EXPECT_THAT(rows.column_names(), ElementsAre("ID", "Flag", "Price", "Label", "Saved"));
  const Row row = rows[0];
  EXPECT_THAT((std::vector{row.Type(0), row.Type(1), row.Type(2), row.Type(3), row.Type(4)}),
              ElementsAre(ValueType::kInteger, ValueType::kInteger, ValueType::kReal,
                          ValueType::kText, ValueType::kDateTime));
  EXPECT_EQ(row.Date(4).day, 7);
  // Values are converted on request: 12.25 is cut to 12 as an integer, and the text 007, which
  // kept its zeros above, becomes 7. Column names are found without regard to case.
  EXPECT_EQ(row.Int(2), 12);
  EXPECT_EQ(row.Int(rows.ColumnIndex("label")), 7);
  // The row has columns 0 to 4, so 5 must raise an error and not read beyond them.
  EXPECT_THAT([&] { row.Int(5); }, FailsWith(VEXA_DB_STATEMENT_FAILED));
}

// An update that meets no row does not throw, and a single value read from no row is an empty text
// or 0.
TEST_P(Contract, NoRowIsNoFailure) {
  Write("UPDATE T SET Flag = 1"_sql);
  const Sql query = "SELECT Price FROM T"_sql;
  EXPECT_TRUE(data_.OpenSet(query).empty());
  EXPECT_EQ(data_.GetSingleValue(query), "");
  EXPECT_EQ(data_.GetDoubleValue(query), 0);
}

TEST_P(Contract, TextsOfAnyLengthComeBackByteForByte) {
  // A line break right behind a backslash is sent as a T-SQL sum, which this driver cannot read.
  const bool takes_sums = std::string_view(GetParam().name) != "Odbc";
  // The text mixes what a driver or a statement builder might interpret: quotes, a comment mark, a
  // parameter mark, an ODBC escape in braces and a format directive. The last one contains bytes
  // that are not valid UTF-8 and must come back unchanged.
  std::vector<std::string> texts = {
      "", takes_sums ? " a'b\"; -- ? {fn x} %s \\\r\n\t " : " a'b\"; -- ? {fn x} %s \\\t\r\n ",
      "Größe \xE4\xFF €"};
  // The lengths lie around 8191 and 8192 and around twice that, where reading in blocks could lose
  // or repeat a byte at the seam. The last is far longer than any of these.
  for (const size_t length : {8190, 8191, 8192, 16382, 16383, 3'000'000}) {
    std::string& text = texts.emplace_back();
    while (text.size() < length) Append(text, "{}ä", text.size());
    // The cut may fall inside the two bytes of an umlaut. The half character left at the end has
    // to survive too.
    text.resize(length);
  }
  int id = 0;
  for (const std::string& text : texts) {
    Write(Fragment("INSERT INTO T (ID, Name) VALUES ({}, {})", ++id, text));
    const RecordSet rows = Read(Fragment("SELECT Name, ID FROM T WHERE ID = {}", id));
    // Comparing to a bool keeps a failure short: it prints the length and not up to three million
    // bytes.
    EXPECT_TRUE(!rows[0].IsNull(0) && rows[0].View(0) == text) << text.size() << " bytes";
    // Reads the column behind the long text, which must still be intact after it.
    EXPECT_EQ(rows[0].Int(1), id);
  }
}

TEST_P(Contract, ImagesComeBackByteForByte) {
  folder_.Write("schema/wiring/image.sql", R"(
      CREATE TABLE TB_Image (
        ImageName varchar(20),
        ImageData varbinary(max)
      ))");
  const Loader loader(folder_ / "schema", "key");
  loader.Create(Source::kWiring, folder_ / "images.db");
  data_.Open({.dat = Text("dat.db"), .images = Text("images.db")}, 15);
  for (const int length : {0, 1, 8192, 8193, 100'000}) {
    std::string bytes;
    // The pattern repeats every 251 bytes, which does not divide 8192. Byte 8192 is 160 and not 0
    // again, so a lost or repeated block changes the content. The pattern also includes zero
    // bytes.
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(i % 251);
    folder_.Write("image", bytes);
    // The cell with the angle bracket takes its bytes from the file written just above, which each
    // round overwrites. The apostrophe in the name checks quoting on the way in and out.
    loader.Load(Source::kWiring, folder_ / "images.db",
                Format("[TB_Image] ImageName | ImageData\nit's {} | <image", length), folder_ / "",
                folder_ / "");
    EXPECT_TRUE(data_.GetImage(Format("it's {}", length)) == bytes) << length << " bytes";
  }
  // A missing image gives no value, which differs from the stored image of length 0 above.
  EXPECT_EQ(data_.GetImage("none"), std::nullopt);
}

TEST_P(Contract, AFailureSaysWhyAndChangesNothing) {
  Insert(2);
  EXPECT_THAT([&] { Read("SELECT Missing FROM T"_sql); },
              FailsWith(VEXA_DB_STATEMENT_FAILED, HasSubstr("Missing")));
  // Row 2 already exists, so the statement breaks the key. Row 1 from the same statement must not
  // remain either.
  EXPECT_THAT([&] { Write("INSERT INTO T (ID) SELECT 1 UNION ALL SELECT 2"_sql); },
              FailsWith(VEXA_DB_STATEMENT_FAILED));
  // The connection must still work after the failures. Opening again then shows what was really
  // stored: 2 and 3, but not 1.
  Insert(3);
  Open();
  EXPECT_EQ(Dump(Read("SELECT ID FROM T ORDER BY ID"_sql)), "2;3;");
}

TEST_P(Contract, OnlyTheCooSourceIsWritable) {
  EXPECT_THAT([&] { data_.ExecuteQuery("INSERT INTO T (ID) VALUES (1)"_sql, Source::kDat); },
              FailsWith(VEXA_DB_STATEMENT_FAILED));
  EXPECT_TRUE(data_.OpenSet("SELECT ID FROM T"_sql).empty());
}

// The vehicle data opens without trouble and only the price data fails. Everything is closed again
// nonetheless, so the vehicle data can no longer be read and its connection text is empty.
TEST_P(Contract, AFailedOpenNamesItsSourceAndClosesAll) {
  const ConnectionTexts texts = {.dat = Text("dat.db"), .ppdb = Text("missing/ppdb.db")};
  EXPECT_THAT([&] { data_.Open(texts, 15); },
              FailsWith(VEXA_DB_UNAVAILABLE, testing::StartsWith("PPDB: ")));
  EXPECT_THAT([&] { data_.OpenSet("SELECT ID FROM T"_sql); }, FailsWith(VEXA_DB_UNAVAILABLE));
  EXPECT_EQ(data_.GetConnectionString(Source::kDat), "");
}

// Four threads share one CVexaData and write separate ranges of ids, 0 to 9, 10 to 19 and so on,
// so no key can clash. Each thread must see its own row directly after the insert.
TEST_P(Contract, WritersOnManyThreadsAllSucceedAndSeeTheirRows) {
  constexpr int kThreads = 4, kRows = 10;
  const auto write_rows = [&](int first) {
    for (int id = first; id < first + kRows; ++id) {
      Insert(id);
      EXPECT_EQ(Read(Fragment("SELECT ID FROM T WHERE ID = {}", id)).size(), 1u);
    }
  };
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] { EXPECT_NO_THROW(write_rows(i * kRows)); });
  // Destroying a jthread waits for it to end, so the rows are counted only after the last write.
  // The exceptions are caught inside the threads, because one that escaped a thread would end the
  // whole program.
  threads.clear();
  EXPECT_EQ(Count(), kThreads * kRows);
}

TEST_P(Contract, AnAcknowledgedBatchSurvivesAKill) {
  // The exit check below runs its statement in a child process. Closing first keeps the child from
  // inheriting open connections, so it opens its own.
  data_.Close();
  const auto write_and_die = [&] {
    Open();
    for (int id = 1; id <= 3; ++id) Insert(id);
    // SIGKILL cannot be caught, so no destructor runs and nothing is flushed on the way out. The
    // three rows count as stored only if each Insert had finished its work before it returned.
    raise(SIGKILL);
  };
  EXPECT_EXIT(write_and_die(), testing::KilledBySignal(SIGKILL), "");
  Open();
  EXPECT_EQ(Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, Contract,
                         testing::Values(BackEnd{"Embedded", "engine=sqlite;file="},
                                         BackEnd{"Odbc", "Driver=SQLite3;Database="}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vexa
