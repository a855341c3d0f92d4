/*
 * Checks how an entry is picked from a connection text and how passwords are masked in messages.
 */
#include <gtest/gtest.h>

#include "dataaccess/connection.h"

namespace vexa {
namespace {

TEST(ConnectionText, GivesTheFirstEntryOfAKey) {
  const struct {
    const char* text;
    // No value means the key is absent, while an empty string means it is there with nothing
    // behind it.
    std::optional<std::string> database;
  } cases[] = {
      {"database=a", "a"},
      {"Server=s; DATABASE = my data ;database=b", "my data"},
      {";;flag;Database=a=b;", "a=b"},
      {"PWD={x;database=b};Database={a;}}c} ;x=y", "a;}c"},
      {"database={unclosed;x=y", "unclosed;x=y"},
      {"database=", ""},
      {"mydatabase=a;file=database=b;database", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ConnectionEntry(c.text, "database"), c.database) << c.text;
}

// Inside braces a semicolon belongs to the value and a doubled closing brace stands for one, so
// the second password is abc;d}e. It must be masked in one piece: replacing the shorter abc first
// would leave ;d}e readable.
TEST(ConnectionText, PasswordsAreHiddenInEveryFormAndWhole) {
  const char* text = "UID=sa;pwd=abc;Password={abc;d}}e};PWD=";
  EXPECT_EQ(HidePasswords(text, text), "UID=sa;pwd=***;Password={***};PWD=");
  EXPECT_EQ(HidePasswords("sa is refused with abc;d}e", text), "sa is refused with ***");
}

}  // namespace
}  // namespace vexa
