/*
 * Builds a scratch database from schema scripts, loads rows written in a plain block format, and
 * compares what a query reads back, or the failure's message, with a literal. The fixture writes
 * two schema folders and creates the database before each test, because Load fills tables that
 * Create must have made. Load and Create go through a newly made Loader on each call and Rows
 * opens a connection of its own, so the tests see what reached the database file and not what an
 * object remembers. Failures are matched by their text, line number included.
 */
#include "loader.h"

#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "platform/format.h"
#include "platform/text.h"
#include "support.h"

namespace vexa {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LoaderTest : public testing::Test {
 protected:
  // The data key that MakeLoader hands over. The enciphering tests use it again to work out the
  // values they expect.
  static constexpr std::string_view kKey = "k3y";

  // The index in dat/a.sql is built on a table from common/z.sql, so Create succeeds only if the
  // common folder runs before the source's own. Sorted by file name alone, a.sql would come first
  // and fail on a missing table. In T, Name and Active have defaults and ID has none, which the
  // tests use to tell a column left out from one given as empty or NULL.
  LoaderTest() {
    folder_.Write("schema/common/z.sql", R"(
        -- Runs first, in spite of its name.
        CREATE TABLE TB_Application_Text_Txt (
          ApplicationTxtID int NOT NULL,
          LangCode varchar(14), -- enciphered code
          TextStr varchar(max), -- enciphered
          PRIMARY KEY (ApplicationTxtID)
        )
        GO)");
    folder_.Write("schema/dat/a.sql", R"(
        CREATE INDEX IX_Text ON TB_Application_Text_Txt (LangCode)
        GO
        CREATE TABLE T (
          ID int NOT NULL PRIMARY KEY,
          Name varchar(50) DEFAULT 'none',
          Price decimal(9, 2),
          Saved datetime,
          Data varbinary(max),
          Active bit NOT NULL DEFAULT 0,
          Small tinyint,
          Medium smallint,
          Large bigint
        ))");
    MakeLoader().Create(Source::kDat, file_);
  }

  Loader MakeLoader() const { return {folder_ / "schema", std::string(kKey)}; }
  // The scratch folder is passed for both folder arguments, so a field such as <a.png finds the
  // file that a test wrote there, and a path that climbs out of it is refused.
  void Load(std::string_view rows) {
    MakeLoader().Load(Source::kDat, file_, rows, folder_ / "", folder_ / "");
  }
  std::string Rows(std::string_view query) const {
    return Dump(Connect({"engine=sqlite;file=" + file_})->Query(query));
  }

  // This must stay above file_, whose initializer already uses the folder's path: members are
  // initialized in the order of their declaration.
  ScratchFolder folder_;
  const std::string file_ = folder_ / "dat.db";
};

TEST_F(LoaderTest, ReadsEveryKindOfField) {
  folder_.Write("a.png", "PNG");
  Load(
      "\xEF\xBB\xBF[T] ID\r\n1\r\n"
      R"(
      # A comment
      [t price=1.5 Name="a ]b"] ID | Saved
      2 | 2009-03-07

      [T] ID | Name | Data
      3 | 007 it's # "x" | 0x41fF
      4 | " a|\n\t\"\\ "  | <a.png
      5 || "0x41"
      6 | "NULL" | NULL
      7 | 0x41 | own bytes
      8 | 0X41 | 0X41)");
  // Quotes decide how a field is read. In row 5 the empty Name is an empty text and not the
  // default, and the quoted "0x41" is stored as four characters, while the bare 0x41fF of row 3
  // becomes the two bytes 41 and FF. In row 7 the bare 0x41 stays text because Name is a varchar.
  // Row 1 names ID alone and so gets the default 'none'.
  EXPECT_EQ(Rows("SELECT ID, Name, Price, Saved, Data FROM T ORDER BY ID"),
            "1|none|NULL|NULL|NULL;"
            "2|a ]b|1.5|2009-03-07 00:00:00|NULL;"
            "3|007 it's # \"x\"|NULL|NULL|A\xFF;"
            "4| a|\n\t\"\\ |NULL|NULL|PNG;"
            "5||NULL|NULL|0x41;"
            "6|NULL|NULL|NULL|NULL;"
            "7|0x41|NULL|NULL|own bytes;"
            "8|0X41|NULL|NULL|A;");
  // Rows prints a null and the text NULL alike, so row 6 needs this second query: no Name is null,
  // hence the quoted "NULL" was stored as text.
  EXPECT_EQ(Rows("SELECT ID FROM T WHERE Name IS NULL"), "");
}

TEST_F(LoaderTest, EnciphersMarkedColumnsAndStoresTheKey) {
  // LangCode is marked as an enciphered code and TextStr as enciphered. The code DE is put into
  // lower case first, so it must equal the enciphered "de". A 0 stays plain in the code column but
  // is enciphered in the text column. A NULL stays null and an empty text stays empty.
  Load(R"([TB_Application_Text_Txt] ApplicationTxtID | LangCode | TextStr
          1 | DE | Öl
          2 | 0  | 0
          3 | NULL |)");
  // The fourth row was not in the text: it holds the data key itself, enciphered with kGeneralKey
  // and filed under the fallback language. It sorts last because its ApplicationTxtID, 9999, lies
  // above those loaded here.
  EXPECT_EQ(Rows("SELECT LangCode, TextStr FROM TB_Application_Text_Txt ORDER BY ApplicationTxtID"),
            Format("{}|{};0|{};NULL|;{}|{};", Encipher("de", kKey), Encipher("Öl", kKey),
                   Encipher("0", kKey), Encipher(kFallbackLanguage, kGeneralKey),
                   Encipher(kKey, kGeneralKey)));
}

TEST_F(LoaderTest, AnErrorNamesItsLineAndLoadsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"[U] ID", "line 3: there is no table U"},
      {"[T] ID | Nom", "line 3: T has no column Nom"},
      {"[T ID=2] id", "line 3: id is named twice"},
      {"[T ID", "line 3: a block begins with"},
      {"2 | 3", "line 3: 2 fields for 1 columns"},
      {"2x", "line 3: ID: \"2x\" is no integer"},
      {"1", "line 3: UNIQUE constraint failed: T.ID: a row with ID = 1 is there already"},
      {"[T ID=1] Name\nx", "line 4: UNIQUE constraint failed: T.ID: a row with ID = 1 is there"},
      {"[T] ID || Name", "line 3: a column of the block has no name"},
      {"[T]", "line 3: [T] names no columns"},
      {"[T] Data\n0X4", "line 4: Data: 0x takes pairs"},
      {"\"2", "line 3: a quote is not closed"},
      {"\"2\" 3", "line 3: text follows a closing quote"},
      {"\"\\q\"", "line 3: \\q is no escape"},
      {"[T ID=2] Price\n1,5", "line 4: Price: \"1,5\" is no number"},
      {"[T ID=2] Saved\n2009-02-29", "line 4: Saved: \"2009-02-29\" is no date"},
      {"[T ID=2] Data\n0x123", "line 4: Data: 0x takes pairs"},
      {"[T ID=2] Data\n<b.png", "line 4: Data: cannot read"},
      {"[T ID=2] Data\n</etc/passwd", "line 4: Data: </etc/passwd lies outside the data folder"},
      {"[T ID=2] Data\n<../a.png", "line 4: Data: <../a.png lies outside the data folder"},
      {"[T ID=2] Data\n<schema", "line 4: Data: <schema is a folder: only regular files are read"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Load(Format("[T] ID\n1\n{}", c.first)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(c.second)));
  }
  EXPECT_THAT([&] { Load("1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 1: a row")));
  EXPECT_EQ(Rows("SELECT ID FROM T"), "");
}

// A bit takes nothing but 0 and 1, where the server would store 1 for every number but 0.
TEST_F(LoaderTest, ABitIsZeroOrOne) {
  Load("[T] ID | Active\n1 | 0\n2 | 1");
  EXPECT_EQ(Rows("SELECT ID, Active FROM T ORDER BY ID"), "1|0;2|1;");
  // An empty field is the text "" and not a wish for the default 0, so it is refused as no bit. An
  // explicit NULL passes the loader's reading but does not fall back on the default either: it
  // meets the column's NOT NULL.
  const std::pair<const char*, const char*> cases[] = {
      {"2", "line 2: Active: \"2\" is no bit, which is 0 or 1"},
      {"-1", "line 2: Active: \"-1\" is no bit"},
      {"0.5", "line 2: Active: \"0.5\" is no bit"},
      {"true", "line 2: Active: \"true\" is no bit"},
      {"", "line 2: Active: \"\" is no bit"},
      {"NULL", "line 2: NOT NULL constraint failed: T.Active"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Load(Format("[T] ID | Active\n4 | {}", c.first)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(c.second)));
  }
  EXPECT_EQ(Rows("SELECT ID FROM T WHERE ID = 4"), "");
}

// The server refuses a number that the column's type does not hold, and so does the loader.
TEST_F(LoaderTest, AnIntegerLiesInTheRangeOfItsType) {
  // Both ends of each range must go in and come back unchanged. The tinyint starts at 0 and not at
  // -128, as it has no sign.
  Load(
      "[T] ID | Small | Medium | Large\n"
      "-2147483648 | 0 | -32768 | -9223372036854775808\n"
      "2147483647 | 255 | 32767 | 9223372036854775807");
  EXPECT_EQ(Rows("SELECT ID, Small, Medium, Large FROM T ORDER BY ID"),
            "-2147483648|0|-32768|-9223372036854775808;"
            "2147483647|255|32767|9223372036854775807;");
  // The values lie just outside the limits, except 4294967297, which is 2 to the power of 32 plus
  // 1: cut to 32 bits it would turn into a harmless-looking 1.
  const std::pair<const char*, const char*> cases[] = {
      {"ID", "2147483648 lies outside the range of int, -2147483648 to 2147483647"},
      {"ID", "-2147483649 lies outside the range of int"},
      {"ID", "4294967297 lies outside the range of int"},
      {"Small", "256 lies outside the range of tinyint, 0 to 255"},
      {"Small", "-1 lies outside the range of tinyint"},
      {"Medium", "32768 lies outside the range of smallint, -32768 to 32767"},
      {"Large", "9223372036854775808 lies outside the range of bigint"},
  };
  for (const auto& c : cases) {
    // The number to load is the first word of the expected message, so a case states it once: "256
    // lies outside..." loads 256.
    const std::string_view number = Split(c.second, " ")[0];
    // For Small, Medium and Large the row names no ID, though ID is NOT NULL. The range message is
    // still the one expected, so a field must be checked before the row is inserted.
    EXPECT_THAT(
        [&] { Load(Format("[T Name=x] {}\n{}", c.first, number)); },
        ThrowsMessage<std::runtime_error>(HasSubstr(Format("line 2: {}: {}", c.first, c.second))));
  }
  EXPECT_EQ(Rows("SELECT count(*) FROM T"), "2;");
}

TEST_F(LoaderTest, ATextIsUtf8) {
  // Texts with a NUL inside that has to arrive need an explicit length, since a string_view made
  // from a bare literal ends at the first NUL. FF FE followed by two NULs is the mark of UTF-32,
  // so it is not reported as UTF-16. The last three cases are a surrogate, a code point above
  // U+10FFFF and a character cut short. Columns count from 1: in "1 | a" followed by a NUL, the
  // NUL is at column 6.
  const std::pair<std::string_view, const char*> cases[] = {
      {"\xFF\xFE[\0T\0]\0", "the file is in UTF-16: save it as UTF-8"},
      {std::string_view("[\0T\0]\0", 6), "the file is in UTF-16"},
      {std::string_view("\xFE\xFF\0[\0T", 6), "the file is in UTF-16"},
      {std::string_view("\0[\0T\0]", 6), "the file is in UTF-16"},
      {std::string_view("\xFF\xFE\0\0[\0\0\0", 8), "line 1: column 1 holds bytes that are not"},
      {std::string_view("[\0\0\0T\0\0\0", 8), "line 1: column 2 holds a NUL byte"},
      {std::string_view("\0[T] ID\n1", 9), "line 1: column 1 holds a NUL byte"},
      {std::string_view("\x01\0\0\0\x02\0\0\0", 8), "line 1: column 2 holds a NUL byte"},
      {std::string_view("[T] ID | Name\n1 | a\0b", 21), "line 2: column 6 holds a NUL byte"},
      {"\xEF\xBB\xBF[T] ID\n1\n\xEF\xBB\xBF[T] ID\n2",
       "line 3: column 1 holds a byte order mark, U+FEFF, which only the"},
      {"[T] ID | Name\n1 | a\xEF\xBB\xBF", "line 2: column 6 holds a byte order mark"},
      {"[T] ID | Name\n1 | Br\xE4ms", "line 2: column 7 holds bytes that are not UTF-8"},
      {"[T] ID | Name\n1 | \xED\xA0\x80", "line 2: column 5 holds bytes that are not UTF-8"},
      {"[T] ID | Name\n1 | \xF4\x90\x80\x80", "line 2: column 5 holds bytes"},
      {"[T] ID | Name\n1 | \xE2\x82", "line 2: column 5 holds bytes"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Load(c.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.second)));
  }
  // A lone CR ends the header and CRLF ends the first row, so both are line breaks. The name holds
  // characters of two, three and four bytes, which must come back byte for byte.
  Load("[T] ID | Name\r1 | Bremsbel\xC3\xA4ge \xE2\x82\xAC \xF0\x9F\x94\xA7\r\n2 | ok");
  EXPECT_EQ(Rows("SELECT Name FROM T ORDER BY ID"),
            "Bremsbel\xC3\xA4ge \xE2\x82\xAC \xF0\x9F\x94\xA7;ok;");
}

// A user's own schema, read as the engine reads it. Each case adds b.sql to the schema, builds the
// database and loads the rows into S: the outcome is S's rows, or the failure.
TEST_F(LoaderTest, ReadsAUsersSchemaAsTheEngineReadsIt) {
  struct Case {
    std::string schema, rows, outcome;
  };
  const auto table = [](std::string_view name_column) {
    return Format("CREATE TABLE S (\n  ID int NOT NULL,\n  {}\n)", name_column);
  };
  // A failure in a column's comment names the column's line, 3, whereas one in a default names the
  // line where the statement begins, 1. Rounding goes away from zero at a half, -0.125 to -0.13,
  // and adds no zeros, so 1.5 stays 1.5. A comment that merely starts like a storage comment
  // leaves the column plain.
  const Case cases[] = {
      // A comment that nearly matches a storage comment.
      {table("Name varchar(9) --enciphered"), "",
       "b.sql:3: \"--enciphered\" is written where \"-- enciphered\" is meant"},
      {table("Name varchar(9) -- Enciphered"), "",
       "b.sql:3: \"-- Enciphered\" is written where \"-- enciphered\" is meant"},
      {table("Name varchar(9) --  enciphered  CODE "), "",
       "b.sql:3: \"--  enciphered  CODE\" is written where \"-- enciphered code\" is meant"},
      {table("Name varchar(9) -- enciphered elsewhere"), "1 | Öl", "1|Öl;"},
      {"CREATE TABLE S ( -- enciphered\n  ID int, Name varchar(9)\n)", "",
       "b.sql:1: \"-- enciphered\" stands on no column's line"},
      // A table laid out otherwise.
      {"CREATE TABLE\n  [dbo].[S]\n(\n  ID int,\n  Name varchar(40) -- enciphered\n)", "1 | Öl",
       "1|" + Encipher("Öl", kKey) + ";"},
      {"\nCREATE TABLE S (ID int,\n  Name varchar(9) -- enciphered\n)", "",
       "b.sql:2: S.ID does not stand on a line of its own"},
      {"CREATE TABLE S (ID int, Name varchar(9))", "",
       "b.sql:1: S.ID does not stand on a line of its own"},
      {"CREATE\nTABLE S (\n  ID int\n)", "",
       "b.sql:2: the table S does not stand as CREATE TABLE S ("},
      // The failing statement's own line.
      {table("Name int") + "\nCREATE INDEX IX ON S (ID)\n\nCREATE INDEX IX_Bad ON Missing (ID)", "",
       "b.sql:7: the statement failed: "},
      {table("Name int") + "\n\nCREATE VIEW V AS SELECT 1", "",
       "b.sql:6: the embedded engine does not take this form: "},
      // A default that the column's type holds.
      {table("Name datetime DEFAULT CAST('20090307' AS datetime)"), "1", "1|2009-03-07 00:00:00;"},
      {table("Name datetime DEFAULT '2009-03-07T10:05'"), "1", "1|2009-03-07 10:05:00;"},
      {table("Name int DEFAULT CAST('7' AS int)"), "1", "1|7;"},
      {table("Name datetime DEFAULT CAST(CAST(GETDATE() AS varchar(30)) AS datetime)"), "",
       "b.sql:1: the embedded engine does not take this form: the default of Name"},
      {table("Name datetime DEFAULT 'soon'"), "",
       "b.sql:1: the statement failed: the default of Name"},
      // A number rounded to its column's decimals.
      {table("Name decimal(5, 2)"), "1 | 123.456\n2 | -0.125\n3 | 1.5", "1|123.46;2|-0.13;3|1.5;"},
      {table("Name money"), "1 | 1.23456", "1|1.2346;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schema);
    folder_.Write("schema/dat/b.sql", c.schema);
    // Rows without a bar give ID alone, so Name is left out of the header and its default is put
    // to the test: "1" is loaded as "[S] ID" and "1".
    const bool named = c.rows.find('|') != std::string::npos;
    std::string outcome;
    // Create runs anew for each case, which removes the S of the case before. Where rows is empty,
    // a failure of Create is expected; if it succeeded, the outcome would be empty and would not
    // contain the expected message.
    try {
      MakeLoader().Create(Source::kDat, file_);
      if (!c.rows.empty()) Load(Format("[S] ID{}\n{}", named ? " | Name" : "", c.rows));
      outcome = Rows("SELECT ID, Name FROM S ORDER BY ID");
    } catch (const std::runtime_error& failure) {
      outcome = failure.what();
    }
    EXPECT_THAT(outcome, HasSubstr(c.outcome));
  }
}

// The first row with a key may stand in the same file, or in one loaded before into the database.
TEST_F(LoaderTest, ARepeatedKeyNamesTheFirstRow) {
  constexpr std::string_view kFirst = "[T] ID | Name\n1 | x\n\n[T ID=2] Name\ny";
  folder_.Write("a.txt", kFirst);
  const std::filesystem::path files[] = {folder_ / "a.txt", folder_ / "b.txt"};
  const auto load = [&](size_t loaded, std::string_view rows) {
    MakeLoader().Load(Source::kDat, file_, rows, folder_ / "", folder_ / "", {files, loaded});
  };
  load(1, kFirst);
  const std::pair<const char*, std::string> cases[] = {
      {"[t] id\n3\n2", Format("line 3: UNIQUE constraint failed: T.ID: a row with ID = 2 is there "
                              "already, from line 5 of {}",
                              files[0].string())},
      {"[T] Name | ID\nz | 7\n[T ID=7] Name\nw",
       Format("line 4: UNIQUE constraint failed: T.ID: a row with ID = 7 is there already, from "
              "line 2 of {}",
              files[1].string())},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { load(2, c.first); },
                ThrowsMessage<std::runtime_error>(testing::EndsWith(c.second)));
  }
  // With no list of files the message has just a line to give. EndsWith makes sure that no file
  // name follows it.
  EXPECT_THAT(
      [&] { Load("[T] ID\n8\n8"); },
      ThrowsMessage<std::runtime_error>(testing::EndsWith("is there already, from line 2")));
  // The data key's row stands in no file.
  EXPECT_THAT([&] { load(2, "[TB_Application_Text_Txt] ApplicationTxtID\n9999"); },
              ThrowsMessage<std::runtime_error>(
                  testing::EndsWith("a row with ApplicationTxtID = 9999 is there already")));
  // Keys 3, 7 and 8 were good rows of loads that failed later on, and none of them may remain.
  EXPECT_EQ(Rows("SELECT ID FROM T ORDER BY ID"), "1;2;");
}

TEST_F(LoaderTest, CreateStartsAfreshAndLeavesNothingAfterAFailure) {
  Load("[T] ID\n1");
  MakeLoader().Create(Source::kDat, file_);
  EXPECT_EQ(Rows("SELECT ID FROM T"), "");

  folder_.Write("schema/dat/b.sql", "GO\n\nCREATE INDEX IX_Bad ON Missing (ID)");
  EXPECT_THAT([&] { MakeLoader().Create(Source::kDat, file_); },
              ThrowsMessage<std::runtime_error>(HasSubstr("b.sql:3: ")));
  // A good database stood at this path before the call. A failed Create leaves neither that one
  // nor a half-built one.
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace vexa
