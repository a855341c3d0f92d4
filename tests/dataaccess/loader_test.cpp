#include "loader.h"

#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "platform/format.h"
#include "support.h"

namespace vexa {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LoaderTest : public testing::Test {
 protected:
  static constexpr std::string_view kKey = "k3y";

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
          Active bit NOT NULL DEFAULT 0
        ))");
    MakeLoader().Create(Source::kDat, file_);
  }

  Loader MakeLoader() const { return {folder_ / "schema", std::string(kKey)}; }
  void Load(std::string_view rows) {
    MakeLoader().Load(Source::kDat, file_, rows, folder_ / "", folder_ / "");
  }
  std::string Rows(std::string_view query) const {
    return Dump(Connect({"engine=sqlite;file=" + file_})->Query(query));
  }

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
      7 | 0x41 | own bytes)");
  EXPECT_EQ(Rows("SELECT ID, Name, Price, Saved, Data FROM T ORDER BY ID"),
            "1|none|NULL|NULL|NULL;"
            "2|a ]b|1.5|2009-03-07 00:00:00|NULL;"
            "3|007 it's # \"x\"|NULL|NULL|A\xFF;"
            "4| a|\n\t\"\\ |NULL|NULL|PNG;"
            "5||NULL|NULL|0x41;"
            "6|NULL|NULL|NULL|NULL;"
            "7|0x41|NULL|NULL|own bytes;");
  EXPECT_EQ(Rows("SELECT ID FROM T WHERE Name IS NULL"), "");
}

TEST_F(LoaderTest, EnciphersMarkedColumnsAndStoresTheKey) {
  Load(R"([TB_Application_Text_Txt] ApplicationTxtID | LangCode | TextStr
          1 | DE | Öl
          2 | 0  | 0
          3 | NULL |)");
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
      {"1", "line 3: UNIQUE"},
      {"\"2", "line 3: a quote is not closed"},
      {"\"2\" 3", "line 3: text follows a closing quote"},
      {"\"\\q\"", "line 3: \\q is no escape"},
      {"[T ID=2] Price\n1,5", "line 4: Price: \"1,5\" is no number"},
      {"[T ID=2] Saved\n2009-02-29", "line 4: Saved: \"2009-02-29\" is no date"},
      {"[T ID=2] Data\n0x123", "line 4: Data: 0x takes pairs"},
      {"[T ID=2] Data\n<b.png", "line 4: Data: cannot read"},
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

TEST_F(LoaderTest, CreateStartsAfreshAndLeavesNothingAfterAFailure) {
  Load("[T] ID\n1");
  MakeLoader().Create(Source::kDat, file_);
  EXPECT_EQ(Rows("SELECT ID FROM T"), "");

  folder_.Write("schema/dat/b.sql", "GO\n\nCREATE INDEX IX_Bad ON Missing (ID)");
  EXPECT_THAT([&] { MakeLoader().Create(Source::kDat, file_); },
              ThrowsMessage<std::runtime_error>(HasSubstr("b.sql:3: ")));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace vexa
