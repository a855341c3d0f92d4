/*
 * Checks the text cipher and the code page conversions, mainly at the edges of their buffers. The
 * cipher tests go through Encrypted and Decrypted, which size the buffer and check that the byte
 * behind it is untouched.
 */
#include "core/cipher_settings.h"
#include "support/fixture.h"

namespace vexa {
namespace {

// Digits must lie between 0 and 34, as the cipher counts in base 35.
std::string Symbols(std::initializer_list<int> digits) {
  std::string symbols;
  for (const int digit : digits) symbols += kCipherAlphabet[digit];
  return symbols;
}

// Both give the export exactly the room that it is promised, with a guard byte behind.
std::string Encrypted(const std::string& bytes, const char* key) {
  // Every 4 bytes or part of them make a group of 7 symbols, and one more group follows. "AB"
  // takes 2 groups, so 14 symbols, then the terminating null and the guard.
  std::string out(((bytes.size() + 3) / 4 + 1) * 7 + 2, '?');
  EncryptEx(bytes.data(), static_cast<int>(bytes.size()), out.data(), key);
  EXPECT_EQ(out.back(), '?');
  return out.c_str();
}

std::string Decrypted(const std::string& cipher, const char* key) {
  std::string out(cipher.size() + 2, '?');
  Decrypt(cipher.c_str(), out.data(), key);
  EXPECT_EQ(out.back(), '?');
  return out.c_str();
}

TEST(CipherTest, GroupsAreLittleEndianNumbersInBase35) {
  // "AB" is 0x4241 = 16961 = 13 * 35^2 + 29 * 35 + 21.
  EXPECT_EQ(Encrypted("AB", ""), Symbols({0, 0, 0, 0, 13, 29, 21, 0, 0, 0, 0, 0, 0, 0}));
  // The key cancels the text; the padding is the key itself, 0x01010101 = 16843009.
  const std::string cipher = Symbols({0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 7, 29, 13, 29});
  EXPECT_EQ(Encrypted("\1\1\1\1", "\1"), cipher);
}

TEST(CipherTest, TextsOfAnyLengthComeBack) {
  for (const size_t length : {0, 1, 4, 5, 293, 100000}) {
    std::string text(length, '\0');
    // Runs from 255 down to 1 and starts again. Zero is left out because the result is read as a C
    // string and would end there.
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(255 - i % 255);
    const std::string cipher = Encrypted(text, "secret");
    EXPECT_EQ(Decrypted(cipher, "secret"), text);
    EXPECT_NE(Decrypted(cipher, "other"), text);
  }
}

TEST(CipherTest, ATextCanBeEncipheredInItsOwnBuffer) {
  char buffer[64] = "brake fluid";
  // The 11 characters grow to 4 groups, 28 symbols and a null, which fit in the 64 bytes.
  Encrypt(buffer, buffer, "key");
  EXPECT_EQ(Decrypted(buffer, "key"), "brake fluid");
}

TEST(CipherTest, OddInputsStayInTheirRoom) {
  const std::string symbol(1, kCipherSubstitution[1]);
  const std::string substitute(1, kCipherSubstitution[0]);
  EXPECT_EQ(Decrypted(substitute + Symbols({9, 9}), "k"), Decrypted(symbol + Symbols({9, 9}), "k"));
  // The results do not matter here; Decrypted itself checks the guard byte.
  for (const char* cipher : {"", "1", "12", "123", "\xFF~ !"}) Decrypted(cipher, "key");

  char out[] = "?";
  Encrypt(nullptr, out, "key");
  EXPECT_STREQ(out, "?");
}

TEST(CodePagesTest, EachExportConvertsItsOwnWay) {
  uint16_t wide[4];
  char narrow[8];
  int size = 0;
  // Sets the room before a call and passes its address, where the call leaves the size of its
  // result.
  const auto room = [&](int units) { return &(size = units); };

  // Three characters and the terminating null need 4 units, so a room of 3 is refused and the size
  // is set to 0.
  EXPECT_EQ(Utf8ToUnicode("€ab", wide, room(3)), 122);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(Utf8ToUnicode("€ab", wide, room(4)), VEXA_OK);
  EXPECT_THAT(wide, ElementsAre(0x20AC, 'a', 'b', 0));
  EXPECT_EQ(UnicodeToAnsi(wide, narrow, room(8)), VEXA_OK);
  EXPECT_STREQ(narrow, "\200ab");
  EXPECT_EQ(AnsiToUnicode("\344", wide, room(4)), VEXA_OK);
  EXPECT_EQ(UnicodeToUtf8(wide, narrow, room(8)), VEXA_OK);
  EXPECT_STREQ(narrow, "ä");
  EXPECT_EQ(Utf8ToAnsi("ä", narrow, room(8)), VEXA_OK);
  EXPECT_STREQ(narrow, "\344");
  EXPECT_EQ(AnsiToUtf8("\200", narrow, room(8)), VEXA_OK);
  EXPECT_STREQ(narrow, "€");
  // The euro sign takes three bytes in UTF-8; the terminating null is not counted.
  EXPECT_EQ(size, 3);
}

}  // namespace
}  // namespace vexa
