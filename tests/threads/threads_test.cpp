// Reads, writes, setters and a polled calculation, all at once.
#include <atomic>
#include <latch>
#include <thread>

#include "platform/format.h"
#include "support/sample_calls.h"

namespace vexa {
namespace {

class ThreadsTest : public SampleTest {
 protected:
  // Runs each piece of work on a thread of its own, and returns when all have ended.
  static void Together(const std::vector<std::function<void()>>& works) {
    // The latch holds each thread until all have arrived, so the works overlap from the start. It
    // is declared before the threads because they are joined when the vector is destroyed, and
    // must not outlive it.
    std::latch start(std::ssize(works));
    std::vector<std::jthread> threads;
    for (const auto& work : works) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        work();
      });
    }
  }

  static std::string Answers(const ExportCall& call) {
    Arguments arguments;
    // Room for 65536 bytes lets one call answer without asking for the length first.
    arguments.capacities = {1 << 16};
    EXPECT_EQ(call(arguments), VEXA_OK) << call.name;
    return arguments.Answers();
  }
};

TEST_F(ThreadsTest, EveryReadAnswersAsItDoesAlone) {
  // The lookahead drops names that contain CalcState or Calculation or end in Calc.
  // Get_COO_CalcState1, for one, is left to poll.
  const std::vector<ExportCall> reads = SampleCalls("(?!.*(CalcState|Calculation|Calc$))Get.*");
  const ExportCall calculation = SampleCalls("Get_COO_SingleCalculation").at(0);
  std::vector<std::string> alone;
  for (const ExportCall& call : reads) alone.push_back(Answers(call));
  std::string cost;
  // The expected cost has to come from a new thread, as the later ones do, or the token in the
  // answer would differ.
  OnNewThread([&] { cost = Answers(calculation); });

  // This must equal the number of read_from works below: the other works loop until it reaches
  // zero.
  std::atomic<int> readers = 4;
  const auto read_from = [&](size_t quarter) {
    return [&, quarter] {
      for (size_t step = 0; step < reads.size(); ++step) {
        // Each reader covers the whole list from a different place. With 40 reads, quarter 1
        // starts at 10 and wraps from 39 to 0.
        const size_t i = (step + quarter * reads.size() / 4) % reads.size();
        EXPECT_EQ(Answers(reads[i]), alone[i]) << reads[i].name;
      }
      --readers;
    };
  };
  const auto meanwhile = [&](const std::function<void(int)>& step) {
    // The step is copied because the function passed in may be a temporary that is gone before the
    // thread runs.
    return [&readers, step] {
      for (int round = 0; readers > 0; ++round) {
        step(round);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    };
  };

  // No other work uses these names, so exactly one row must appear after the write and none after
  // the deletion.
  const auto write = [](int round) {
    const std::string company = Format("company {}", round);
    EXPECT_GT(Number(Set_COO_Company, company.c_str(), 1, 0, 1, 1, 1, 1, 1, 1, 1, 1), 0);
    EXPECT_EQ(Rows(Get_COO_Company, company.c_str()).size(), 1U);
    EXPECT_EQ(Del_COO_Company(company.c_str()), VEXA_OK);
    EXPECT_THAT(Rows(Get_COO_Company, company.c_str()), IsEmpty());
  };
  // None of these changes a result.
  const auto set = [](int round) {
    SetEnableLtCaching(round % 2);
    SetFieldSeparator("\t");
    SetRowSeparator("\n");
    SetCssFormat("");
    SetImagePathForMd("");
    SetDefaultLanguage("en");
    SetAdvancedLTOutput(0);
  };
  const auto calculate = [&](int) { OnNewThread([&] { EXPECT_EQ(Answers(calculation), cost); }); };
  const auto poll = [](int) {
    int state[5] = {};
    EXPECT_EQ(Get_COO_CalcState1("run-1", state, state + 1, state + 2, state + 3, state + 4),
              VEXA_OK);
    EXPECT_LE(state[1], state[0]) << "the position is beyond its maximum";
  };

  Together({read_from(0), read_from(1), read_from(2), read_from(3), meanwhile(write),
            meanwhile(set), meanwhile(calculate), meanwhile(poll)});
}

TEST_F(ThreadsTest, AConnectUnderRunningReadsGivesThemAResultOrAStatus) {
  const std::string countries = Text(GetCountries, "en");
  std::atomic<bool> done = false;
  const auto read = [&] {
    while (!done) {
      Status(GetLtItems, 1001, 10, 100, 7, "en", "DE");
      const Reply reply =
          Receive([](char* buffer, int* length) { return GetCountries("en", buffer, length); });
      EXPECT_THAT(reply.status, testing::AnyOf(VEXA_OK, VEXA_NOT_CONNECTED, VEXA_DB_UNAVAILABLE));
      // A read that meets the reconnect must give the whole text or none, never a part of it.
      EXPECT_EQ(reply.text, reply.status == VEXA_OK ? countries : "");
      std::this_thread::yield();
    }
  };
  SetEnableLtCaching(1);
  Together({read, read, read, [&] {
              for (int round = 0; round < 20; ++round) {
                Connect();
                EXPECT_EQ(Text(GetCountries, "en"), countries);
              }
              // Ends the three readers; without it Together would never return.
              done = true;
            }});
}

}  // namespace
}  // namespace vexa
