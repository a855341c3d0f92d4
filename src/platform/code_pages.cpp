/*
 * Converts text between UTF-16 and an 8-bit code page, and between two code pages by way of
 * UTF-16. Widen and Narrow exist twice with the same signatures, once over the Windows API and
 * once written out as pairs of a reader and a writer for single characters. The functions for
 * terminated texts share ConvertTerminated, which checks the arguments, keeps room for the
 * terminator and reports the size. The Recode for strings calls Widen and Narrow directly, with
 * buffers sized for the worst case.
 */
#include "platform/code_pages.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vexa {
namespace {

constexpr int kNotEnoughMemory = 8;
constexpr int kInvalidParameter = 87;
constexpr int kInsufficientBuffer = 122;

// "€" is one unit and takes three bytes in UTF-8. A surrogate pair takes four, which is but two
// per unit.
constexpr size_t kMostBytesPerUnit = 3;

// After an error `units` is 0, and ConvertTerminated relies on that to leave an empty text.
struct Conversion {
  int units = 0;
  int error = 0;
};

// Widen and Narrow write no terminator. They get neither an empty text nor an empty room.

#ifdef _WIN32

UINT SystemCodePage(CodePage page) { return page == CodePage::kUtf8 ? CP_UTF8 : CP_ACP; }

// Both API functions return 0 on failure. The error must be fetched before another call can change
// it.
Conversion Outcome(int units) { return {units, units > 0 ? 0 : static_cast<int>(GetLastError())}; }

Conversion Widen(CodePage from, std::string_view text, std::span<uint16_t> room) {
  return Outcome(
      MultiByteToWideChar(SystemCodePage(from), 0, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<wchar_t*>(room.data()), static_cast<int>(room.size())));
}

// The last two arguments have to be null for UTF-8, or Windows refuses the call.
Conversion Narrow(CodePage to, std::span<const uint16_t> text, std::span<char> room) {
  return Outcome(WideCharToMultiByte(
      SystemCodePage(to), 0, reinterpret_cast<const wchar_t*>(text.data()),
      static_cast<int>(text.size()), room.data(), static_cast<int>(room.size()), nullptr, nullptr));
}

#else

// Written out because iconv loads modules that a slim system lacks, refuses the unassigned bytes of
// Windows-1252 and stops at the invalid input that Windows replaces.

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstOfPairs = 0x10000;

// The bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1. The five unassigned ones stand
// for the control characters of the same number.
constexpr std::u16string_view kWindows1252 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A missing entry, or one that takes two units, would shift those after it and let ReadAnsi index
// past the end.
static_assert(kWindows1252.size() == 0x20);

template <typename Unit>
class Output {
 public:
  explicit Output(std::span<Unit> room) : room_(room) {}

  // Counts on when the room is full, without writing. Writers need no check of their own, and
  // Outcome() sees the overflow at the end: 5 units for a room of 3 give an error.
  void Add(char32_t unit) {
    if (count_ < room_.size()) room_[count_] = static_cast<Unit>(unit);
    ++count_;
  }

  Conversion Outcome() const {
    if (count_ > room_.size()) return {.error = kInsufficientBuffer};
    return {.units = static_cast<int>(count_)};
  }

 private:
  std::span<Unit> room_;
  size_t count_ = 0;
};

// True where the byte and the character have the same number. What fails the test in ReadAnsi lies
// in 0x80 to 0x9F, so the table index is 0 to 31.
bool IsLatin1(char32_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }

char32_t ReadAnsi(std::string_view text, size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at++]);
  return IsLatin1(byte) ? byte : kWindows1252[byte - 0x80];
}

void WriteAnsi(uint16_t unit, Output<char>& out) {
  if (IsLatin1(unit)) return out.Add(unit);
  // The position in the table gives the byte: "€" is found at 0 and becomes 0x80. A character that
  // the code page lacks becomes "?".
  const size_t index = kWindows1252.find(unit);
  out.Add(index == std::u16string_view::npos ? '?' : static_cast<char32_t>(0x80 + index));
}

// What was read of a sequence until it proved invalid counts as one replacement.
char32_t ReadUtf8(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can't begin a sequence, 0xC0 and 0xC1 would begin overlong forms, and what
  // follows 0xF4 lies beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead's 5, 4 or 3 payload bits for 1, 2 or 3 following bytes. C3 A9 gives 3,
  // then 3 << 6 | 0x29 = 0xE9, "é".
  char32_t c = lead & (0x3FU >> following);
  // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
  int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (; following > 0; --following, lowest = 0x80, highest = 0xBF) {
    // The offending byte is not consumed, since it may begin the next character: C3 41 gives a
    // replacement and then "A".
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
    const auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < lowest || byte > highest) return kReplacement;
    c = c << 6 | (byte & 0x3F);
  }
  return c;
}

// Both readers replace lone surrogates, so none arrives here. U+20AC has two following bytes: E0 |
// 2 gives E2, and the next two groups of six bits give 82 and AC.
void WriteUtf8(char32_t c, Output<char>& out) {
  constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < kFirstOfPairs ? 2 : 3;
  out.Add(kLeads[following] | c >> 6 * following);
  while (following-- > 0) out.Add(0x80 | (c >> 6 * following & 0x3F));
}

char32_t ReadUtf16(std::span<const uint16_t> text, size_t& at) {
  const char32_t unit = text[at++];
  // The mask matches both halves, 0xD800 to 0xDFFF. A low half that comes first, or a high half
  // without a low one after it, is replaced, and the unit after it is left for the next call.
  if ((unit & 0xF800) != kHighSurrogate) return unit;
  if (unit >= kLowSurrogate || at == text.size() || (text[at] & 0xFC00) != kLowSurrogate)
    return kReplacement;
  // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return kFirstOfPairs + ((unit - kHighSurrogate) << 10) + (text[at++] - kLowSurrogate);
}

void WriteUtf16(char32_t c, Output<uint16_t>& out) {
  if (c < kFirstOfPairs) return out.Add(c);
  out.Add(kHighSurrogate + ((c - kFirstOfPairs) >> 10));
  // 0x10000 has no bits among the lowest ten, so it need not be subtracted here.
  out.Add(kLowSurrogate + (c & 0x3FF));
}

Conversion Widen(CodePage from, std::string_view text, std::span<uint16_t> room) {
  Output out(room);
  for (size_t at = 0; at < text.size();)
    WriteUtf16(from == CodePage::kUtf8 ? ReadUtf8(text, at) : ReadAnsi(text, at), out);
  return out.Outcome();
}

Conversion Narrow(CodePage to, std::span<const uint16_t> text, std::span<char> room) {
  Output out(room);
  if (to == CodePage::kUtf8) {
    for (size_t at = 0; at < text.size();) WriteUtf8(ReadUtf16(text, at), out);
  } else {
    for (const uint16_t unit : text) WriteAnsi(unit, out);
  }
  return out.Outcome();
}

#endif

template <typename From, typename To, typename Converter>
int ConvertTerminated(Converter convert, CodePage page, const From* source, To* destination,
                      int& size) {
  // `size` carries the capacity in and the length out. Clearing it now makes it 0 on each failure
  // below.
  const int capacity = size;
  size = 0;
  if (source == nullptr || *source == 0 || destination == nullptr || capacity <= 0)
    return kInvalidParameter;
  // Windows would take no room as a question for the size, and report success.
  if (capacity == 1) return kInsufficientBuffer;

  const From* end = source;
  while (*end != 0) ++end;
  const auto [units, error] =
      convert(page, {source, end}, {destination, static_cast<size_t>(capacity - 1)});
  // The capacity passed on was one less, so the terminator fits. After a failed conversion it
  // lands at the start and leaves an empty text.
  destination[units] = 0;
  size = units;
  return error;
}

}  // namespace

int ToUtf16(CodePage from, const char* source, uint16_t* destination, int& size) {
  return ConvertTerminated(Widen, from, source, destination, size);
}

int FromUtf16(CodePage to, const uint16_t* source, char* destination, int& size) {
  return ConvertTerminated(Narrow, to, source, destination, size);
}

int Recode(CodePage from, CodePage to, const char* source, char* destination, int& size) {
  if (source == nullptr || size <= 0) return kInvalidParameter;
  // No text has more UTF-16 units than bytes.
  int wide_size = static_cast<int>(std::min<size_t>(size, std::strlen(source) + 1));
  // The buffer needs no more units than the destination has bytes: in UTF-8 and Windows-1252 a
  // unit yields at least one byte, so a longer text would not fit there either. Without an
  // exception, a lack of memory can be returned as a code.
  const std::unique_ptr<uint16_t[]> wide(new (std::nothrow) uint16_t[wide_size]);
  if (!wide) return kNotEnoughMemory;
  if (const int error = ToUtf16(from, source, wide.get(), wide_size)) return error;
  return FromUtf16(to, wide.get(), destination, size);
}

// Lengths bound the text here, not terminators, so a zero byte inside it is converted like the
// rest.
std::string Recode(CodePage from, CodePage to, std::string_view text) {
  if (text.empty()) return {};
  std::vector<uint16_t> wide(text.size());
  wide.resize(Widen(from, text, wide).units);
  std::string out(wide.size() * kMostBytesPerUnit, '\0');
  out.resize(Narrow(to, wide, out).units);
  return out;
}

}  // namespace vexa
