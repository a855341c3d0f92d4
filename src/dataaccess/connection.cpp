/*
 * Splits connection texts into key=value entries and opens the back end they ask for. Connect,
 * ConnectionEntry and HidePasswords all go through Entries, so they agree on where a value begins
 * and ends.
 */
#include "dataaccess/connection.h"

#include <algorithm>

#include "dataaccess/embedded/engine.h"
#include "dataaccess/exception.h"
#include "dataaccess/odbc/odbc_connection.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// The key is a view into the parsed text and must not outlive it. The value is a copy, since
// undoubling braces changes it.
struct Entry {
  std::string_view key;
  std::string value;
};

// Takes the text up to the first of the delimiters, which stays.
std::string_view TakeUntil(std::string_view& rest, std::string_view delimiters) {
  // Without a delimiter, find_first_of gives npos and the whole rest is taken.
  const std::string_view taken = rest.substr(0, rest.find_first_of(delimiters));
  rest.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& rest, char character) {
  if (!rest.starts_with(character)) return false;
  rest.remove_prefix(1);
  return true;
}

// Inside braces, "}}" stands for "}".
std::string TakeValue(std::string_view& rest) {
  // From "{a}}b;c}" this makes "a}b;c". Blanks are trimmed only outside braces, and a brace left
  // open runs to the end of the text.
  rest = TrimLeft(rest);
  if (!Skip(rest, '{')) return std::string(TrimRight(TakeUntil(rest, ";")));
  std::string value(TakeUntil(rest, "}"));
  while (rest.starts_with("}}")) {
    rest.remove_prefix(2);
    value.append("}").append(TakeUntil(rest, "}"));
  }
  TakeUntil(rest, ";");
  return value;
}

std::vector<Entry> Entries(std::string_view text) {
  std::vector<Entry> entries;
  // Each round stops at a ";" or at the end. A part without "=" gives no entry, so "a=1;;b=2" has
  // two.
  do {
    const std::string_view key = Trim(TakeUntil(text, "=;"));
    if (Skip(text, '=')) entries.push_back({key, TakeValue(text)});
  } while (Skip(text, ';'));
  return entries;
}

bool NamesPassword(std::string_view key) {
  const std::string name = ToLower(key);
  return name.ends_with("pwd") || name.ends_with("password") || name.ends_with("secret");
}

}  // namespace

std::unique_ptr<Connection> Connect(const ConnectionTarget& target) {
  // A text that opens with an engine is meant for one of the library's, never for ODBC.
  const std::vector<Entry> entries = Entries(target.text);
  if (!entries.empty() && EqualsIgnoreCase(entries.front().key, "engine") &&
      !EqualsIgnoreCase(entries.front().value, "sqlite")) {
    throw CVexaException(VEXA_DB_UNAVAILABLE,
                         Format("the library has no engine \"{}\"", entries.front().value));
  }
  // Here the engine entry may stand anywhere, while the refusal above looks only at the first
  // entry.
  const bool is_embedded =
      EqualsIgnoreCase(ConnectionEntry(target.text, "engine").value_or(""), "sqlite");
  return is_embedded ? embedded::Connect(target) : odbc::Connect(target);
}

std::optional<std::string> ConnectionEntry(std::string_view text, std::string_view key) {
  for (Entry& entry : Entries(text)) {
    if (EqualsIgnoreCase(entry.key, key)) return std::move(entry.value);
  }
  return std::nullopt;
}

std::string HidePasswords(std::string message, std::string_view text) {
  std::vector<std::string> passwords;
  for (const Entry& entry : Entries(text)) {
    if (!NamesPassword(entry.key) || entry.value.empty()) continue;
    passwords.push_back(entry.value);
    // A message may quote the raw text, where the password "a}b" is written "a}}b".
    passwords.push_back(ReplaceAll(entry.value, "}", "}}"));
  }
  // The longest goes first, since it may hold a shorter one.
  std::ranges::sort(passwords, std::greater(), &std::string::size);
  for (const std::string& password : passwords) message = ReplaceAll(message, password, "***");
  return message;
}

}  // namespace vexa
