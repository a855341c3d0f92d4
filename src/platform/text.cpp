#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace vexa {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The capitals `first`, `first + stride`, ... up to `last` have their small letters at `shift`.
struct CapitalRange {
  unsigned first, last, stride;
  int shift;
};

// All of these take two bytes in UTF-8, in either case.
constexpr CapitalRange kCapitals[] = {
    {0x0C0, 0x0D6, 1, 32}, {0x0D8, 0x0DE, 1, 32}, {0x100, 0x12E, 2, 1},    {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x178, 0x178, 1, -121}, {0x179, 0x17D, 2, 1},
    {0x218, 0x21A, 2, 1},  {0x386, 0x386, 1, 38}, {0x388, 0x38A, 1, 37},   {0x38C, 0x38C, 1, 64},
    {0x38E, 0x38F, 1, 63}, {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32},   {0x400, 0x40F, 1, 80},
    {0x410, 0x42F, 1, 32}, {0x460, 0x480, 2, 1},  {0x48A, 0x4BE, 2, 1}};

unsigned LowerCodePoint(unsigned c) {
  for (const CapitalRange& range : kCapitals) {
    if (c >= range.first && c <= range.last && (c - range.first) % range.stride == 0)
      return c + range.shift;
  }
  return c;
}

unsigned LowerWindows1252(unsigned c) {
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
  return c == 0x9F ? 0xFF : LowerCodePoint(c);
}

// The length of the multibyte UTF-8 sequence with which the text begins, or 0.
size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Skips white space and a sign, and tells whether the number is negative.
bool SkipSign(std::string_view& text) {
  text = TrimLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto byte = static_cast<unsigned char>(out[i]);
    if (byte < 0x80) {
      out[i] = LowerAscii(out[i]);
    } else if (const size_t length = SequenceLength(text.substr(i)); length == 0) {
      out[i] = static_cast<char>(LowerWindows1252(byte));
    } else {
      if (length == 2) {
        const unsigned lower = LowerCodePoint((byte & 0x1FU) << 6 | (out[i + 1] & 0x3FU));
        out[i] = static_cast<char>(0xC0 | lower >> 6);
        out[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
      }
      i += length - 1;
    }
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view TrimRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string_view FirstCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count)
    end += std::max<size_t>(SequenceLength(text.substr(end)), 1);
  return text.substr(0, end);
}

std::string RemoveCharacters(std::string_view text, std::string_view characters) {
  std::string out(text);
  std::erase_if(out, [&](char c) { return characters.find(c) != std::string_view::npos; });
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  out.append(text);
  return out;
}

std::vector<std::string_view> Tokens(std::string_view text, std::string_view delimiters) {
  std::vector<std::string_view> tokens;
  for (size_t at = 0; (at = text.find_first_not_of(delimiters)) != std::string_view::npos;) {
    text.remove_prefix(at);
    tokens.push_back(text.substr(0, text.find_first_of(delimiters)));
    text.remove_prefix(tokens.back().size());
  }
  return tokens;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t at = 0;
       !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

int ToInt(std::string_view text) {
  const bool negative = SkipSign(text);
  double value = 0;
  for (size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  return Truncate(negative ? -value : value);
}

double ToDouble(std::string_view text) {
  const bool negative = SkipSign(text);
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return 0;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative && value != 0 ? -value : value;
}

int Truncate(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace vexa
