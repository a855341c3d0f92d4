/*
 * Runs the embedded engine on real SQLite files and checks what a connection may read, write and
 * share. The fixture fills two databases in a new folder for each test, and tests open either one
 * with both as neighbours. Both hold a table T, with rows 1 and 2 in prices but empty in store, so
 * a result shows which file a name led to.
 */
#include <sqlite3.h>

#include <fstream>
#include <thread>

#include "folder.h"
#include "platform/format.h"

namespace vexa::embedded {
namespace {

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    const auto prices = OpenOrCreate(folder_.Path("prices"));
    prices->Execute("CREATE TABLE T (N int) INSERT INTO T VALUES (1), (2)");
    prices->Execute(
        "CREATE FUNCTION Above(@n int) RETURNS TABLE RETURN SELECT N FROM T WHERE N > @n");
    OpenOrCreate(folder_.Path("store"))
        ->Execute(
            "CREATE TABLE T (N int IDENTITY, Name varchar(9), Data varchar(max), At datetime) "
            "CREATE INDEX ByName ON T (Name)");
  }

  std::unique_ptr<Connection> Open(const std::string& name, bool writable) {
    return embedded::Connect({.text = folder_.Text(name),
                              .writable = writable,
                              .neighbours = {folder_.Text("prices"), folder_.Text("store")}});
  }

  Folder folder_;
};

TEST_F(EngineTest, AMissingOrDamagedFileFailsTheConnect) {
  std::ofstream(folder_.Path("junk")) << std::string(5000, 'x');
  // SQLite's page sizes are powers of two from 512 bytes up, so a file of 5000 bytes ends inside a
  // page.
  std::filesystem::resize_file(folder_.Path("prices"), 5000);
  for (const bool writable : {false, true}) {
    for (const char* name : {"missing", "junk", "prices"})
      EXPECT_EQ(CodeOf([&] { Open(name, writable); }), VEXA_DB_UNAVAILABLE) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("missing")));
}

TEST_F(EngineTest, AFunctionOfANeighbourReadsItsOwnTables) {
  const auto store = Open("store", true);
  // The store's own T is empty, so the 2 can only come from the T of prices. The name is also
  // found despite its capital P.
  EXPECT_EQ(Show(store->Query("SELECT N FROM [Prices].dbo.Above(1)")), "2");
  store->Execute("INSERT INTO [store].dbo.T (Name) SELECT N FROM [prices].dbo.T");
  EXPECT_EQ(Show(Open("prices", false)->Query("SELECT Name FROM store.dbo.T ORDER BY N")), "1;2");
}

TEST_F(EngineTest, OnlyExecuteWritesAndOnlyToItsOwnWritableFile) {
  const auto store = Open("store", true);
  EXPECT_NE(CodeOf([&] { store->Query("DELETE T"); }), VEXA_OK);
  EXPECT_NE(CodeOf([&] { store->Execute("DELETE [prices].dbo.T"); }), VEXA_OK);
  EXPECT_NE(CodeOf([&] { Open("prices", false)->Execute("DELETE T"); }), VEXA_OK);
}

TEST_F(EngineTest, SeesTablesCreatedAfterItConnected) {
  const auto reader = Open("prices", false);
  // A first query makes the reader load the schema before another connection adds U.
  reader->Query("SELECT N FROM T");
  OpenOrCreate(folder_.Path("prices"))->Execute("CREATE TABLE U (M int) INSERT U VALUES (5)");
  EXPECT_EQ(Show(reader->Query("SELECT M FROM U")), "5");
}

TEST_F(EngineTest, TextsComeBackByteForByte) {
  // The length of 6 keeps the zero byte, where a plain literal would end; the last letter takes
  // two bytes in UTF-8.
  const std::string data = std::string("\xFF\1\0 ä", 6) + std::string(3 << 20, 'x');
  const auto store = Open("store", true);
  store->Execute(Format("INSERT INTO T (Data) VALUES ('{}''')", data));
  EXPECT_TRUE(Show(store->Query("SELECT Data FROM T")) == data + "'");
}

TEST_F(EngineTest, WritersWaitForOneAnother) {
  std::vector<std::jthread> writers;
  for (int i = 0; i < 6; ++i) {
    writers.emplace_back([&] {
      const auto store = Open("store", true);
      for (int name = 0; name < 10; ++name) {
        // ByName is not unique, so the 60 batches leave 10 rows only if no other writer gets
        // between a check and its insert.
        store->Execute(Format(
            "IF NOT EXISTS (SELECT * FROM T WHERE Name = '{0}') INSERT T (Name) VALUES ('{0}')",
            name));
      }
    });
  }
  // Destroying a jthread joins it, so the count comes after the last insert.
  writers.clear();
  EXPECT_EQ(Show(Open("store", true)->Query("SELECT COUNT(*) FROM T")), "10");
}

TEST_F(EngineTest, PlainSqliteCanWriteAndDoesNotHoldUpReaders) {
  const auto store = Open("store", true);
  sqlite3* plain = nullptr;
  ASSERT_EQ(sqlite3_open(folder_.Path("store").c_str(), &plain), SQLITE_OK);
  const auto run = [&](const char* sql) {
    EXPECT_EQ(sqlite3_exec(plain, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  // Readers get past an exclusive transaction only in SQLite's WAL mode, and see the last commit,
  // here an empty table.
  run("PRAGMA integrity_check; BEGIN EXCLUSIVE; INSERT INTO T (Name) VALUES ('a')");
  EXPECT_EQ(Show(store->Query("SELECT Name FROM T")), "");
  run("COMMIT");
  EXPECT_EQ(Show(store->Query("SELECT Name FROM T")), "a");
  sqlite3_close(plain);
}

TEST_F(EngineTest, EverNewShapesDoNotMakeMemoryGrow) {
  const auto prices = Open("prices", false);
  const int64_t before = sqlite3_memory_used();
  // Each alias makes a new statement text. 4 MiB over 5000 of them is about 838 bytes apiece, so
  // whatever SQLite memory is kept for them must stay small.
  for (int i = 0; i < 5000; ++i) prices->Query(Format("SELECT N AS a{} FROM T ORDER BY N", i));
  EXPECT_LT(sqlite3_memory_used() - before, 4 << 20);
}

}  // namespace
}  // namespace vexa::embedded
