/*
 * Checks the conversions between UTF-8, Windows-1252 and UTF-16, in the form that writes to a
 * caller's buffer and in the one that returns a string. In the buffer form, size goes in as the
 * capacity with the terminator and comes out as the length without it. The expected error codes
 * and replacement characters are fixed exactly, so a tidier conversion can still fail here.
 */
#include "platform/code_pages.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum CodePage;
using testing::ElementsAre;

TEST(CodePages, ConvertsUtf8OfEveryLengthBothWays) {
  // The text takes 1 + 2 + 3 + 4 = 10 bytes but 5 units, as the car needs a surrogate pair. Both
  // buffers have room for exactly that and the terminator.
  uint16_t wide[6];
  int size = 6;
  ASSERT_EQ(ToUtf16(kUtf8, "aä€🚗", wide, size), 0);
  EXPECT_EQ(size, 5);
  EXPECT_THAT(wide, ElementsAre('a', 0xE4, 0x20AC, 0xD83D, 0xDE97, 0));

  char narrow[11];
  size = 11;
  ASSERT_EQ(FromUtf16(kUtf8, wide, narrow, size), 0);
  EXPECT_EQ(size, 10);
  EXPECT_STREQ(narrow, "aä€🚗");
}

TEST(CodePages, FailsWithTheCodesOfWindowsAndStaysInsideTheCapacity) {
  // 122 is the Windows code for a buffer that is too small, 87 the one for an invalid parameter.
  // "abc" fails at capacity 3 because the terminator needs a place too.
  const struct {
    const char* source;
    int capacity, code, size;
  } cases[] = {{"abc", 4, 0, 3},  {"abc", 3, 122, 0}, {"abc", 1, 122, 0}, {"a🚗", 3, 122, 0},
               {"abc", 0, 87, 0}, {"abc", -1, 87, 0}, {"", 4, 87, 0},     {nullptr, 4, 87, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    uint16_t wide[] = {7, 7, 7, 7, 7};
    int size = c.capacity;
    EXPECT_EQ(ToUtf16(kUtf8, c.source, wide, size), c.code);
    EXPECT_EQ(size, c.size);
    // The element just behind the capacity must still hold its filler.
    EXPECT_EQ(wide[std::max(c.capacity, 0)], 7);
  }
}

TEST(CodePages, OnlyAFailureOfTheSecondStepClearsTheSize) {
  // Recode goes through UTF-16 with the same capacity. Two umlauts need 3 units and then 5 bytes:
  // capacity 4 fails in the second step and gives size 0, while capacity 2 fails in the first and
  // leaves size at 2.
  const struct {
    const char* source;
    int capacity, code, size;
  } cases[] = {
      {"\xE4\xF6", 5, 0, 4}, {"\xE4\xF6", 4, 122, 0}, {"\xE4\xF6", 2, 122, 2}, {"", 5, 87, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    char out[5];
    int size = c.capacity;
    EXPECT_EQ(Recode(kAnsi, kUtf8, c.source, out, size), c.code);
    EXPECT_EQ(size, c.size);
  }
}

TEST(CodePages, ReplacesWhatCannotBeConverted) {
  // The number of replacements matters: a sequence that is cut short gives one, the three bytes ED
  // A0 80 give two, and F4 90 80 80 gives three. Replacing byte by byte would not match.
  const std::pair<const char*, const char*> invalid_utf8[] = {
      {"a\x80z", "a�z"},  {"\xE2\x82z", "�z"},    {"a\xF0\x9F\x9A", "a�"},
      {"\xC0\xAF", "��"}, {"\xED\xA0\x80", "��"}, {"\xF4\x90\x80\x80", "���"}};
  for (const auto& [text, read] : invalid_utf8) EXPECT_EQ(Recode(kUtf8, kUtf8, text), read);

  const uint16_t lone_surrogates[] = {0xDE97, 0xD83D, 'z', 0xD83D, 0};
  char out[16];
  int size = sizeof out;
  ASSERT_EQ(FromUtf16(kUtf8, lone_surrogates, out, size), 0);
  EXPECT_STREQ(out, "��z�");

  // The car becomes two question marks, one for each surrogate. The backslash keeps two question
  // marks and a dash from being read as a trigraph.
  EXPECT_EQ(Recode(kUtf8, kAnsi, "Ж-🚗-\u0080-\xFF"), "?-?\?-?-?");
}

TEST(CodePages, EveryByteOfWindows1252SurvivesTheRoundTrip) {
  EXPECT_EQ(Recode(kAnsi, kUtf8, "\x80\x8A\x9F\xE4"), "€ŠŸä");
  EXPECT_EQ(Recode(kAnsi, kUtf8, "\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
  // The form that returns a string accepts empty text, for which the buffer form answers 87.
  EXPECT_EQ(Recode(kAnsi, kUtf8, ""), "");

  // Starts with a zero byte, so the conversion must go by the length of the string and not stop at
  // a terminator.
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  EXPECT_EQ(Recode(kUtf8, kAnsi, Recode(kAnsi, kUtf8, bytes)), bytes);
}

}  // namespace
}  // namespace vexa
