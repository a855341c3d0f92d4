#include "core/cipher.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/cipher_settings.h"
#include "core/state.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr uint32_t kBase = 35;
constexpr size_t kGroupSymbols = 7;
constexpr size_t kGroupBytes = 4;

// The digit of each character. One outside the alphabet reads as 0.
constexpr auto kDigits = [] {
  std::array<uint8_t, 256> digits{};
  for (uint8_t digit = 0; digit < kBase; ++digit)
    digits[static_cast<uint8_t>(kCipherAlphabet[digit])] = digit;
  digits[static_cast<uint8_t>(kCipherSubstitution[0])] =
      digits[static_cast<uint8_t>(kCipherSubstitution[1])];
  return digits;
}();

constexpr bool EverySymbolReadsBack() {
  for (uint8_t digit = 0; digit < kBase; ++digit) {
    if (kDigits[static_cast<uint8_t>(kCipherAlphabet[digit])] != digit) return false;
  }
  return true;
}
static_assert(EverySymbolReadsBack(),
              "the alphabet's symbols must differ from each other and from the substitute");

// The bytes of a key, round and round. An empty key gives zeros.
class KeyStream {
 public:
  explicit KeyStream(std::string_view key, size_t skipped = 0)
      : key_(key), position_(key.empty() ? 0 : skipped % key.size()) {}

  uint8_t Next() {
    if (key_.empty()) return 0;
    if (position_ == key_.size()) position_ = 0;
    return static_cast<uint8_t>(key_[position_++]);
  }

 private:
  std::string_view key_;
  size_t position_;
};

std::string DecipherPadded(std::string_view cipher, std::string_view key) {
  const size_t groups = (cipher.size() + kGroupSymbols - 1) / kGroupSymbols;
  std::string plain(groups * kGroupBytes, '\0');
  plain.resize(DecipherInto(cipher, key, plain.data()));
  return plain;
}

}  // namespace

void EncipherInto(std::string_view text, std::string_view key, char* out) noexcept {
  // The last group goes first, so that no symbol lands on a byte that is still to be read.
  for (size_t group = CipherLength(text.size()) / kGroupSymbols; group-- > 0;) {
    size_t at = group * kGroupBytes;
    KeyStream keys(key, at);
    uint32_t number = 0;
    for (size_t byte = 0; byte < kGroupBytes; ++byte, ++at) {
      const uint32_t plain = at < text.size() ? static_cast<uint8_t>(text[at]) : 0;
      number |= (plain ^ keys.Next()) << (8 * byte);
    }
    for (size_t place = kGroupSymbols; place-- > 0; number /= kBase)
      out[group * kGroupSymbols + place] = kCipherAlphabet[number % kBase];
  }
}

size_t DecipherInto(std::string_view cipher, std::string_view key, char* out) noexcept {
  KeyStream keys(key);
  size_t written = 0;
  for (size_t at = 0; at < cipher.size(); at += kGroupSymbols) {
    uint32_t number = 0;
    for (const char symbol : cipher.substr(at, kGroupSymbols))
      number = number * kBase + kDigits[static_cast<uint8_t>(symbol)];
    for (size_t byte = 0; byte < kGroupBytes && written < cipher.size(); ++byte, number >>= 8)
      out[written++] = static_cast<char>(number ^ keys.Next());
  }
  return written;
}

std::string Encipher(std::string_view text, std::string_view key) {
  std::string cipher(CipherLength(text.size()), '\0');
  EncipherInto(text, key, cipher.data());
  return cipher;
}

std::string Decipher(std::string_view cipher, std::string_view key) {
  std::string plain = DecipherPadded(cipher, key);
  plain.resize(std::min(plain.find('\0'), plain.size()));
  return plain;
}

bool IsEncipheredWith(std::string_view cipher, std::string_view key) {
  const std::string padded = DecipherPadded(cipher, key);
  const size_t end = padded.find('\0');
  return end != std::string::npos && cipher.size() == CipherLength(end) &&
         padded.find_first_not_of('\0', end) == std::string::npos;
}

std::string DecryptText(std::string_view cipher) { return Decipher(cipher, g_DataKey.Get()); }

std::string EncryptTextToString(std::string_view text) { return Encipher(text, g_DataKey.Get()); }

std::string EncryptText(std::string_view code) { return EncryptTextToString(ToLower(code)); }

}  // namespace vexa
