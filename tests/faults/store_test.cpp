// A batch of the store is there wholly or not at all, whatever cuts it short.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "core/state.h"
#include "faults/allocations.h"
#include "support/sample_calls.h"

namespace vexa {
namespace {

class InterruptedStore : public SampleTest {
 protected:
  static int Copy(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "copy %d", number);
    return Copy_COO_Package(1, name, 1);
  }

  // Expects as many rows of each kind for every copy as the package has, and no others.
  int CountWholeCopies() const {
    const int copies = Count("TB_COO_Package"_sql) - packages_;
    const std::vector<int> rows = SettingRows({});
    // A package row without all its settings breaks this sum: with 4 rows at first and 3 of
    // package 1, two whole copies give 4 + 2 * 3 = 10.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], rows_[i] + copies * copied_[i]);
    return copies;
  }

 private:
  static int Count(const Sql& rows) {
    return g_VexaData.GetIntValue("SELECT COUNT(*) FROM"_sql + rows, Source::kCoo);
  }

  static std::vector<int> SettingRows(const Sql& condition) {
    std::vector<int> counts;
    for (const Sql& table :
         {"TB_COO_Pa_FuelPrice"_sql, "TB_COO_Pa_Intervall"_sql, "TB_COO_Pa_MakeSetting"_sql,
          "TB_COO_Pa_Setting"_sql, "TB_COO_Pa_TyreSetting"_sql})
      counts.push_back(Count(table + condition));
    return counts;
  }

  // These are read while the fixture is built, so before a test copies anything.
  const int packages_ = Count("TB_COO_Package"_sql);
  const std::vector<int> rows_ = SettingRows({});
  const std::vector<int> copied_ = SettingRows("WHERE PackageID = 1"_sql);
};

TEST_F(InterruptedStore, ByAFailedStatementOrAllocation) {
  FailStatementAfter(0);
  EXPECT_EQ(Copy(0), VEXA_DB_STATEMENT_FAILED);
  EXPECT_EQ(CountWholeCopies(), 0);

  for (int count = 0, copies = 0; !HasFailure(); count += 1 + count / 100) {
    SCOPED_TRACE(count);
    ASSERT_EQ(Copy(copies++), VEXA_OK);
    FailAllocationAfter(count);
    const int status = Copy(copies);
    // Stopped before the counting, whose own allocations could otherwise be hit.
    const bool struck = StopFailingAllocations();
    // A call may succeed although an allocation failed, and then its copy must be there.
    if (status == VEXA_OK) ++copies;
    EXPECT_EQ(CountWholeCopies(), copies) << "status " << status;
    if (!struck) break;
  }
}

TEST_F(InterruptedStore, ByAKillAtARandomMoment) {
  std::minstd_rand random(std::random_device{}());
  for (int round = 0, copies = 0; round < 20; ++round) {
    int acknowledgements[2];
    ASSERT_EQ(pipe(acknowledgements), 0);
    // No open database may cross a fork.
    g_VexaData.Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Connect();
      while (Copy(copies++) == VEXA_OK && write(acknowledgements[1], "+", 1) == 1) continue;
      // _exit keeps the child from going on with the parent's tests or running its exit handlers.
      _exit(1);
    }
    // If the parent kept this end open, its last read loop would wait forever instead of meeting
    // the end of the pipe.
    close(acknowledgements[1]);
    char sign = 0;
    // Waits for a first stored copy, so that the kill falls after it.
    ASSERT_EQ(read(acknowledgements[0], &sign, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
    kill(child, SIGKILL);
    int end = 0;
    waitpid(child, &end, 0);
    EXPECT_TRUE(WIFSIGNALED(end));
    // The sign already read counts as 1, and unread ones outlive the child: 5 copies from before
    // and 7 more signs make 13, so 13 or 14 must be stored.
    int acknowledged = copies + 1;
    while (read(acknowledgements[0], &sign, 1) == 1) ++acknowledged;
    close(acknowledgements[0]);

    Connect();
    copies = CountWholeCopies();
    // The last one may have been stored without being acknowledged.
    EXPECT_THAT(copies - acknowledged, testing::AnyOf(0, 1));
  }
}

}  // namespace
}  // namespace vexa
