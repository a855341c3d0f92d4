/*
 * Saves calculations, their chosen parts, tyres, works and flat rates, the users' history and the
 * state of running calculations, and reads each of them back. The exported Set, Upd, Res and Del
 * functions change the store, and the matching Get functions return rows that the tests compare as
 * text. Progress writes to the same state row as the exported functions, which is how a caller can
 * follow a calculation. Where the stored outcome is not enough, the tests look at the statements
 * that were sent or make one fail.
 */
#include <array>

#include "coo/store/progress.h"
#include "platform/format.h"
#include "support/fixture.h"

namespace vexa {
namespace {

using StoreCalculationsTest = HostTest;

// Nothing compares a new calculation with the stored ones, so a second save gets the next id.
// Reading needs the right user as well: user 8 does not find calculation 2.
TEST_F(StoreCalculationsTest, EqualCalculationsGetIdsOfTheirOwn) {
  Given("[TB_TreeCountry] CountryID | Country \n 3 | GB");
  EXPECT_EQ(Number(Set_COO_Calculation, 7, 1001, 30, 10, "GB", "car", "first"), 1);
  EXPECT_EQ(Number(Set_COO_Calculation, 7, 1001, 30, 10, "GB", "car", "second"), 2);
  EXPECT_THAT(Rows(Get_COO_Calculation, 7, 2), ElementsAre("2|7|1001|30|10|GB|car|second"));
  EXPECT_THAT(Rows(Get_COO_Calculation, 8, 2), IsEmpty());
}

TEST_F(StoreCalculationsTest, SavingAPartDeselectsTheOthersOfItsItem) {
  // The same item and part under calculation 2 must come through all the later saves and the
  // deletion unchanged.
  Set_COO_Calc_PartPrices(2, 10, 100, 1, 5);
  Set_COO_Calc_PartPrices(1, 10, 100, 1, 1);
  // Same calculation, item and part, so the price of 1 is replaced and no second row appears.
  Set_COO_Calc_PartPrices(1, 10, 100, 1, 2.5F);
  // Selecting part 101 clears the mark of part 100, but keeps its row and price.
  Set_COO_Calc_PartPrices(1, 10, 101, 1, 3);
  Set_COO_Calc_PartPrices(1, 11, 100, 0, 4);
  EXPECT_THAT(Rows(Get_COO_Calc_PartPrices, 1),
              ElementsAre("10|100|0|2.50", "10|101|1|3.00", "11|100|0|4.00"));
  // Deletes by item, whatever the part, so both rows of item 10 go.
  EXPECT_EQ(Del_COO_Calc_PartPrices(1, 10), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Calc_PartPrices, 1), ElementsAre("11|100|0|4.00"));
  EXPECT_THAT(Rows(Get_COO_Calc_PartPrices, 2), ElementsAre("10|100|1|5.00"));
}

TEST_F(StoreCalculationsTest, SavingATyreActsOnItsSeasonAndOnSeasonZero) {
  Given(Source::kCoo, R"(
    [TB_COO_Calc_TyrePrices CalcID=1 Selected=1] TyreID | SeasonID | ItemMpID
    10 | 0 | 50
    10 | 1 | 50
    11 | 0 | 50
    12 | 1 | 50
    13 | 2 | 51)");
  // The save replaces tyre 10's row of season 0 with one of season 2 and leaves its row of season
  // 1. As the new row is not selected, tyre 11 keeps its mark.
  Set_COO_Calc_TyrePrices(1, 10, 2, 50, 0, 80);
  EXPECT_THAT(Rows(Get_COO_Calc_TyrePrices, 1),
              ElementsAre("10|1|50|0.00|1", "11|0|50|0.00|1", "12|1|50|0.00|1", "13|2|51|0.00|1",
                          "10|2|50|80.00|0"));
  // Now the row is selected, which clears tyre 11 in season 0. Tyre 12 belongs to season 1 and
  // tyre 13 to item 51, so both stay selected.
  Set_COO_Calc_TyrePrices(1, 10, 2, 50, 1, 90);
  Del_COO_Calc_TyrePrices(1, 10, 1);
  // Has no effect: a deletion needs the exact season and does not reach season 0 as a save does.
  Del_COO_Calc_TyrePrices(1, 11, 2);
  EXPECT_THAT(Rows(Get_COO_Calc_TyrePrices, 1),
              ElementsAre("11|0|50|0.00|0", "12|1|50|0.00|1", "13|2|51|0.00|1", "10|2|50|90.00|1"));
}

TEST_F(StoreCalculationsTest, SavingAWorkMarksItsAlternativesAsDeleted) {
  Set_COO_Calc_Intervall(1, -34, 100, 4, 0, 0, 0, 0, 0, 0, 0, 0);
  Set_COO_Calc_Intervall(1, 17, 100, 7, 0, 0, 0, 0, 0, 0, 0, 0);
  Set_COO_Calc_Intervall(1, 18, 100, 7, 0, 0, 0, 0, 0, 0, 0, 1);
  // Replaces the row of work 18 saved just before, including its deleted mark. Work 17 shares item
  // 100 and the 7 and ends up marked; work -34 has a 4 there and stays as it was.
  Set_COO_Calc_Intervall(1, 18, 100, 7, 1, 2, 3, 4, 5, 6, 0.75F, 0);
  EXPECT_THAT(Rows(Get_COO_Calc_Intervall, 1),
              UnorderedElementsAre("-34|100|4|0|0|0|0|0|0|0.00|0", "17|100|7|0|0|0|0|0|0|0.00|1",
                                   "18|100|7|1|2|3|4|5|6|0.75|0"));
  EXPECT_EQ(Del_COO_Calc_Intervall(1, 17), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Calc_Intervall, 1),
              UnorderedElementsAre(StartsWith("-34"), StartsWith("18")));
}

TEST_F(StoreCalculationsTest, FlatRateIsReplacedAndRoundedHalfUp) {
  Set_COO_Calc_ServiceFlat(1, 99, 0, 0, 0, 0, 0, 0, 0);
  // A float holds 12.125 exactly, so this is a true tie: rounding half to even would give 12.12.
  // The flat rate of 99 is gone, as a calculation has just one.
  EXPECT_EQ(Set_COO_Calc_ServiceFlat(1, 12.125F, 7, 1, 2, 3, 4, 5, 6), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Calc_ServiceFlat, 1), ElementsAre("1|2|3|4|5|6|12.13|7"));
  EXPECT_EQ(Del_COO_Calc_ServiceFlat(1), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_Calc_ServiceFlat, 1), IsEmpty());
}

TEST_F(StoreCalculationsTest, HistoryKeepsTheFirstEntryOfAName) {
  EXPECT_EQ(Number(Has_COO_History, 7), 0);
  EXPECT_EQ(Number(Set_COO_History, 7, "Van", "2012-03-05T14:30:07", "first"), 1);
  // The name is taken for this user, so the answer is -1 and the first entry stays. The next saves
  // get ids 2 and 3, so the refused one used none up, and user 8 may have the same name.
  EXPECT_EQ(Number(Set_COO_History, 7, "Van", "2013-01-01", "second"), -1);
  EXPECT_EQ(Number(Set_COO_History, 8, "Van", "2013-01-01", "third"), 2);
  EXPECT_EQ(Number(Set_COO_History, 7, "Car", "04.11.2020 08:00:09", "fourth"), 3);
  EXPECT_EQ(Number(Has_COO_History, 7), 1);
  EXPECT_THAT(Rows(Get_COO_HistoryForUser, 7),
              ElementsAre("1|Van|05.03.2012 14:30:07", "3|Car|04.11.2020 08:00:09"));
  EXPECT_THAT(Rows(Get_COO_UserDataByHistory, 2), ElementsAre("0||0||8|"));

  EXPECT_EQ(Del_COO_History(2), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_UserDataByHistory, 2), IsEmpty());
  EXPECT_EQ(Number(Has_COO_History, 7), 1);
}

TEST_F(StoreCalculationsTest, LongHistoryNameIsCutBetweenCharacters) {
  // These 199 characters are what both names below are cut to; the last two take more than one
  // byte each in UTF-8. The cut is made before the name is looked up, so the second counts as a
  // duplicate.
  const std::string kept = std::string(197, 'a') + "äö";
  EXPECT_EQ(Number(Set_COO_History, 7, (kept + "ü and more").c_str(), "2020-01-02", ""), 1);
  EXPECT_EQ(Number(Set_COO_History, 7, (kept + "other").c_str(), "2020-01-02", ""), -1);
  EXPECT_THAT(Rows(Get_COO_HistoryForUser, 7), ElementsAre("1|" + kept + "|02.01.2020 00:00:00"));
}

// The server reads a date in its login's language, except in the form that the library sends.
TEST_F(StoreCalculationsTest, SaveDateMeansTheSameUnderEveryLanguage) {
  // Days and months may have one digit in the form with dots, missing times become zero, fractions
  // of a second are dropped and an empty date becomes 1 January 1900.
  const struct {
    const char* given;
    const char* sent;
  } cases[] = {
      {"05.03.2012 14:30:07", "20120305 14:30:07"},   {"13.3.2012 9:05", "20120313 09:05:00"},
      {"2012-03-05T14:30:07", "20120305 14:30:07"},   {"2012-03-05 14:30", "20120305 14:30:00"},
      {" 29.02.2012 ", "20120229 00:00:00"},          {"20120305", "20120305 00:00:00"},
      {"2012-03-05 14:30:07.5", "20120305 14:30:07"}, {"", "19000101 00:00:00"},
  };
  std::vector<std::string> listed;
  for (const auto& [given, sent] : cases) {
    SCOPED_TRACE(given);
    TakeStatements();
    // The date text doubles as the name, which keeps the names distinct; a repeated one would
    // store nothing.
    const int id = Number(Set_COO_History, 7, given, given, "");
    EXPECT_THAT(TakeStatements(), Contains(HasSubstr(Format("'{}'", sent))));
    // Turns the sent form into the listed one by position: "20120305 14:30:07" becomes "05.03.2012
    // 14:30:07".
    const std::string_view date(sent);
    listed.push_back(Format("{}|{}|{}.{}.{} {}", id, given, date.substr(6, 2), date.substr(4, 2),
                            date.substr(0, 4), date.substr(9)));
  }
  EXPECT_EQ(Rows(Get_COO_HistoryForUser, 7), listed);
}

TEST_F(StoreCalculationsTest, SaveDateThatIsNoDateStoresNothing) {
  TakeStatements();
  // Besides days and months that do not exist, these are a date with text after it, a day before
  // 1753, where the server's datetime begins, hour 24, single digits in the form with the year
  // first and a mixture of two forms.
  for (const char* date : {"yesterday", "30.02.2020", "2020-13-01", "2020-01-01'); --",
                           "31.12.1752", "2012-03-05 24:00:00", "2012-3-5", "201203-05"}) {
    // Starts at 5 so that the -1 can be seen to have been written by the failing call.
    int id = 5;
    EXPECT_EQ(Set_COO_History(7, "Van", date, "data", &id), VEXA_BAD_ARGUMENT) << date;
    EXPECT_EQ(id, -1);
  }
  EXPECT_THAT(TakeStatements(), Each(Not(HasSubstr("INSERT"))));
  EXPECT_EQ(Number(Has_COO_History, 7), 0);
}

// A name that the user has already stores nothing whatever the date, so its date is never read.
TEST_F(StoreCalculationsTest, SaveDateOfANameThatExistsIsNotRead) {
  EXPECT_EQ(Number(Set_COO_History, 7, "Van", "2012-03-05", "first"), 1);
  for (const char* date : {"yesterday", "2012-03-06"}) {
    int id = 5;
    // The status is VEXA_OK even for "yesterday"; the id of -1 alone tells that nothing was
    // stored.
    EXPECT_EQ(Set_COO_History(7, "Van", date, "second", &id), VEXA_OK) << date;
    EXPECT_EQ(id, -1);
  }
  EXPECT_THAT(Rows(Get_COO_HistoryForUser, 7), ElementsAre("1|Van|05.03.2012 00:00:00"));
}

// The name is looked up before the date is read, so a store that cannot be used comes first.
TEST_F(StoreCalculationsTest, SaveDateIsNotReadWithoutAUsableStore) {
  const auto save = [] {
    int id = 5;
    const int status = Set_COO_History(7, "Van", "yesterday", "data", &id);
    EXPECT_EQ(id, -1);
    return status;
  };
  Unload();
  // Starts the library again with no connection to the cost-of-ownership database. "yesterday"
  // would give VEXA_BAD_ARGUMENT if it were read, so the other status proves the order.
  Number(InitVexaLibs, "", "");
  Connect();
  EXPECT_EQ(save(), VEXA_DB_UNAVAILABLE);
  // Now there is a connection, but to a database in which the lookup of the name fails.
  SetupCOODBConnection(ConnectionText(Source::kWiring).c_str());
  Connect();
  EXPECT_EQ(save(), VEXA_DB_STATEMENT_FAILED);
}

TEST_F(StoreCalculationsTest, StoredTextsSetTheLengthOnlyWhenTheyDoNotFit) {
  Number(Set_COO_History, 7, "Van", "2020-01-02", "0123456789");
  Set_COO_CalcState("run");
  char buffer[16] = "untouched";
  int length = sizeof buffer;
  // An entry that does not exist is no error here and leaves the buffer alone, whereas a missing
  // result has a status of its own, whether or not the state exists.
  EXPECT_EQ(Get_COO_History(2, buffer, &length), VEXA_OK);
  EXPECT_EQ(Get_COO_CalcState_Result("run", buffer, &length), VEXA_NO_STORED_RESULT);
  EXPECT_EQ(Get_COO_CalcState_Result("other", buffer, &length), VEXA_NO_STORED_RESULT);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(Get_COO_History(1, nullptr, &length), VEXA_FAILED);
  EXPECT_EQ(Get_COO_History(1, buffer, &length), VEXA_OK);
  EXPECT_STREQ(buffer, "0123456789");
  EXPECT_EQ(length, sizeof buffer);

  Set_COO_CalcState_Result("run", "abcdefghij");
  // The text has 10 characters and needs 11 places with its terminator, so 10 is just too small.
  // Negative capacities are treated alike.
  for (const int capacity : {-1, 0, 10}) {
    length = capacity;
    EXPECT_EQ(Get_COO_CalcState_Result("run", buffer, &length), VEXA_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 11);
  }
  // The length is still the 11 reported by the last failure, so asking again with it fits exactly.
  EXPECT_EQ(Get_COO_CalcState_Result("run", buffer, &length), VEXA_OK);
  EXPECT_STREQ(buffer, "abcdefghij");
}

// Maximum position, position, type, has result, failed.
std::array<int, 5> Poll(const char* id) {
  // An unknown id gives VEXA_OK and writes nothing, so the -1 values remain. The maximum comes
  // first here, while Get_COO_CalcState lists the position first.
  std::array<int, 5> n = {-1, -1, -1, -1, -1};
  EXPECT_EQ(Get_COO_CalcState1(id, n.data(), &n[1], &n[2], &n[3], &n[4]), VEXA_OK);
  return n;
}

TEST_F(StoreCalculationsTest, StateGoesThroughItsLife) {
  EXPECT_THAT(Poll("run"), ElementsAre(-1, -1, -1, -1, -1));
  Set_COO_CalcState("other");
  EXPECT_EQ(Set_COO_CalcState("run"), VEXA_OK);
  // An id can be created once; the second attempt fails in the database.
  EXPECT_EQ(Set_COO_CalcState("run"), VEXA_DB_STATEMENT_FAILED);

  Upd_COO_CalcState("run", 4);
  Progress("run").Start(55);
  Progress("run").MoveTo(9);
  Upd_COO_ErrorCalcState("run", "it's broken");
  // A result that begins with a blank does not count as one: the mark stays 0 until "total" is
  // stored.
  Set_COO_CalcState_Result("run", " begins with a blank");
  EXPECT_THAT(Poll("run"), ElementsAre(55, 9, 4, 0, 1));
  EXPECT_THAT(Rows(Get_COO_CalcState, "run"), ElementsAre("9|55|4|0|1|it's broken"));

  // Clears the failure mark but keeps the message, the position and the type.
  Res_COO_CalcState("run");
  Set_COO_CalcState_Result("run", "total");
  EXPECT_THAT(Rows(Get_COO_CalcState, "run"), ElementsAre("9|55|4|1|0|it's broken"));

  EXPECT_EQ(DeL_COO_CalcState("run"), VEXA_OK);
  EXPECT_THAT(Rows(Get_COO_CalcState, "run"), IsEmpty());
  EXPECT_THAT(Rows(Get_COO_CalcState, "other"), ElementsAre("0|0|0|0|0|"));
}

TEST_F(StoreCalculationsTest, OnlyThePollThroughPointersSeesEveryStep) {
  Set_COO_CalcState("run");
  // Text returns the held answer for a repeated request, and Progress does not discard it. Poll
  // reads the row itself and sees position 3 at once.
  const std::string held = Text(Get_COO_CalcState, "run");
  Progress("run").MoveTo(3);
  EXPECT_EQ(Poll("run")[1], 3);
  EXPECT_EQ(Text(Get_COO_CalcState, "run"), held);
  // Any result will do; the call in between makes the next request read the row again.
  Number(Has_COO_History, 1);
  EXPECT_THAT(Text(Get_COO_CalcState, "run"), StartsWith("3\t"));
}

TEST_F(StoreCalculationsTest, RecordingAFailureCutsTheSignatureAndNeverFails) {
  Set_COO_CalcState("run");
  // The text is cut to 254 characters instead of making the statement fail.
  Progress("run").RecordFailure(std::string(300, 'x'));
  // The next statement fails, which is the one that would store "lost". RecordFailure must swallow
  // that, and the earlier text stays in the row.
  FailStatementAfter(0);
  Progress("run").RecordFailure("lost");
  EXPECT_THAT(Rows(Get_COO_CalcState, "run"), ElementsAre("0|0|0|0|1|" + std::string(254, 'x')));
}

}  // namespace
}  // namespace vexa
