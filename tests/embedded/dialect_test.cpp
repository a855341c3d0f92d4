/*
 * Runs T-SQL batches on the embedded engine and compares the rows, or the error code, with what
 * the server would give. The fixture creates a database with three small tables for each test, and
 * the expectations are worked out from their rows. Check takes batches with the rows they return,
 * ExpectCode batches with the code they end in. Batches of one test share a database and run in
 * order, so a later one sees what an earlier one changed. VEXA_DB_DIALECT stands for a form that
 * is not taken, VEXA_DB_STATEMENT_FAILED for a statement that is understood but cannot be carried
 * out.
 */
#include <gmock/gmock.h>

#include "folder.h"
#include "platform/format.h"

namespace vexa::embedded {
namespace {

// In rows, a comma parts the columns, a semicolon the rows, and ~ is a null: "1,~;0,y" is two rows
// of two columns.
struct Case {
  const char* sql;
  const char* rows;
};

class DialectTest : public testing::Test {
 protected:
  // The rows are stored in a changed form that the tests rely on. The price 0.125 becomes 0.13 in
  // a decimal(9,2), the 7 in a bit column becomes 1, and '1.2.2010' is read day first, as 1
  // February. The apostrophe in the comment checks that no text is opened there, which would
  // swallow the statements behind it.
  DialectTest() : db_(OpenOrCreate(folder_.Path("dat"))) {
    db_->Execute(R"(
        CREATE TABLE dbo.Item (  -- it's a comment
          Id int NOT NULL PRIMARY KEY, Name varchar(10) NULL, Code varchar(10), Price decimal(9,2),
          Sold bit NOT NULL DEFAULT 0, Since datetime)
        CREATE INDEX ByName ON Item (Name) INCLUDE (Price)
        CREATE TABLE Part (ItemId int NOT NULL, Nr varchar(9) NOT NULL, PRIMARY KEY (ItemId, Nr))
        CREATE TABLE Log (LogId int IDENTITY(1,1) PRIMARY KEY, Note varchar(20) UNIQUE, At datetime)
        INSERT INTO Item VALUES (1, 'bolt', '12', 2, 'TRUE', '2009-03-07T14:05:09'),
          (2, 'Cap', 'x', 0.125, 'false', '1.2.2010'), (3, NULL, NULL, NULL, 7, NULL)
        INSERT INTO Part VALUES (1, 'A'), (1, 'b'), (2, 'C'))");
  }

  // A throw fails its own case and the loop goes on. An expected text of "" means no rows or a
  // lone empty value.
  void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.sql);
      EXPECT_NO_THROW(EXPECT_EQ(Show(db_->Execute(c.sql)), c.rows));
    }
  }

  void ExpectCode(int code, std::initializer_list<std::string> batches) {
    // Some batches are tens of thousands of characters long, so a failure prints the first 200.
    for (const std::string& batch : batches)
      EXPECT_EQ(CodeOf([&] { db_->Execute(batch); }), code) << batch.substr(0, 200);
  }

  // Must stay above db_, which is opened in this folder, and which is thereby closed before the
  // folder goes away.
  Folder folder_;
  std::unique_ptr<Connection> db_;
};

TEST_F(DialectTest, ExpressionsFollowTheServersTypes) {
  // What + does follows from the types: 'bolt' + '12' joins, while '12' + 1 gives 13. Integers
  // divide to integers, so 7 / 2 is 3. SUBSTRING from position 0 spends one of its two characters
  // before the text and gives a. REPLACE finds h and H alike but does not search what it has put
  // in: hHuU becomes UHUHuU. In the last case the bound is 1 December 2009, which leaves out the
  // bolt of March 2009.
  Check({
      {"SELECT Name + Code, Id + Id, Code + 1, Name + NULL FROM Item WHERE Id = 1",
       "bolt12,2,13,~"},
      {"SELECT 7 / 2, 7 / 2.0, 7 % 4, 5-3, 5 - -3, -Id * -1, 1e2 FROM Item WHERE Id = 2",
       "3,3.5,3,2,8,2,100"},
      {"SELECT ISNULL(Name, 0) + 'x', ISNULL(Price, 1) / 2 FROM Item WHERE Id = 3", "0x,0.5"},
      {"SELECT CAST(2.9 AS int), CAST('1.5' AS float), CAST(12 AS NVARCHAR(2))", "2,1.5,12"},
      {"SELECT 1 / NULLIF(0, 0)", "~"},
      {"SELECT ISNUMERIC(Code), ISNUMERIC(Price) FROM Item ORDER BY Id", "1,1;0,1;0,0"},
      {"SELECT LEN('äb  '), SUBSTRING('abc', 0, 2), RTRIM(' a '), LOWER('ÄЖZ')", "2,a, a,äжz"},
      {"SELECT CHARINDEX('B', 'abc'), REPLACE('a.b', '.', ''), COALESCE(NULL, 2)", "2,ab,2"},
      {"SELECT REPLACE('hHuU', 'h', 'UH'), REPLACE('aaa', 'AA', 'b'), REPLACE('ab', '', 'x')",
       "UHUHuU,ba,ab"},
      {"SELECT Id, Price FROM Item WHERE Sold = 'FALSE'", "2,0.13"},
      {"SELECT Sold FROM Item WHERE Id BETWEEN 3 AND 4", "1"},
      {"SELECT CASE Name WHEN 'BOLT' THEN 1 ELSE 0 END, CASE WHEN(Id > 1) THEN 'y' END FROM Item "
       "ORDER BY Id",
       "1,~;0,y;0,y"},
      {"SELECT 'it''s -- [1] TOP 1 || ?', '', 0x4142", "it's -- [1] TOP 1 || ?,,AB"},
      {"SELECT CONVERT(varchar(10), Since, 104) FROM Item "
       "WHERE Since > CONVERT(DATETIME, '01.' + CAST(12 AS NVARCHAR(2)) + '.2009', 104)",
       "01.02.2010"},
  });
}

// A statement must not rely on its other conditions to keep a text that is no number from a
// conversion: the server may convert first. TRY_CAST gives null instead.
TEST_F(DialectTest, ConversionsGiveTheServersResults) {
  // An empty text and a lone sign convert to the integer 0, yet a lone sign is no float. TRY_CAST
  // gives null both for a text that is no number and for a number outside the type, such as 256
  // for tinyint. A number too long for a varchar becomes a star: 123 in two characters is *.
  Check({
      {"SELECT TRY_CAST(Code AS integer), TRY_CAST(Code AS float), TRY_CAST(Code AS bit), "
       "TRY_CAST(Code AS datetime) FROM Item ORDER BY Id",
       "12,12,1,~;~,~,~,~;~,~,~,~"},
      {"SELECT TRY_CAST(REPLACE(' 91/89', '/', '.') AS float), TRY_CAST('1.2.2010' AS datetime)",
       "91.89,2010-02-01 00:00:00"},
      {"SELECT CAST('' AS integer), CAST(' ' AS float), TRY_CAST('' AS int), CAST('' AS bit)",
       "0,0,0,0"},
      {"SELECT CAST('-' AS int), TRY_CAST(' + ' AS int), TRY_CAST('-' AS float)", "0,0,~"},
      // Only blanks may stand around a number, no tab or line break.
      {"SELECT TRY_CAST('12' + CHAR(9) AS int), TRY_CAST(CHAR(13) + CHAR(10) + '1.5' AS float), "
       "TRY_CAST(CHAR(10) + '1' AS bit), TRY_CAST(CHAR(9) AS int)",
       "~,~,~,~"},
      {"SELECT TRY_CAST('3000000000' AS int), TRY_CAST('3000000000' AS bigint), "
       "TRY_CAST(256 AS tinyint), CAST(-32768 AS smallint)",
       "~,3000000000,~,-32768"},
      {"SELECT CAST(12 AS varchar(2)), CAST(123 AS varchar(2)), CAST(-1 AS nvarchar(2)), "
       "CAST(Id AS varchar(30)) FROM Item WHERE Id = 1",
       "12,*,-1,1"},
  });
  // The same overlong number is an error for nvarchar, and so is a decimal that does not fit: 0.13
  // needs four characters. Code = 12 turns the column into numbers and not the 12 into text, so
  // the row with the code x makes the statement fail.
  ExpectCode(VEXA_DB_STATEMENT_FAILED,
             {"SELECT CAST(Code AS integer) FROM Item", "SELECT CAST('1,5' AS float)",
              "SELECT CAST('y' AS bit)", "SELECT CAST('x' AS datetime)",
              "SELECT Id FROM Item WHERE Code = 12", "SELECT CAST('3000000000' AS int)",
              "SELECT CAST(-1 AS tinyint)", "SELECT CAST(123 AS nvarchar(2))",
              "SELECT CAST(Price AS varchar(3)) FROM Item WHERE Id = 2"});
}

// What converts to any number of the server's: money is the loosest.
TEST_F(DialectTest, IsNumericAdmitsWhatTheServerAdmits) {
  const struct {
    const char* text;
    int numeric;
  } cases[] = {{"12", 1}, {" -1.5 ", 1}, {"1,000.5", 1}, {"1e5", 1},     {"1D2", 1}, {"-", 1},
               {"+", 1},  {".", 1},      {"$", 1},       {"-€3", 1},     {",", 1},   {"", 0},
               {" ", 0},  {"1.2.3", 0},  {"12a", 0},     {"3.4.2009", 0}};
  for (const auto& c : cases) {
    // The text 3.4.2009 has two points and so is no number, whereas 1,000.5 passes because commas
    // are allowed as money separators.
    EXPECT_EQ(Show(db_->Query(Format("SELECT ISNUMERIC('{}')", c.text))), std::to_string(c.numeric))
        << c.text;
  }
}

TEST_F(DialectTest, TextsIgnoreCaseWhereverTheyAreCompared) {
  // Compared byte by byte, Cap would sort before a and bolt, and MIN and MAX would change places.
  // The UNION folds 'a' and 'A' into one row, which the condition then finds under either
  // spelling.
  Check({
      {"SELECT Id FROM Item WHERE Name = 'BOLT' OR ISNULL(Name, '') IN ('CAP') ORDER BY 1", "1;2"},
      {"SELECT ISNULL(Name, 'a') AS N FROM Item ORDER BY N", "a;bolt;Cap"},
      {"SELECT MIN(Name + ''), MAX(Name) FROM Item", "bolt,Cap"},
      {"SELECT COUNT(*) FROM (SELECT 'a' AS x UNION SELECT 'A') AS u WHERE x = 'A'", "1"},
  });
}

TEST_F(DialectTest, LikeKnowsWildcardsAndClasses) {
  // An underscore stands for one character and not one byte: ö takes two bytes in UTF-8 but does
  // not match two underscores. A minus at the end of a class stands for itself, a class that is
  // not closed matches nothing, and blanks at the end of the text do not count.
  const struct {
    const char *text, *pattern;
    bool matches;
  } cases[] = {{"WVWZZZ1K", "wvw___[0-9]%", true},
               {"WVWZZZ1K", "WVW___[^0-9]%", false},
               {"abcabd", "%ab[d-f]", true},
               {"abc", "%b", false},
               {"Öl", "ö_", true},
               {"ö", "__", false},
               {"50%", "50[%]", true},
               {"a-", "a[x-]", true},
               {"a[", "a[", false},
               {"", "%", true},
               {"", "_", false},
               {"a  ", "a", true}};
  for (const auto& c : cases) {
    // The query has no FROM, so it gives one row if the pattern matches and none if not. The row
    // count can thus be compared with the bool.
    EXPECT_EQ(db_->Query(Format("SELECT 1 WHERE '{}' LIKE '{}'", c.text, c.pattern)).size(),
              c.matches)
        << c.text << " " << c.pattern;
  }
}

TEST_F(DialectTest, Queries) {
  // Some results hang on which part a name or a condition belongs to. In the inner SELECT TOP 1,
  // Id comes from the outer Item. In the join with two ON, the first belongs to the inner join and
  // the second to the outer one: Part is joined with unsold items first, which drops item 1, and
  // a.Id 1 then finds no partner and shows a null.
  Check({
      {"SELECT DISTINCT TOP (1) ItemId FROM Part ORDER BY Part.ItemId DESC", "2"},
      {"SELECT (SELECT TOP 1 Nr FROM Part WHERE ItemId = Id ORDER BY Nr DESC) FROM Item ORDER BY "
       "Id",
       "b;C;~"},
      {"SELECT i.Id, i.Name FROM Item i WHERE Id = 2 UNION SELECT ItemId, Nr FROM Part "
       "ORDER BY i.Id DESC, i.Name",
       "2,C;2,Cap;1,A;1,b"},
      {"(SELECT Id FROM Item) UNION ALL (SELECT TOP 1 ItemId FROM Part ORDER BY Nr) ORDER BY "
       "Item.Id",
       "1;1;2;3"},
      {"SELECT Id FROM Item WHERE Id IN ((SELECT 3 AS x UNION SELECT 2)) AND NOT EXISTS "
       "(SELECT * FROM Part WHERE ItemId = Id)",
       "3"},
      {"SELECT ((SELECT MAX(Id) FROM Item) + 1)", "4"},
      {"SELECT ItemId, COUNT(DISTINCT Nr) FROM Part GROUP BY ItemId HAVING COUNT(*) > 1", "1,2"},
      {"SELECT p.*, SUM(ItemId) OVER(PARTITION BY ItemId) AS s FROM Part p ORDER BY Nr",
       "1,A,2;1,b,2;2,C,2"},
      {"SELECT a.Id, Nr FROM Item a LEFT OUTER JOIN Part INNER JOIN Item b ON Id = ItemId AND "
       "Sold = 0 ON a.Id = ItemId ORDER BY a.Id",
       "1,~;2,C;3,~"},
      {"SELECT s.a, t.b FROM (SELECT 1 AS a) AS s FULL OUTER JOIN (SELECT 2 AS b WHERE 1 = 0) t "
       "ON a = b",
       "1,~"},
      {"SELECT Nr FROM Part RIGHT JOIN [dbo].[Item] ON ItemId = Id WHERE Id > 1 ORDER BY Nr",
       "~;C"},
  });
}

TEST_F(DialectTest, ListsOfAnyLength) {
  // With length 9 the loop adds seven negative numbers. The union then has nine SELECTs, the last
  // of which repeats the 2, so eight rows remain, length - 1. The IN list has nine members, with
  // the two that match, 3 and 1, at its ends, so a list cut short or split wrongly would lose a
  // row.
  for (const int length : {9, 11, 16, 17, 3000}) {
    std::string members = "SELECT 2 AS Id", list = "3";
    for (int i = 2; i < length; ++i) {
      Append(members, " UNION SELECT {} AS Id", -i);
      Append(list, ", {}", -i);
    }
    EXPECT_EQ(Show(db_->Query(Format("SELECT COUNT(*) FROM ({} UNION SELECT 2) AS u", members))),
              std::to_string(length - 1));
    EXPECT_EQ(
        Show(db_->Query(Format("SELECT Id, 7 FROM Item WHERE Id IN ({}, 1) ORDER BY 1", list))),
        "1,7;3,7");
  }
}

TEST_F(DialectTest, ResultsCarryNamesAndTypes) {
  const RecordSet rows = db_->Query(
      "SELECT i.ID, Cost = Price, ISNULL(Since, '20000101') AS [a b], Sold, 0x, Id + 1 "
      "FROM (SELECT * FROM Item) AS i WHERE Id = 1");
  // A column takes its name as the query spells it, ID and not Id, and an expression without an
  // alias has an empty name. ISNULL keeps the type of its first argument, so the text '20000101'
  // does not turn the date column into text.
  EXPECT_THAT(rows.column_names(), testing::ElementsAre("ID", "Cost", "a b", "Sold", "", ""));
  EXPECT_EQ(rows[0].Type(1), ValueType::kReal);
  EXPECT_EQ(rows[0].Type(2), ValueType::kDateTime);
  EXPECT_EQ(rows[0].Text(2), "2009-03-07 14:05:09");
  EXPECT_EQ(rows[0].Type(3), ValueType::kInteger);
  EXPECT_EQ(rows[0].Type(4), ValueType::kBinary);
}

TEST_F(DialectTest, OneShapeServesOtherLiteralsButNotOtherConstants) {
  // The three statements differ in their constants alone. If the third were run in the form made
  // for the first, it would sort by Id and cut the text to one character, giving 1,-1,a. Sorted by
  // its second column it starts with -3, and varchar(2) keeps ab.
  Check({
      {"SELECT TOP 1 Id, -Id, CAST('abc' AS varchar(1)) FROM Item ORDER BY 1", "1,-1,a"},
      {"SELECT TOP 2 Id, -Id, CAST('xyz' AS varchar(1)) FROM Item ORDER BY 1", "1,-1,x;2,-2,x"},
      {"SELECT TOP 1 Id, -Id, CAST('abc' AS varchar(2)) FROM Item ORDER BY 2", "3,-3,ab"},
  });
}

// As on the server, a backslash right before a line break joins the next line to a text.
TEST_F(DialectTest, ABackslashBeforeALineBreakContinuesAText) {
  // The break inside the function's body must be joined as well, when the function is created or
  // when it is used.
  db_->Execute("CREATE FUNCTION dbo.Joined() RETURNS TABLE AS RETURN SELECT 'a\\\nb' AS t");
  // The backslash must stand directly before LF or CRLF. With a blank between them the text keeps
  // its five characters, and a lone CR does not count as a break, which leaves four. Of two
  // backslashes the second goes with the break and one remains. A break made with CHAR stands in
  // no literal and so is kept.
  Check({
      {"SELECT 'a\\\nb', 'c\\\r\nd', 'it''s\\\n', t FROM dbo.Joined()", "ab,cd,it's,ab"},
      {"SELECT LEN('a\\ \nb'), LEN('a\\\rb'), LEN('\\\\\n'), LEN('\\\\\r\n\n')", "5,4,1,2"},
      {"SELECT REPLACE('a\\' + CHAR(13) + CHAR(10) + 'b', CHAR(13) + CHAR(10), '|')", "a\\|b"},
  });
}

TEST_F(DialectTest, DatesAreCheckedAndStoredInOneForm) {
  // Empties the table, inserts one date and reads it back in a single batch. Note stays null, and
  // the DELETE keeps that from clashing with its UNIQUE in the next call.
  const auto store = [&](const char* text) {
    return Show(db_->Execute(
        Format("DELETE Log INSERT INTO Log (At) VALUES ('{}') SELECT At FROM Log", text)));
  };
  // Points mean day first, so 5.3.2012 is 5 March. Fractions of a second are cut off.
  EXPECT_EQ(store("5.3.2012 4:30:07"), "2012-03-05 04:30:07");
  EXPECT_EQ(store("20120229"), "2012-02-29 00:00:00");
  EXPECT_EQ(store("2012-03-05 14:30:07.250"), "2012-03-05 14:30:07");
  // These are refused rather than bent into shape: 2011 had no 29 February, hours end at 23, a
  // year needs four digits, and nothing may follow the date.
  for (const char* text : {"", "now", "29.02.2011", "2012-13-01", "2012-03-05 24:00:00", "00000000",
                           "5.3.12", "2012-03-05x", "2012-0305"})
    EXPECT_EQ(CodeOf([&] { store(text); }), VEXA_DB_STATEMENT_FAILED) << text;

  // The server reads the empty text as 1 January 1900.
  Check({{"SELECT TRY_CAST('' AS datetime), TRY_CAST(' ' AS datetime)", "~,~"}});
  ExpectCode(VEXA_DB_STATEMENT_FAILED,
             {"SELECT CAST('' AS datetime)", "SELECT CAST(' ' AS datetime)",
              "SELECT CONVERT(datetime, '', 104)", "SELECT Id FROM Item WHERE Since > ''"});
}

TEST_F(DialectTest, Batches) {
  // Inserts a row only if there is none yet. The second run finds 'A' when it looks for 'a',
  // inserts nothing, and so has no identity to give: the value of the first batch does not carry
  // over.
  const char* guarded =
      "IF NOT EXISTS(SELECT * FROM Log WITH (UPDLOCK, HOLDLOCK) WHERE Note = 'a') "
      "INSERT INTO Log (Note) VALUES ('A') SELECT SCOPE_IDENTITY()";
  // The numbers run on between the cases. The third deletes row 1 of Log, and its new row still
  // gets LogId 2, so @id + 5 is 7. In the update, 0.13 * 2.01 is 0.2613, stored as 0.26. A
  // variable cuts its value to its type: 'bolt' in a varchar(2) is bo.
  Check({
      {guarded, "1"},
      {guarded, "~"},
      {"BEGIN DELETE Log WHERE (LogId = 1) INSERT INTO Log (Note) VALUES ('b') END "
       "DECLARE @id int SET @id = SCOPE_IDENTITY() "
       "INSERT INTO Part (ItemId, Nr) SELECT @id + 5, Nr FROM Part WHERE ItemId = 1 "
       "SELECT * FROM Part WHERE ItemId > @id",
       "7,A;7,b"},
      {"INSERT INTO Log (Note) SELECT Nr FROM Part WHERE 1 = 0 SELECT SCOPE_IDENTITY()", "~"},
      {"UPDATE Item SET Sold = 'TRUE', Price = Price * 2.01 WHERE Id = 2; IF @@ROWCOUNT = 0 "
       "SELECT 'none'; ELSE SELECT Sold, Price FROM Item WHERE Id = 2",
       "1,0.26"},
      {"DECLARE @n varchar(2), @p int SELECT @n = Name, @p = Price FROM Item WHERE Id = 1 "
       "SELECT @n, @p",
       "bo,2"},
  });
}

TEST_F(DialectTest, ABatchWithItsOwnTransactionIsAllOrNothing) {
  // Replaces the parts of item 1 by n and the given one within a transaction of its own. The CATCH
  // rolls back and then raises the error again, which is how the caller learns of it. The missing
  // blank between the bracket and INSERT belongs to the test.
  const auto copy = [](const char* second) {
    return Format(R"(
        DECLARE @EXEC_TRANS bit if (@@TRANCOUNT = 0) SET @EXEC_TRANS=1
        BEGIN TRY SET NOCOUNT ON
          IF (@EXEC_TRANS=1) BEGIN TRANSACTION TransCopy WITH MARK 'Copy Part'
          DELETE FROM Part WHERE (ItemId = 1)INSERT INTO Part (ItemId, Nr ) VALUES(1, 'n')
          INSERT INTO Part (ItemId, Nr) VALUES (1, '{}')
          IF (@EXEC_TRANS=1) COMMIT TRANSACTION TransCopy
        END TRY BEGIN CATCH
          IF (@EXEC_TRANS=1) ROLLBACK TRANSACTION TransCopy
          DECLARE @Message varchar(500), @Severity int, @State int
          SELECT @Message = ERROR_MESSAGE(), @Severity = ERROR_SEVERITY(), @State = ERROR_STATE()
          RAISERROR(@Message,@Severity,@State)
        END CATCH)",
                  second);
  };
  // N equals n in the primary key, so the second INSERT fails after the DELETE and the first
  // INSERT have been carried out. The old parts A and b must be back afterwards.
  ExpectCode(VEXA_DB_STATEMENT_FAILED, {copy("N")});
  Check({{"SELECT Nr FROM Part", "A;b;C"}});
  db_->Execute(copy("o"));
  Check({{"SELECT Nr FROM Part", "n;o;C"}});
}

TEST_F(DialectTest, FunctionsAndProcedures) {
  // Counts upwards from an item through the following Ids: from 1 it gives 1, 2 and 3 with the
  // depths 0, 1 and 2.
  db_->Execute(R"(CREATE FUNCTION dbo.Upwards(@from int) RETURNS TABLE AS RETURN (
      WITH chain (Id, Depth) AS (
        SELECT Id, 0 FROM Item WHERE Id = @from
        UNION ALL SELECT i.Id, Depth + 1 FROM chain JOIN Item i ON i.Id = chain.Id + 1)
      SELECT Id, Depth FROM chain))");
  db_->Execute(R"(CREATE FUNCTION dbo.Parts(@from int, @like varchar(9)) RETURNS TABLE AS RETURN
      SELECT Nr + '''' AS Nr, Depth FROM dbo.Upwards(@from - 1) JOIN Part ON ItemId = Id
      WHERE Nr LIKE @like)");
  db_->Execute(R"(CREATE PROCEDURE dbo.Note @text varchar(3), @at datetime AS BEGIN
      SET NOCOUNT ON; INSERT INTO Log (Note, At) VALUES (@text + '!', @at); END)");
  // Parts(2, ...) starts Upwards at 1: b belongs to item 1 at depth 0 and C to item 2 at depth 1,
  // while the pattern leaves out A. The procedure's varchar(3) cuts 'abcd' to abc before the
  // exclamation mark is added.
  Check({
      {"SELECT * FROM dbo.Parts(2, '[bc]') AS p ORDER BY Nr", "b',0;C',1"},
      {"SELECT Nr FROM [Parts] (3, '%')", "C'"},
      {"exec dbo.Note 'abcd', '1.1.2001' exec Note 'x', NULL SELECT Note, At FROM Log ORDER BY "
       "Note",
       "abc!,2001-01-01 00:00:00;x!,~"},
  });
  // One argument too few, an unknown procedure, and a body that names a missing column: the last
  // fails when the function is created, not at its first use.
  ExpectCode(VEXA_DB_STATEMENT_FAILED,
             {"SELECT * FROM dbo.Parts(1)", "exec dbo.Missing 1",
              "CREATE FUNCTION f() RETURNS TABLE AS RETURN SELECT Missing FROM Item"});
  // The server takes no expression as an argument of a procedure.
  ExpectCode(VEXA_DB_DIALECT, {"exec dbo.Note 'a' + 'b', NULL", "exec dbo.Note 'a', -(1)"});
}

// The forms of docs/dialect.md's list that the other tests do not use.
TEST_F(DialectTest, TakesTheFormsThatItsListNames) {
  // Only acceptance is checked here, not the rows. The order counts: the last batch uses the
  // function One and the procedure Echo from the two before it, and the table T is dropped in the
  // batch that creates it.
  ExpectCode(
      VEXA_OK,
      {"SELECT TOP (1) p.*, i.Id FROM Part p, Item AS i CROSS JOIN Log WHERE 1 != 2",
       "SELECT dbo.Item.Id FROM dbo.Item WHERE Name NOT LIKE 'a' AND Id NOT BETWEEN 5 AND 6",
       "SELECT ROW_NUMBER() OVER (ORDER BY Id DESC), COUNT(*) OVER (), "
       "MIN(Id) OVER (PARTITION BY Sold) FROM Item",
       "SELECT MIN(DISTINCT Id) FROM Item",
       "SELECT ABS(-1), GETDATE(), LTRIM(' a'), ERROR_MESSAGE(), ERROR_SEVERITY(), "
       "ERROR_STATE(), CAST('a' AS varchar(max)), CAST(1 AS integer), CAST(1 AS decimal(4))",
       "DECLARE @a int = 1, @b int SET XACT_ABORT ON BEGIN TRAN COMMIT "
       "BEGIN TRANSACTION WITH MARK 'm' COMMIT TRAN SELECT @a",
       "SET IDENTITY_INSERT Log ON INSERT Log WITH (HOLDLOCK) (LogId, Note) VALUES (7, 'x') "
       "SET IDENTITY_INSERT dbo.Log OFF UPDATE Log WITH (UPDLOCK) SET Log.Note = 'y' "
       "DELETE FROM Log WITH (UPDLOCK, HOLDLOCK) WHERE LogId = 7",
       "CREATE TABLE T (Id int IDENTITY, N nvarchar(max) NULL CONSTRAINT UN UNIQUE, "
       "CONSTRAINT PK PRIMARY KEY NONCLUSTERED (Id DESC)) "
       "CREATE UNIQUE CLUSTERED INDEX ByN ON T (N) DROP TABLE T",
       "CREATE FUNCTION One RETURNS TABLE AS RETURN SELECT 1 AS a;",
       "CREATE PROCEDURE dbo.Echo (@a int) AS SELECT @a", "EXECUTE Echo -1 SELECT a FROM One()"});
}

TEST_F(DialectTest, RefusesWhatIsNoTSql) {
  // Makes input nested 20000 deep. It must end in a plain refusal, where a parser that calls
  // itself without a limit would run out of stack.
  const auto repeat = [](std::string_view text) {
    std::string repeated;
    for (int i = 0; i < 20000; ++i) repeated += text;
    return repeated;
  };
  ExpectCode(VEXA_DB_DIALECT, {"SELECT * FROM Item LIMIT 1",
                               "SELECT Name || 'x' FROM Item",
                               "SELECT IFNULL(1, 2)",
                               "SELECT * FROM (SELECT 1 AS a)",
                               "SELECT 1 WHERE 1 == 1",
                               "SELECT 1 WHERE 1",
                               "SELECT (1 < 2)",
                               "SELECT * FROM (SELECT Id FROM Item ORDER BY Id) AS i",
                               "SELECT Id AS Key FROM Item",
                               "PRAGMA user_version",
                               "SELECT 'open",
                               "SELECT (1",
                               "SELECT \1",
                               "SELECT @undeclared",
                               "ROLLBACK",
                               "BEGIN TRY DELETE Part END TRY BEGIN CATCH SELECT 1 END CATCH",
                               "SELECT " + repeat("(") + "1" + repeat(")"),
                               "SELECT 1 WHERE " + repeat("NOT ") + "1 = 1",
                               "SELECT " + repeat("- ") + "1",
                               repeat("IF 1 = 1 ") + "SELECT 1"});
  // A word that can stand for a column is looked up before the rest is refused.
  ExpectCode(VEXA_DB_STATEMENT_FAILED, {"SELECT N'a'", "SELECT DATEADD(day, 1, GETDATE())"});
}

TEST_F(DialectTest, FailsWhereTheServerWould) {
  // SQLite alone is more lenient: it gives null for a division by zero, lets WHERE use an alias of
  // the select list, and stores ten characters in a varchar(9). Here these must fail. The divisor
  // Id - 1 is 0 for the first item, and '1234567890' is one character too long for Nr.
  ExpectCode(
      VEXA_DB_STATEMENT_FAILED,
      {"SELECT * FROM Missing", "SELECT Id FROM Item a JOIN Item b ON a.Id = b.Id",
       "SELECT Name, COUNT(*) FROM Item GROUP BY Id", "SELECT DISTINCT Name FROM Item ORDER BY Id",
       "SELECT * FROM (SELECT Id, Id FROM Item) AS i", "SELECT * FROM (SELECT 1) AS i",
       "SELECT Id AS x FROM Item WHERE x = 1", "SELECT 1 / (Id - 1) FROM Item",
       "INSERT INTO Part VALUES (9, '1234567890')", "INSERT INTO Part VALUES (9, NULL)",
       "CREATE INDEX Wrong ON Part (Missing)"});
}

}  // namespace
}  // namespace vexa::embedded
