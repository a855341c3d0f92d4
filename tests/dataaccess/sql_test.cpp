/*
 * Checks that values put into SQL text remain values, and that numbers, names and lists come out
 * in a form the server can read. The expectations are the exact text, so a change in quoting or
 * brackets shows here.
 */
#include "dataaccess/sql.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vexa {
namespace {

static_assert(!std::is_constructible_v<Sql, std::string>, "a text must not pass for SQL");
static_assert(!std::is_constructible_v<SqlArgument, float>, "a float needs its decimals");

TEST(Sql, NoArgumentChangesWhatAStatementDoes) {
  EXPECT_EQ(Fragment("a = {} AND b = {}", "x' OR '{}'='", 2).text(),
            "a = 'x'' OR ''{}''=''' AND b = 2");
  EXPECT_EQ(Fragment("({}) OR {}", Fragment("a = {}", "{}"), true).text(), "(a = '{}') OR 1");
  // The blank matters: two minus signs in a row would start a comment.
  EXPECT_EQ(Fragment("a -{}", -1).text(), "a - -1");
  EXPECT_EQ(SqlName("a].[b").text(), "[a]].[b]");
  EXPECT_THROW(Fragment("{}", static_cast<const char*>(nullptr)), std::invalid_argument);
}

// The server drops a backslash that stands right before a line break in a literal, with the break.
TEST(Sql, ALineBreakBehindABackslashStandsOutsideTheLiteral) {
  EXPECT_EQ(Fragment("{}", "a\\\nb\\\r\n").text(),
            "(('a\\' + CHAR(10)) + ('b\\' + (CHAR(13) + CHAR(10))))");
  EXPECT_EQ(Fragment("{}", "\\\\\n'").text(), "('\\\\' + (CHAR(10) + ''''))");
  EXPECT_EQ(Fragment("{}", "a\\ \n\\\rb").text(), "'a\\ \n\\\rb'");
  // A sum of plain varchars would be cut to 8000 bytes.
  const std::string half(4500, 'x');
  // The text is over 9000 characters long. The cast on the first part makes the whole sum a
  // varchar(max).
  EXPECT_EQ(Fragment("{}", half + "\\\n" + half).text(),
            "(CAST('" + half + "\\' AS varchar(max)) + (CHAR(10) + '" + half + "'))");
}

TEST(Sql, ANamedPlaceholderRepeatsItsArgument) {
  // A name takes the next argument where it first appears: type gets 2, the second {} gets 3 and
  // lang gets 'en'.
  EXPECT_EQ(Fragment("{} {type} {} {lang} {type} {lang}", 1, 2, 3, "en").text(),
            "1 2 3 'en' 2 'en'");
}

TEST(Sql, FragmentsJoinWithOneBlank) {
  EXPECT_EQ((Sql() + "a"_sql + Sql() + "b"_sql).text(), "a b");
}

TEST(Sql, NumbersAndListsAreAlwaysValid) {
  EXPECT_EQ(SqlDecimal(1e15).text(), "1000000000000000.000000");
  EXPECT_EQ(SqlDecimal(-0.126, 2).text(), "-0.13");
  EXPECT_THROW(SqlDecimal(NAN), std::domain_error);
  EXPECT_THROW(SqlDecimal(INFINITY), std::domain_error);
  // The closing 0 keeps an empty list valid inside IN ().
  EXPECT_EQ(IdList(std::vector{4, -5}).text(), "4, -5, 0");
  EXPECT_EQ(IdList({}).text(), "0");
}

}  // namespace
}  // namespace vexa
