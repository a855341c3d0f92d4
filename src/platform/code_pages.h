// Conversions between UTF-16 and the 8-bit code pages. They fail with the codes of Windows on every
// system; elsewhere the ANSI code page is Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

enum class CodePage { kUtf8, kAnsi };

// These convert a terminated text. `size` is the destination's capacity on entry, and on return the
// units written before the terminator, 0 after a failure. They give 0 or the system's error code.
int ToUtf16(CodePage from, const char* source, uint16_t* destination, int& size);
int FromUtf16(CodePage to, const uint16_t* source, char* destination, int& size);

// Converts by way of UTF-16. A failure of the first step leaves `size` as it was.
int Recode(CodePage from, CodePage to, const char* source, char* destination, int& size);

// The same for a text of any length. The empty text stays empty.
std::string Recode(CodePage from, CodePage to, std::string_view text);

}  // namespace vexa
