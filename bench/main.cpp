// Prints the tables of docs/performance.md.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <future>
#include <iostream>
#include <vector>

#include "baseline.h"
#include "calls.h"

namespace vexa::bench {
namespace {

// The databases given on the command line must hold at least these many types, because vehicles
// are picked by number up to them.
constexpr int kSmallTypes = 1000;
constexpr int kLargeTypes = 10000;
constexpr int kRounds = 5;
constexpr int kThreads = 4;
constexpr int kMemoryCalls = 20000;

struct Folders {
  std::string small, large;
};

// Ordinary vehicles from all over the databases. Successive ones are never of one range.
Vehicle NthVehicle(int n, int types) {
  constexpr int64_t kPrime = 7919;
  // Gives 1 to types - 1, so the heavy vehicle 0 is never picked. With 1000 types, n = 1 gives 1 +
  // 7919 % 999 = 927. The product is computed in 64 bits, as it would overflow an int from n =
  // 271180 on.
  return {1 + static_cast<int>(n * kPrime % (types - 1))};
}

int VehicleCount(const HostCall& call) { return call.calculates ? 10 : 100; }

void RunForVehicles(const HostCall& call, int types) {
  for (int n = 0; n < VehicleCount(call); ++n) call.run(NthVehicle(n, types));
}

// Processor time is little affected by what else the machine does.
double Microseconds(FunctionRef<void()> work) {
  const std::clock_t start = std::clock();
  work();
  return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A call about another vehicle ends the held result.
double MicrosecondsAlone(const HostCall& call, Vehicle vehicle) {
  call.run({kLargeTypes - 1});
  return Microseconds([&] { call.run(vehicle); });
}

// The best times of several rounds, in each of which all of them are taken.
struct Times {
  // Infinity lets the first measured time replace it. The first three are averages over many
  // vehicles, the other two times of a single call.
  double small = INFINITY, large = INFINITY, direct = INFINITY;
  double ordinary = INFINITY, heavy = INFINITY;
};

void Keep(double& best, double time) { best = std::min(best, time); }

Times Measure(const HostCall& call, const Folders& folders, Baseline& baseline) {
  // Runs the work once untimed to fill the caches, then again for the time, and divides by the
  // number of vehicles.
  const auto warm_time = [&](FunctionRef<void()> work) {
    work();
    return Microseconds(work) / VehicleCount(call);
  };
  Times best;
  for (int round = 0; round < kRounds; ++round) {
    ConnectTo(folders.small);
    Keep(best.small, warm_time([&] { RunForVehicles(call, kSmallTypes); }));
    ConnectTo(folders.large);
    Keep(best.large, warm_time([&] { RunForVehicles(call, kLargeTypes); }));
    Keep(best.direct, warm_time([&] { baseline.Run(); }));
    // Must follow the connection to the large databases, since MicrosecondsAlone first asks about
    // their last vehicle.
    for (int again = 0; again < 2; ++again) {
      Keep(best.ordinary, MicrosecondsAlone(call, {1}));
      Keep(best.heavy, MicrosecondsAlone(call, {0}));
    }
  }
  return best;
}

// Uses elapsed time, because processor time would add up over the threads.
double CallsPerSecond(const HostCall& call, int threads) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::atomic<int> calls = 0;
  std::vector<std::future<void>> workers(threads);
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The shared counter gives each call its own n, so the threads ask about different vehicles.
      while (Clock::now() - start < std::chrono::milliseconds(200))
        call.run(NthVehicle(calls++, kLargeTypes));
    });
  }
  // Waits for each worker and throws again here what its call threw.
  for (auto& worker : workers) worker.get();
  // Calls begun before the 200 ms were over still finish, so the rate uses the time that really
  // passed.
  return calls / std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs on the databases that Measure connected last, the large ones. With four threads, a gain of
// 4 means that they don't hold each other up at all.
double ThreadGain(const HostCall& call) {
  double one = 0;
  double several = 0;
  for (int round = 0; round < kRounds; ++round) {
    several = std::max(several, CallsPerSecond(call, kThreads));
    one = std::max(one, CallsPerSecond(call, 1));
  }
  return several / one;
}

void PrintRow(const HostCall& call, const Folders& folders) {
  // The baseline records the same vehicles that Measure times, so that large and direct cover the
  // same statements.
  Baseline baseline(folders.large, [&] { RunForVehicles(call, kLargeTypes); });
  const Times times = Measure(call, folders, baseline);
  std::cout << Format("| {:27} | {:10} | {:6.0f} | {:6.2f} | {:11.2f} | {:6.1f} | {:7.1f} |",
                      call.name, baseline.statements() / VehicleCount(call), times.large,
                      times.large / times.direct, times.large / times.small,
                      times.heavy / times.ordinary, ThreadGain(call))
            << std::endl;
}

double ResidentMebibytes() {
  double total_pages = 0;
  double resident_pages = 0;
  // The first two numbers of statm are the total and the resident size, both in pages. With pages
  // of 4096 bytes, 256 of them make 1 MiB.
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The calls take turns, but a calculation only one in ten of its own.
void PrintMemory(const Folders& folders) {
  ConnectTo(folders.large);
  std::cout << "Resident MiB, every 4,000 calls:";
  for (int turn = 0, calls = 0; calls < kMemoryCalls; ++turn) {
    for (const HostCall& call : HostCalls()) {
      // Skipped calculations aren't counted, so a figure still stands for 4000 calls made. 20000
      // calls print five figures.
      if (call.calculates && turn % 10 != 0) continue;
      call.run(NthVehicle(turn, kLargeTypes));
      if (++calls % 4000 == 0) std::cout << Format(" {:.1f}", ResidentMebibytes()) << std::flush;
    }
  }
  std::cout << "\n\n";
}

// Memory comes first, while the process holds nothing but the library.
void PrintTables(const Folders& folders, std::string_view only) {
  if (only.empty()) PrintMemory(folders);
  std::cout
      << "| Call                        | Statements |     µs | Direct | 1,000 types |  Heavy "
         "| Threads |\n|---|--:|--:|--:|--:|--:|--:|\n";
  for (const HostCall& call : HostCalls()) {
    // An empty text is found in every name, so without the third argument all calls get a row.
    if (call.name.find(only) != std::string_view::npos) PrintRow(call, folders);
  }
}

}  // namespace
}  // namespace vexa::bench

int main(int argc, char** argv) try {
  if (argc != 3 && argc != 4)
    throw std::runtime_error("usage: vexa-bench <1,000 types> <10,000 types> [part of a name]");
  // The smaller databases come first; swapped folders would let the calls ask for vehicles that
  // the smaller ones lack.
  vexa::bench::PrintTables({argv[1], argv[2]}, argc == 4 ? argv[3] : "");
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
