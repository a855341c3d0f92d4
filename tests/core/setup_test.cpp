/*
 * Checks how the library is started, configured and connected, and what survives each step.
 * InitVexaLibs has to come first, then the price and cost connection texts, then the connect,
 * which opens the databases and reads the data key. A connect that fails at any of these points
 * leaves the library disconnected, even if it was connected before. The settings live in globals
 * shared by the whole process, so some tests read those directly instead of going through the
 * interface.
 */
#include "core/cipher.h"
#include "core/cipher_settings.h"
#include "core/search_text.h"
#include "core/sql_fragments.h"
#include "core/state.h"
#include "support/fixture.h"

namespace vexa {
namespace {

class SetupTest : public HostTest {
 protected:
  // Closes the library's own connections and writes through a separate writable one. The library
  // stays without its data until the next connect, so callers have to connect again before they
  // read.
  void ChangeVehicleData(const Sql& batch) {
    g_VexaData.Close();
    vexa::Connect({ConnectionText(Source::kDat), /*writable=*/true})->Execute(batch.text());
  }

  // The buffer is one character longer than the capacity passed on. That last question mark must
  // survive, which proves that nothing is written past the capacity. The message is then cut at
  // its terminator, so one must be present.
  int ConnectWithMessage(const std::string& text, int capacity = 200) {
    message_.assign(capacity + 1, '?');
    const int status = SetConnectionEx2(text.c_str(), "", "", message_.data(), &capacity);
    EXPECT_EQ(message_.back(), '?');
    message_.resize(message_.find('\0'));
    return status;
  }

  std::string message_;
};

TEST_F(SetupTest, SettersNeedTheStartAndOnlyTheLanguageAConnection) {
  // Null texts are accepted here. The number is 1 while the library is already started and 0 for
  // the first start after Unload, as seen below.
  EXPECT_EQ(Number(InitVexaLibs, nullptr, nullptr), 1);
  EXPECT_EQ(SetDefaultLanguage("engl"), VEXA_LANGUAGE_TOO_LONG);
  Unload();
  EXPECT_EQ(SetRowSeparator("#"), VEXA_NOT_INITIALISED);
  EXPECT_EQ(SetImageInDB(1), VEXA_NOT_INITIALISED);
  EXPECT_EQ(SetConnection(ConnectionText(Source::kDat).c_str()), VEXA_NOT_INITIALISED);
  EXPECT_EQ(Number(InitVexaLibs, "", ""), 0);
  EXPECT_EQ(SetRowSeparator("#"), VEXA_OK);
  EXPECT_EQ(SetDefaultLanguage("de"), VEXA_NOT_CONNECTED);
}

// A separator of 32 characters is refused, but the former one is not kept: the tab is gone as
// well, so the number and the text run together as 1Door.
TEST_F(SetupTest, ASeparatorOfMoreThan31CharactersBecomesEmpty) {
  Given("[TB_Application_Text_Txt] ApplicationTxtID | LangCode | TextStr\n 1 | en | Door");
  const std::string longest(31, '#');
  EXPECT_EQ(SetRowSeparator(longest.c_str()), VEXA_OK);
  EXPECT_EQ(SetFieldSeparator((longest + '#').c_str()), VEXA_BUFFER_TOO_SMALL);
  EXPECT_EQ(Text(GetAppTexts, "en"), "1Door" + longest);
}

// A new text is ignored here, whether the price connection is in use or has been emptied. The next
// connect shows this by its prefix, which first stays at ppdb and then stays empty. A new text is
// taken after Unload and a fresh InitVexaLibs, as the test on price and cost texts does it.
TEST_F(SetupTest, ThePriceConnectionCanOnlyBeEmptied) {
  SetupPPDBConnection("engine=sqlite;file=missing.db;database=other");
  Connect();
  EXPECT_EQ(GetDatabasePrefix(Source::kPpdb).text(), "[ppdb].dbo.");
  SetupPPDBConnection("");
  SetupPPDBConnection(ConnectionText(Source::kPpdb).c_str());
  Connect();
  EXPECT_EQ(GetDatabasePrefix(Source::kPpdb).text(), "");
}

TEST_F(SetupTest, ThePrefixIsTheDatabaseEntryAndNothingElse) {
  const std::string file = "engine=sqlite;file=" + Path("db/dat.db");
  // The words database=x are part of the password's value here, so they must not become the
  // prefix.
  ASSERT_EQ(SetConnection((file + ";pwd=database=x").c_str()), VEXA_OK);
  EXPECT_EQ(GetDatabasePrefix(Source::kDat).text(), "");
  ASSERT_EQ(SetConnection(("Database=Odd]Name;" + file).c_str()), VEXA_OK);
  // The name is put in lower case, and its closing bracket is doubled so that it does not end the
  // quoted name early.
  EXPECT_EQ(GetDatabasePrefix(Source::kDat).text(), "[odd]]name].dbo.");
}

TEST_F(SetupTest, AFailedConnectEndsTheFormerOneAndSaysWhy) {
  // A capacity of 10 leaves room for 9 characters and the terminator, so the message is cut
  // instead of overrunning the buffer.
  EXPECT_EQ(ConnectWithMessage("engine=sqlite;file=" + Path("missing.db"), 10), VEXA_NOT_CONNECTED);
  EXPECT_EQ(message_.size(), 9U);
  EXPECT_EQ(Status(GetLanguages), VEXA_NOT_CONNECTED);
  Connect();
  // A null text is an error, and it ends the existing connection all the same.
  EXPECT_EQ(SetConnection(nullptr), VEXA_FAILED);
  EXPECT_EQ(Status(GetLanguages), VEXA_NOT_CONNECTED);
}

TEST_F(SetupTest, APriceOrCostTextThatDoesNotOpenFailsTheConnect) {
  const std::string missing = "engine=sqlite;file=" + Path("missing.db") + ";database=x";
  for (const auto setup : {SetupPPDBConnection, SetupCOODBConnection}) {
    // Without a new start the library would ignore the text given to setup, and the connect would
    // succeed.
    Unload();
    Number(InitVexaLibs, "", "");
    setup(missing.c_str());
    EXPECT_EQ(ConnectWithMessage(ConnectionText(Source::kDat)), VEXA_NOT_CONNECTED);
    EXPECT_THAT(message_, HasSubstr("missing.db"));
    EXPECT_EQ(Status(GetLanguages), VEXA_NOT_CONNECTED);
  }
}

// A text that opens with an engine entry is meant for an engine of the library, never for ODBC.
TEST_F(SetupTest, AnEngineTheLibraryLacksFailsTheConnectAndSaysSo) {
  const std::string file = ";file=" + Path("db/dat.db") + ";database=dat";
  // The key is recognised with blanks around it and in any case. An entry without a value also
  // counts as naming an engine.
  for (const char* engine : {"engine=sqlit", " Engine = none", "ENGINE="}) {
    EXPECT_EQ(ConnectWithMessage(engine + file), VEXA_NOT_CONNECTED) << engine;
    EXPECT_THAT(message_, HasSubstr("no engine")) << engine;
  }
  EXPECT_EQ(ConnectWithMessage(" Engine = SQLite" + file), VEXA_OK);
}

// Each message names the vehicle data and, where there is one, its file.
TEST_F(SetupTest, AFailedConnectSaysWhichDatabaseFailedAndWhy) {
  WriteFile("notes.txt", "not a database, but long enough to be read as a header of one");
  // The wiring file is a proper database, so opening it works. The connect fails only at the next
  // step, where the data key is read from a table this file does not have.
  const std::string wiring = ConnectionEntry(ConnectionText(Source::kWiring), "file").value();
  const struct {
    std::string text, message;
  } cases[] = {
      {"engine=sqlite;file=" + Path("missing.db"),
       "DAT: cannot open " + Path("missing.db") + ": unable to open database file"},
      {"engine=sqlite;file=" + Path("notes.txt"),
       "DAT: cannot open " + Path("notes.txt") + ": file is not a database"},
      {"engine=sqlite;database=dat", "DAT: no database file is named"},
      {"engine=sqlite;file=" + wiring + ";database=dat",
       "DAT: cannot read the data key from " + wiring +
           ": there is no table TB_Application_Text_Txt"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(ConnectWithMessage(text), VEXA_NOT_CONNECTED) << text;
    EXPECT_EQ(message_, message);
    EXPECT_EQ(Status(GetLanguages), VEXA_NOT_CONNECTED) << text;
  }
}

TEST_F(SetupTest, TheDataKeyMustBeReadable) {
  // The update has no condition, so each row of the table gets the given value, the one holding
  // the key included. The connect that follows has to read it again.
  const auto store_key = [&](const std::string& stored) {
    ChangeVehicleData(Fragment("UPDATE TB_Application_Text_Txt SET TextStr = {}", stored));
    return ConnectWithMessage(ConnectionText(Source::kDat));
  };
  EXPECT_EQ(store_key(""), VEXA_NOT_CONNECTED);
  EXPECT_THAT(message_, HasSubstr("data key"));
  // The stored key is itself enciphered with the general key. One enciphered with a different key
  // must fail the connect and not yield a wrong key that would garble later reads.
  EXPECT_EQ(store_key(Encipher("a key", "another general key")), VEXA_NOT_CONNECTED);
  EXPECT_EQ(Status(GetLanguages), VEXA_NOT_CONNECTED);

  // A key of 300 characters must come back whole, with no fixed length cutting it.
  const std::string long_key(300, 'k');
  EXPECT_EQ(store_key(Encipher(long_key, kGeneralKey)), VEXA_OK);
  EXPECT_EQ(g_DataKey.Get(), long_key);

  // An empty row in front sends the search to the fallback language.
  ChangeVehicleData(R"(
      INSERT INTO TB_Application_Text_Txt (ApplicationTxtID, LangCode, TextStr)
      VALUES (9999, '', ''))"_sql);
  EXPECT_EQ(ConnectWithMessage(ConnectionText(Source::kDat)), VEXA_OK);
  EXPECT_THAT(TakeStatements().back(), HasSubstr("LangCode"));
}

TEST_F(SetupTest, AConnectForgetsTheFormerDatabase) {
  SetDefaultLanguage("de");
  SetImagePathForMd("images/");
  // These empty answers are asked for first on purpose of the comparison below. If one of them, or
  // the missing country, were remembered, it would return in place of Door or Erle.
  EXPECT_EQ(Text(GetVexaText, 5, "MakeId", "en"), "");
  EXPECT_EQ(Text(GetVexaText, 1, "App", "en"), "");
  Given(R"(
      [TB_Application_Text_Txt] ApplicationTxtID | LangCode | TextStr
      1 | en | Door
      [TB_TreeCountry] CountryID | Country
      1 | DE
      [TB_TreeMake] MakeID
      5
      [TB_TreeMakeText MakeID=5] CountryID | MakeName
      0 | Alder
      1 | Erle
  )");
  EXPECT_EQ(Text(GetVexaText, 1, "App", "en"), "Door");
  EXPECT_EQ(Text(GetVexaText, 5, "MakeId", "en"), "Erle");
  EXPECT_EQ(g_DefaultLanguage.Get(), "en");
  EXPECT_EQ(g_MdImagePath.Get(), "");
}

// Empty rows are skipped and not counted, so the count of 3 ends before C. A key ends at the first
// field separator and the rest belongs to the value, as in x, tab, y. A row without a separator
// becomes a value with an empty key. A count beyond the rows is harmless, and a negative one gives
// nothing.
TEST_F(SetupTest, FilterListsAreCutAtTheSeparators) {
  const auto parse = [](const char* text, int count) {
    std::string pairs;
    for (const KeyValue& pair : ParseKeyValueList(text, count))
      pairs += '(' + pair.key + ',' + pair.value + ')';
    return pairs;
  };
  EXPECT_EQ(parse("\n\nA\tx\ty\nz\nB\t\nC\t1", 3), "(A,x\ty)(,z)(B,)");
  EXPECT_EQ(parse("A\tx", 5), "(A,x)");
  EXPECT_EQ(parse("A\tx", -1), "");
  SetFieldSeparator("=>");
  // Each character of the row separator cuts a row by itself: the comma ends the first one and the
  // semicolon the second.
  SetRowSeparator(";,");
  EXPECT_EQ(parse("A=>x,B=>y;", 2), "(A,x)(B,y)");
}

}  // namespace
}  // namespace vexa
