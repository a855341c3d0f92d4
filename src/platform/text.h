// Texts and numbers, handled alike under every host locale.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Lower-cases Latin, Greek and Cyrillic letters. A byte that is no part of a UTF-8 sequence counts
// as Windows-1252. The result is as long as the text.
std::string ToLower(std::string_view text);

// Compares without regard to the case of ASCII letters: for names and keywords.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The empty text is contained in every text.
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// These remove white space.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// At most so many characters, of which a UTF-8 sequence is one.
std::string_view FirstCharacters(std::string_view text, size_t count);

std::string RemoveCharacters(std::string_view text, std::string_view characters);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Cuts at every one of the delimiter characters. No token is empty.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view delimiters);

// Cuts at each occurrence of the whole separator and keeps empty pieces, so there is at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// These read the number with which a text begins, after white space and a sign; 0 when there is
// none. An int that is out of range becomes the nearest one.
int ToInt(std::string_view text);
double ToDouble(std::string_view text);

// Cuts the fraction off. A value that is out of range becomes the nearest int, and NaN 0.
int Truncate(double value);

// An id without its sign. The lowest int, which has no opposite, becomes the highest.
inline int AbsoluteId(int id) { return id >= 0 ? id : -std::max(id, -INT_MAX); }

inline std::string IntToString(int value) { return std::to_string(value); }

}  // namespace vexa
