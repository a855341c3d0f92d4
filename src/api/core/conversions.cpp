#include <algorithm>
#include <string_view>

#include "VexaLibs/core.h"
#include "core/cipher.h"
#include "core/frame.h"
#include "platform/code_pages.h"

using namespace vexa;

namespace {

void EncipherForHost(std::string_view text, char* out, const char* key) {
  if (out == nullptr || key == nullptr) return;
  EncipherInto(text, key, out);
  out[CipherLength(text.size())] = '\0';
}

int Convert(const void* text, const void* out, int* size, FunctionRef<int()> convert) {
  return Call("Convert", size).WithoutInitialisation().Status([&] {
    CallKey::Require(text);
    if (*size > 0) CallKey::Require(out);
    return convert();
  });
}

}  // namespace

void EncryptEx(const char* bytes, int length, char* out, const char* key) {
  if (bytes != nullptr)
    EncipherForHost({bytes, static_cast<size_t>(std::max(length, 0))}, out, key);
}

void Encrypt(const char* text, char* out, const char* key) {
  if (text != nullptr) EncipherForHost(text, out, key);
}

void Decrypt(const char* cipher, char* out, const char* key) {
  if (cipher != nullptr && out != nullptr && key != nullptr)
    out[DecipherInto(cipher, key, out)] = '\0';
}

int Utf8ToUnicode(const char* text, uint16_t* out, int* size) {
  return Convert(text, out, size, [&] { return ToUtf16(CodePage::kUtf8, text, out, *size); });
}

int AnsiToUnicode(const char* text, uint16_t* out, int* size) {
  return Convert(text, out, size, [&] { return ToUtf16(CodePage::kAnsi, text, out, *size); });
}

int UnicodeToUtf8(const uint16_t* text, char* out, int* size) {
  return Convert(text, out, size, [&] { return FromUtf16(CodePage::kUtf8, text, out, *size); });
}

int UnicodeToAnsi(const uint16_t* text, char* out, int* size) {
  return Convert(text, out, size, [&] { return FromUtf16(CodePage::kAnsi, text, out, *size); });
}

int Utf8ToAnsi(const char* text, char* out, int* size) {
  return Convert(text, out, size,
                 [&] { return Recode(CodePage::kUtf8, CodePage::kAnsi, text, out, *size); });
}

int AnsiToUtf8(const char* text, char* out, int* size) {
  return Convert(text, out, size,
                 [&] { return Recode(CodePage::kAnsi, CodePage::kUtf8, text, out, *size); });
}
