/*
 * Exercises the frame around each interface call: the checks on state and arguments, the exchange
 * in which a first call reports the needed length and a second copies the text, and the result
 * held between the two. Some tests use public functions, others build a Call directly to control
 * its arguments and its work. One held result serves successive calls, so reading something else
 * in between forces a new read.
 */
#include "core/frame.h"

#include <clocale>
#include <cstdlib>
#include <locale>

#include "support/fixture.h"

namespace vexa {
namespace {

class FrameTest : public HostTest {
 protected:
  FrameTest() {
    Given(R"(
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        1 | Door
    )");
  }
};

// Each call breaks several rules at once, so the status shows which check comes first: start,
// connection, ids, then null texts. The first id must be above 0, while the second may be 0 but
// not negative.
TEST_F(FrameTest, ChecksComeInOrder) {
  const auto call = [](int id, int second, const char* text) {
    return Call("Test", text).Ids(id, second).Run([] {});
  };
  EXPECT_EQ(call(1, 0, ""), VEXA_OK);
  EXPECT_EQ(call(1, 0, nullptr), VEXA_FAILED);
  EXPECT_EQ(call(1, -1, nullptr), VEXA_BAD_ID);
  EXPECT_EQ(call(0, 0, nullptr), VEXA_BAD_ID);
  // An empty connection text ends the current connection.
  ASSERT_EQ(SetConnection(""), VEXA_NOT_CONNECTED);
  EXPECT_EQ(call(0, 0, nullptr), VEXA_NOT_CONNECTED);
  Unload();
  EXPECT_EQ(call(0, 0, nullptr), VEXA_NOT_INITIALISED);
  EXPECT_EQ(Status(GetVexaText, 1, "App", "en"), VEXA_DB_UNAVAILABLE);
}

TEST_F(FrameTest, TheSecondCallIsServedWithoutAStatement) {
  int length = 0;
  ASSERT_EQ(GetAppTexts("en", nullptr, &length), VEXA_BUFFER_TOO_SMALL);
  // The text 1, tab, Door, tab, line break has 8 characters, and the terminator makes 9. A length
  // of 8 is thus one short, and the buffer must stay untouched.
  ASSERT_EQ(length, 9);
  char buffer[9] = "????????";
  length = 8;
  EXPECT_EQ(GetAppTexts("en", buffer, &length), VEXA_BUFFER_TOO_SMALL);
  EXPECT_STREQ(buffer, "????????");

  TakeStatements();
  // The refused call has set length to 9, so it can be passed on as it is.
  EXPECT_EQ(GetAppTexts("en", buffer, &length), VEXA_OK);
  EXPECT_STREQ(buffer, "1\tDoor\t\n");
  EXPECT_THAT(TakeStatements(), IsEmpty());
}

// The held text was built with tabs and is still served after the separator has become a
// semicolon. Only the successful GetLanguages replaces it, and the next read then uses the new
// separator.
TEST_F(FrameTest, TheHeldResultOutlastsSettersAndFailuresButNotAnotherResult) {
  Text(GetAppTexts, "en");
  ASSERT_EQ(SetFieldSeparator(";"), VEXA_OK);
  FailStatementAfter(0);
  EXPECT_EQ(Status(GetLanguages), VEXA_DB_STATEMENT_FAILED);
  EXPECT_EQ(Text(GetAppTexts, "en"), "1\tDoor\t\n");
  Text(GetLanguages);
  EXPECT_EQ(Text(GetAppTexts, "en"), "1;Door;\n");
  // InitVexaLibs resets the separators, but ends no result.
  EXPECT_EQ(Number(InitVexaLibs, "", ""), 1);
  EXPECT_EQ(Text(GetAppTexts, "en"), "1;Door;\n");
  Text(GetLanguages);
  EXPECT_EQ(Text(GetAppTexts, "en"), "1\tDoor\t\n");
}

TEST_F(FrameTest, NullPointersFail) {
  char buffer[64];
  int length = sizeof buffer;
  EXPECT_EQ(GetAppTexts(nullptr, buffer, &length), VEXA_FAILED);
  // A null buffer is a size question only with length 0. Here length is 64, so it counts as an
  // error.
  EXPECT_EQ(GetAppTexts("en", nullptr, &length), VEXA_FAILED);
  EXPECT_EQ(GetAppTexts("en", buffer, nullptr), VEXA_FAILED);
  EXPECT_EQ(GetMainGroups1(1, "en", nullptr, 1, buffer, &length), VEXA_FAILED);
  EXPECT_EQ(InitVexaLibs("", "", nullptr), VEXA_FAILED);
  EXPECT_EQ(GetImage(nullptr, "x"), VEXA_INTERNAL_ERROR);
  EXPECT_EQ(Utf8ToAnsi(nullptr, buffer, &length), VEXA_FAILED);
}

// Joined by commas, both argument pairs read a,b,c, so the printed form cannot identify a result.
// The wage does not appear in the format at all, and 1.0000001F is the next float above 1, which a
// short printout would show as 1.
TEST_F(FrameTest, ArgumentsThatPrintAlikeShareNoResult) {
  const auto call = [](const char* a, const char* b, float wage, char* buffer, int* length) {
    return Call("Test(%s,%s)", a, b, wage).Text(buffer, length, [&] {
      return std::string(a) + (wage > 1 ? "+" : "");
    });
  };
  EXPECT_EQ(Text(call, "a,b", "c", 1.0F), "a,b");
  EXPECT_EQ(Text(call, "a", "b,c", 1.0F), "a");
  EXPECT_EQ(Text(call, "a", "b,c", 1.0000001F), "a+");
}

TEST_F(FrameTest, TwoTextsAreCopiedOnlyTogether) {
  char first[4] = "???";
  char second[4] = "???";
  // The texts need 2 and 4 bytes. The first would fit its 4, but the second has only 3, so neither
  // is copied and both lengths are set to what is needed.
  int lengths[] = {4, 3};
  const auto call = [&] {
    return Call("Test").Texts({{first, &lengths[0]}, {second, &lengths[1]}},
                              [] { return Answer("a", "bcd"); });
  };
  EXPECT_EQ(call(), VEXA_BUFFER_TOO_SMALL);
  EXPECT_THAT(lengths, ElementsAre(2, 4));
  EXPECT_STREQ(first, "???");
  EXPECT_EQ(call(), VEXA_OK);
  EXPECT_STREQ(first, "a");
  EXPECT_STREQ(second, "bcd");
}

TEST_F(FrameTest, AResultReadBeforeAWriteIsNotServedAfterIt) {
  std::string stored = "old";
  const auto read = [&](char* buffer, int* length) {
    return Call("Read").Text(buffer, length, [&] {
      std::string seen = stored;
      // The write happens while the read is still producing its answer. That answer is already
      // outdated when it is returned, so it must not be held, and the second Text has to run the
      // function again.
      if (seen == "old") Call("Write").Write([&] { stored = "new"; });
      return seen;
    });
  };
  EXPECT_EQ(Text(read), "old");
  EXPECT_EQ(Text(read), "new");
}

TEST_F(FrameTest, ADecimalCommaInTheHostChangesNothing) {
  // LOCPATH must be set before the locale is created, since the C library looks for its locale
  // files there.
  setenv("LOCPATH", VEXA_BINARY_DIR "/tests/locales", 1);
  const std::locale before = std::locale::global(std::locale("de_DE.UTF-8"));
  // Makes sure the comma is really in force, as the checks below would otherwise pass without
  // proving anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  Given(R"(
      [TB_TreeCountry] CountryID | Country | Currency | ExchangeRate
      1000 | JP | Yen | 1234.5
      [TB_TreeCountry_TXT] CountryID | LangCode | CountryName
      1000 | en | Japan
  )");
  // Neither the comma nor digit grouping may reach results or SQL: 1234.5 stays 1234.50000 and
  // 1000 does not become 1.000.
  EXPECT_THAT(Rows(GetCountriesForModul, "", "en"), ElementsAre("1000|Japan|JP|Yen|1234.50000"));
  EXPECT_EQ(Fragment("{} {}", 1000, SqlDecimal(1234.5, 2)).text(), "1000 1234.50");
  std::locale::global(before);
}

}  // namespace
}  // namespace vexa
