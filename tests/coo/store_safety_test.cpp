// Nothing that users write is lost: not to odd texts, to failures half-way or to other writers.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <latch>
#include <set>
#include <thread>

#include "dataaccess/embedded/sqlite.h"
#include "platform/format.h"
#include "support/fixture.h"

namespace vexa {
namespace {

constexpr int kThreads = 6;

// Runs work on all threads at once and returns when the last one is done. The latch holds every
// thread until all have arrived, so that the calls really overlap. The threads are joined when the
// vector is destroyed; it is declared after the latch and so goes first, which keeps the latch
// alive for as long as a thread may use it.
void OnThreads(const std::function<void(int)>& work) {
  std::latch start(kThreads);
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (int i = 0; i < kThreads; ++i) {
    // i is captured by value because the loop changes it while the threads are starting.
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      work(i);
    });
  }
}

// Reads an entry in two steps: a call without a buffer reports the size, then a second one fills
// it. The size includes the terminating null, so "abc" gives 4 and a string of 3, whose own
// terminator takes the last byte. The id must be that of a stored entry, as the length is used
// without a check.
std::string History(int id) {
  int length = 0;
  EXPECT_EQ(Get_COO_History(id, nullptr, &length), VEXA_BUFFER_TOO_SMALL);
  std::string data(length - 1, '?');
  EXPECT_EQ(Get_COO_History(id, data.data(), &length), VEXA_OK);
  return data;
}

class StoreSafetyTest : public HostTest {
 protected:
  // Opens a connection apart from the one the store uses, so the tests can look at the file and
  // change it behind the store's back.
  embedded::Database OpenFile() const { return {Path("db/coo.db"), embedded::Access::kWrite}; }

  // Every value of every table.
  std::string Dump() const {
    // Only tables are read, so a trigger added by a test does not change the dump. Two dumps can
    // then be compared while the trigger is still in place.
    const embedded::Database file = OpenFile();
    std::string dump;
    embedded::Statement tables(file, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.NextRow()) {
      embedded::Statement rows(file, Format("SELECT * FROM {}", tables.Bytes(0)));
      while (rows.NextRow()) {
        for (int i = 0; i < sqlite3_column_count(rows.handle()); ++i)
          Append(dump, "{}|", rows.Bytes(i));
      }
    }
    return dump;
  }
};

TEST_F(StoreSafetyTest, TextsComeBackUnchanged) {
  for (const char* text :
       {"O'Brien ''&'' \"Sons\"", "tab\tline\nreturn\r\\\n", "C:\\\r\nD:\\\\\n\\", "Müller 車 🚗",
        "M\xFCller", "x'); DELETE FROM TB_COO_Company; --", "{} {name} %s ? @id [x] /* GO",
        " padded ", ""}) {
    SCOPED_TRACE(text);
    // The tabs on both sides make the search match a whole field and not a part of a longer one.
    const std::string field = Format("\t{}\t", text);
    const std::string two_fields = Format("\t{0}\t{0}\t", text);
    const int company = Number(Set_COO_Company, text, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const int group = Number(Set_COO_Group, company, text, 0, 0, 0, 0, 0, 0);
    const int user = Number(Set_COO_Users, group, company, text, text, text, text);
    const int package = Number(Set_COO_Package, company, text, text);
    const int calc = Number(Set_COO_Calculation, user, 0, 0, 0, text, text, text);
    const int entry = Number(Set_COO_History, user, text, "2020-01-02", text);
    Set_COO_Pa_Intervall(package, 0, 0, 0, 0, 0, 0, text, 0, 0, text, 0, 0);
    Set_COO_CalcState(text);
    Upd_COO_ErrorCalcState(text, text);

    EXPECT_THAT(Text(Get_COO_Group, company), HasSubstr(field));
    // Name and language stand side by side. The two country fields after them are not compared,
    // since the text is no known country code.
    EXPECT_THAT(Text(Get_COO_Users, group), HasSubstr(two_fields));
    EXPECT_THAT(Text(Get_COO_User, text, text), EndsWith(two_fields + "\n"));
    EXPECT_THAT(Text(Get_COO_Package, company), HasSubstr(field));
    // Between the two texts of a service stand its price and one more number, both stored as 0.
    EXPECT_THAT(Text(Get_COO_Pa_Intervall, package), HasSubstr(field + "0.00\t0.00" + field));
    EXPECT_THAT(Text(Get_COO_Calculation, user, calc), EndsWith(two_fields + "\n"));
    EXPECT_THAT(Text(Get_COO_HistoryForUser, user), HasSubstr(field));
    EXPECT_THAT(Text(Get_COO_CalcState, text), EndsWith(field + "\n"));
    EXPECT_EQ(History(entry), text);
  }
}

TEST_F(StoreSafetyTest, MegabytesOfDataComeBackUnchanged) {
  // Each line carries its own offset, so a piece that is lost, doubled or moved changes the data.
  std::string data;
  while (data.size() < 5'000'000) Append(data, "{}\t'ü'\n", data.size());
  // Comparing inside EXPECT_TRUE keeps a failure from printing five megabytes twice.
  EXPECT_TRUE(History(Number(Set_COO_History, 1, "big", "2020-01-02", data.c_str())) == data);

  Set_COO_CalcState("run");
  EXPECT_EQ(Set_COO_CalcState_Result("run", data.c_str()), VEXA_OK);
  std::string result(data.size(), '?');
  // The length passed in counts the terminating null, so this is the exact size needed, with no
  // byte to spare.
  int length = static_cast<int>(data.size()) + 1;
  EXPECT_EQ(Get_COO_CalcState_Result("run", result.data(), &length), VEXA_OK);
  EXPECT_TRUE(result == data);
}

TEST_F(StoreSafetyTest, ThousandsOfLinesEndingInABackslashComeBackUnchanged) {
  // A line has at most 11 bytes, 6 and up to 5 digits, which makes more than 9000 lines. Each has
  // a backslash right before its line break.
  std::string data;
  while (data.size() < 100'000) Append(data, "C:\\{}\\\r\n", data.size());
  EXPECT_TRUE(History(Number(Set_COO_History, 1, "paths", "2020-01-02", data.c_str())) == data);
}

TEST_F(StoreSafetyTest, WhatCannotBeStoredIsRefusedWhole) {
  // This rate is already there when NAN is offered for the same country. Replacing must not drop
  // the old row before the new value is refused.
  Set_COO_Currency(1, "DE", 2);
  const std::string before = Dump();
  // A refused call must also leave the caller's variable alone, so it still holds 5 at the end.
  int id = 5;
  EXPECT_EQ(Set_COO_Company(std::string(901, 'x').c_str(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &id),
            VEXA_DB_STATEMENT_FAILED);
  EXPECT_EQ(Set_COO_Package(1, nullptr, "DE", &id), VEXA_FAILED);
  EXPECT_EQ(Set_COO_Package(1, "Basic", "DE", nullptr), VEXA_FAILED);
  EXPECT_EQ(Set_COO_Currency(1, "DE", NAN), VEXA_FAILED);
  EXPECT_EQ(id, 5);
  EXPECT_EQ(Dump(), before);
}

TEST_F(StoreSafetyTest, BatchThatFailsAtItsLastStepLeavesEverythingAsItWas) {
  GivenSampleData();
  // Each case names the last statement that its write runs. The trigger lets the earlier
  // statements through and stops that one, so only undoing the whole batch gives the same dump.
  // The lambdas capture nothing, as they must turn into plain function pointers, and use ids from
  // the sample data.
  const struct {
    const char* last_step;
    int (*write)();
  } cases[] = {
      {"INSERT ON TB_COO_Co_Currency", [] { return Set_COO_Currency(1, "GB", 2); }},
      {"INSERT ON TB_COO_Co_LT_Items", [] { return Set_COO_LT_Items(1, 1, 0, 0, 0, 0, 0, 1, 0); }},
      {"DELETE ON TB_COO_Co_LT_Items", [] { return Del_COO_LT_Items1(1, 1, 0, 0, 0); }},
      {"DELETE ON TB_COO_User", [] { return Del_COO_Users(1); }},
      {"DELETE ON TB_COO_Package", [] { return Del_COO_Package(1); }},
      {"INSERT ON TB_COO_Pa_TyreSetting", [] { return Copy_COO_Package(1, "Copy", 1); }},
      {"INSERT ON TB_COO_Pa_Setting", [] { return Set_COO_Pa_Setting(1, 0, 0, 0, 0, 0, 0, 0); }},
      {"INSERT ON TB_COO_Pa_FuelPrice", [] { return Set_COO_Pa_FuelPrice(1, 100, 0, 0, 1); }},
      {"INSERT ON TB_COO_Pa_MakeSetting", [] { return Set_COO_Pa_MakeSetting(1, 0, 0, 1, 1, 1); }},
      {"INSERT ON TB_COO_Pa_TyreSetting",
       [] { return Set_COO_Pa_TyreSetting(1, 0, 0, 0, 0, 0, 0, 0); }},
      {"INSERT ON TB_COO_Calc_PartPrices", [] { return Set_COO_Calc_PartPrices(1, 9, 101, 1, 1); }},
      {"INSERT ON TB_COO_Calc_TyrePrices",
       [] { return Set_COO_Calc_TyrePrices(1, 2501, 1, 3124, 1, 1); }},
      {"INSERT ON TB_COO_Calc_Intervall",
       [] { return Set_COO_Calc_Intervall(1, 17, 140, 7, 0, 0, 0, 0, 0, 0, 1, 0); }},
      {"INSERT ON TB_COO_Calc_ServiceFlat",
       [] { return Set_COO_Calc_ServiceFlat(2, 1, 0, 0, 0, 0, 0, 0, 0); }}};
  // A delete trigger fires only for a row that is there, so the case for Del_COO_LT_Items1 needs
  // this one.
  Set_COO_LT_Items(1, 1, 0, 0, 0, 0, 0, 1, 0);
  const std::string before = Dump();
  for (const auto& [last_step, write] : cases) {
    SCOPED_TRACE(last_step);
    // RAISE(FAIL) stops the statement but does not roll back what came before it. Putting the data
    // back is therefore left to the store.
    OpenFile().Run(
        Format("CREATE TRIGGER Fault BEFORE {} BEGIN SELECT RAISE(FAIL, 'fault'); END", last_step)
            .c_str());
    EXPECT_EQ(write(), VEXA_DB_STATEMENT_FAILED);
    EXPECT_EQ(Dump(), before);
    // The next case creates a trigger of the same name, which would fail if this one were still
    // there.
    OpenFile().Run("DROP TRIGGER Fault");
  }
}

TEST_F(StoreSafetyTest, OneNameFromManyThreadsMakesOneRow) {
  std::atomic<int> stored_entries = 0;
  OnThreads([&](int thread) {
    // Whichever thread comes first adds the row; the others must get the same id, 1.
    EXPECT_EQ(Number(Set_COO_Company, "Fleet", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Number(Set_COO_Group, 1, "Sales", 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Number(Set_COO_Users, 1, 1, "ann", "en", "DE", "DE"), 1);
    const std::string data = std::to_string(thread);
    const int entry = Number(Set_COO_History, 1, "Van", "2020-01-02", data.c_str());
    // An entry with the same user, name and date is not stored twice: the threads that come later
    // get -1. The one that succeeds must read back its own number and not that of another thread.
    if (entry == -1) return;
    ++stored_entries;
    EXPECT_EQ(History(entry), data);
  });
  EXPECT_EQ(stored_entries, 1);
  for (const auto list : {Get_COO_Group, Get_COO_Users, Get_COO_HistoryForUser})
    EXPECT_EQ(Rows(list, 1).size(), 1);
}

TEST_F(StoreSafetyTest, ThreadsOfTwoProcessesAllWriteAndGetTheirOwnRows) {
  SetConnection(nullptr);  // an open database file must not cross a fork
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // From here on parent and child run the same code, each with a connection of its own.
  Connect();
  constexpr int kRounds = 3;
  OnThreads([&](int thread) {
    for (int round = 0; round < kRounds; ++round) {
      // child is 0 in the child and the process id in the parent, so no two marks are alike across
      // processes, threads and rounds.
      const std::string mark = Format("{}.{}.{}", child, thread, round);
      const int calc = Number(Set_COO_Calculation, 1, 0, 0, 0, "DE", "car", mark.c_str());
      EXPECT_THAT(Rows(Get_COO_Calculation, 1, calc), ElementsAre(EndsWith("|" + mark)));
      const int package = Number(Set_COO_Package, 1, "Basic", "DE");
      EXPECT_EQ(Set_COO_Pa_Intervall(package, 0, 0, 0, 0, 0, 0, mark.c_str(), 0, 0, "", 0, 0), 0);
      EXPECT_EQ(Copy_COO_Package(package, "Basic", 0), VEXA_OK);
    }
  });
  // The child must not go on to the checks below or to other tests. _exit ends it at once and
  // passes its failures on in the exit code.
  if (child == 0) _exit(HasFailure() ? 1 : 0);
  // Starting at -1 makes the check below fail if waitpid does not fill in a status.
  int child_status = -1;
  waitpid(child, &child_status, 0);
  EXPECT_EQ(child_status, 0);

  // Each package and each copy holds one service, and each mark belongs to one such pair.
  std::multiset<std::string> marks;
  for (const std::string& package : Rows(Get_COO_Package, 1)) {
    // stoi stops at the first |, so it reads just the id at the start of the row.
    const std::vector<std::string> services = Rows(Get_COO_Pa_Intervall, std::stoi(package));
    ASSERT_EQ(services.size(), 1);
    // Cuts off the service id, which differs between a package and its copy; the rest of the row
    // is equal for both.
    marks.insert(services[0].substr(services[0].find('|')));
  }
  // Two processes, an original and a copy, 6 threads and 3 rounds make 72 services, which are 36
  // marks found twice each.
  EXPECT_EQ(marks.size(), 2 * 2 * kThreads * kRounds);
  for (const std::string& mark : marks) EXPECT_EQ(marks.count(mark), 2);
}

}  // namespace
}  // namespace vexa
