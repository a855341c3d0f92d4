// The cipher of the stored texts: XOR with a key, then seven base-35 symbols for every four bytes.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

constexpr size_t CipherLength(size_t plain_length) { return ((plain_length + 3) / 4 + 1) * 7; }

// Writes CipherLength(text.size()) symbols. `out` may be the text's own buffer.
void EncipherInto(std::string_view text, std::string_view key, char* out) noexcept;

// Writes the plain bytes with their padding of zeros, never more than cipher.size(), and counts
// them.
size_t DecipherInto(std::string_view cipher, std::string_view key, char* out) noexcept;

std::string Encipher(std::string_view text, std::string_view key);

// The plain text up to its first zero byte.
std::string Decipher(std::string_view cipher, std::string_view key);

// Whether the text was enciphered with this key, as far as its padding tells.
bool IsEncipheredWith(std::string_view cipher, std::string_view key);

// These use the data key.
std::string DecryptText(std::string_view cipher);
std::string EncryptTextToString(std::string_view text);
// Lower-cases first: for language and country codes.
std::string EncryptText(std::string_view code);

}  // namespace vexa
