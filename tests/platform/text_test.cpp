/*
 * Checks the small text helpers: lower case, numbers, splitting, trimming and replacing. The cases
 * are mostly limits, where a standard function would behave differently or a simple loop would not
 * end.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace vexa {
namespace {

using testing::ElementsAre;

TEST(Text, LowerCasesUtf8AndWindows1252) {
  // The last text is not valid UTF-8 and is therefore read as Windows-1252, where 9F becomes FF.
  // The multiplication sign lies among the capital letters in that table and must stay, as must İ.
  const std::pair<const char*, const char*> cases[] = {
      {"@AZ[ 09", "@az[ 09"},
      {"ÖLWANNE × ß", "ölwanne × ß"},
      {"ŁOŻYSKO ŠKRT Ș Ÿ", "łożysko škrt ș ÿ"},
      {"ΦΡΈΝΟ", "φρένο"},
      {"ТОРМОЗ Ё", "тормоз ё"},
      {"€ 🚗 İ", "€ 🚗 İ"},
      {"\xD6L \x8A\x9F\xD7 \xC4", "\xF6l \x9A\xFF\xD7 \xE4"}};
  for (const auto& [text, lower] : cases) EXPECT_EQ(ToLower(text), lower);
}

TEST(Text, ReadsTheNumberAtTheStart) {
  // Both functions read as far as the text fits: "2e3" is 2 as an integer but 2000 as a double,
  // and a comma ends either. Integers out of range stop at the limits of int.
  const struct {
    const char* text;
    int whole;
    double real;
  } cases[] = {{"", 0, 0},
               {" \t+12 km", 12, 12},
               {"-1.75", -1, -1.75},
               {"1,5", 1, 1},
               {".5", 0, 0.5},
               {"2e3", 2, 2000},
               {"--1", 0, 0},
               {"nan", 0, 0},
               {"2147483648", INT_MAX, 2147483648.0},
               {"-99999999999", INT_MIN, -99999999999.0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt(c.text), c.whole) << c.text;
    EXPECT_EQ(ToDouble(c.text), c.real) << c.text;
  }
  // Converting NaN to an int directly is undefined in C++.
  EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Text, SplitKeepsTheEmptyPiecesThatTokensDrop) {
  // Tokens takes its second argument as a set of characters, Split as one whole separator, so the
  // single bar in "a|b" below stays.
  EXPECT_THAT(Tokens(",a;,b,", ",;"), ElementsAre("a", "b"));
  EXPECT_THAT(Tokens(",", ","), ElementsAre());
  EXPECT_THAT(Split("||a|b||||", "||"), ElementsAre("", "a|b", "", ""));
  EXPECT_THAT(Split("", ","), ElementsAre(""));
  EXPECT_THAT(Split("a", ""), ElementsAre("a"));
}

TEST(Text, TrimsAndReplaces) {
  EXPECT_EQ(Trim("\t a b\r\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
  // The replacement contains the text searched for, so the search must go on behind what it
  // inserted. An empty search text changes nothing.
  EXPECT_EQ(ReplaceAll("'a''", "'", "''"), "''a''''");
  EXPECT_EQ(ReplaceAll("a", "", "x"), "a");
}

}  // namespace
}  // namespace vexa
