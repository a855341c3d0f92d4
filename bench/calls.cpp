/*
 * Defines the calls that the benchmarks time, and connects the library to a folder of databases.
 * Each call computes the ids it needs from the vehicle's number and passes through Receive, which
 * supplies the buffer and throws on a bad status or an empty answer. ConnectTo must have succeeded
 * before any of them runs.
 */
#include "calls.h"

#include <stdexcept>
#include <vector>

#include "VexaLibs.h"
#include "platform/function_ref.h"

namespace vexa::bench {
namespace {

// From the sample data.
constexpr int kBody = 10;
constexpr int kSubGroup = 12;
constexpr int kItem = 110;
constexpr int kKindOfRepair = 7;
constexpr int kManual = 2600;
constexpr int kSchedule = 30;

void Check(int status) {
  if (status != VEXA_OK) throw std::runtime_error(Format("a call gave the status {}", status));
}

// The thread's buffer keeps its size, so that a call is seldom made twice.
void Receive(FunctionRef<int(char*, int*)> call) {
  // Starts at 64 KiB. Each thread has its own, so calls on several threads don't overwrite each
  // other's answers.
  thread_local std::vector<char> buffer(1 << 16);
  int length = static_cast<int>(buffer.size());
  int status = call(buffer.data(), &length);
  if (status == VEXA_BUFFER_TOO_SMALL) {
    // The failed call has left the size it needs in length, so the second one gets a buffer of
    // just that size.
    buffer.resize(length);
    status = call(buffer.data(), &length);
  }
  Check(status);
  // The length counts the closing zero, so 1 means an empty text.
  if (length <= 1) throw std::runtime_error("a call found nothing");
}

// Fits a call with two buffers to Receive. The types go to a local buffer and are dropped; the
// values go to the thread's buffer, and their length decides whether something was found.
void ReceiveTypes(FunctionRef<int(char*, int*, char*, int*)> call) {
  char types[4096];
  int types_length = sizeof types;
  Receive([&](char* values, int* length) { return call(types, &types_length, values, length); });
}

// Ten works of repeat 0 and the same ten of one other repeat, from 1 to 6. Vehicle 1 takes repeats
// 0 and 2, whose serials are 123 and 125, so model work 1 gives the ids 12301 and 12501.
std::vector<int> TwentyWorks(Vehicle vehicle) {
  std::vector<int> ids;
  for (const int repeat : {0, 1 + vehicle.number % (kOrdinaryRepeats - 1)}) {
    for (const int model_id : {1, 2, 5, 6, 9, 10, 17, 18, 22, 25})
      ids.push_back(vehicle.work_id(model_id, repeat));
  }
  return ids;
}

void ListTypes(Vehicle vehicle) {
  ReceiveTypes([&](auto... buffers) {
    return GetVtTypesInt(vehicle.range_id(), 1, 0, 0, "", 0, nullptr, 0, "en", "DE", buffers...);
  });
}

// Down the tree, from the make to the type.
void SearchVin(Vehicle vehicle) {
  // Vehicle 1 has the VIN Y00000014KA012345. The same filter serves all three levels, while the
  // make and range ids come from the vehicle and not from the previous answer.
  const std::string filter = "VIN\t" + vehicle.vin();
  Receive([&](auto... buffer) {
    return GetVtMakesInt1(1, 0, 0, "", "", 0, filter.c_str(), 1, "en", "DE", buffer...);
  });
  Receive([&](auto... buffer) {
    return GetVtRangesInt1(vehicle.make_id(), 1, 0, 0, "", "", 0, filter.c_str(), 1, "en", "DE",
                           buffer...);
  });
  ReceiveTypes([&](auto... buffers) {
    return GetVtTypesInt1(vehicle.range_id(), 1, 0, 0, "", 0, filter.c_str(), 1, "en", "DE",
                          buffers...);
  });
}

void ListWorks(Vehicle vehicle) {
  Receive([&](auto... buffer) {
    return GetLtWorkListInt(vehicle.type_id(), kBody, kSubGroup, "en", "DE", buffer...);
  });
}

void ListTimes(Vehicle vehicle) {
  Receive([&](auto... buffer) {
    return GetLtItemsEx(vehicle.type_id(), kBody, kItem, kKindOfRepair, "en", "DE", buffer...);
  });
}

void CalculateWorks(Vehicle vehicle) {
  const std::vector<int> ids = TwentyWorks(vehicle);
  Receive([&](auto... buffer) {
    return GetInWorkCalc(vehicle.type_id(), kBody, kBody, ids.data(), static_cast<int>(ids.size()),
                         1, "en", "DE", buffer...);
  });
}

void ListParts(Vehicle vehicle) {
  const std::vector<int> ids = TwentyWorks(vehicle);
  Receive([&](auto... buffer) {
    return GetInPartInfoByWorkIds2(vehicle.type_id(), kBody, 0, ids.data(),
                                   static_cast<int>(ids.size()), "en", "DE", 10, buffer...);
  });
}

// The manual's id depends on the range: vehicle 25 is in range 1, so it asks for 2600 + 2 * 10000
// = 22600.
void ShowManual(Vehicle vehicle) {
  Receive([&](auto... buffer) {
    return GetTmManualHtmlExInt(vehicle.type_id(), vehicle.manual_id(kManual), "en", "", "./", "DE",
                                buffer...);
  });
}

void CalculateCosts(Vehicle vehicle) {
  Receive([&](auto... buffer) {
    return Get_COO_SingleCalculation(vehicle.type_id(), kSchedule, kBody, "DE", "en", 120000, 0, 48,
                                     0, 0, 0, 0, 1, 1, 0, 0, "DE", "", 1, "", 0, -1.0F, buffer...,
                                     0);
  });
}

// Ten yearly mileages by ten ages.
void CalculateScenario(Vehicle vehicle) {
  Receive([&](auto... buffer) {
    return Get_COO_ScenarioCalculation(vehicle.type_id(), kSchedule, kBody, "DE", "en", 10000,
                                       100000, 6, 60, 0, 0, 0, 1, 1, 0, 0, "DE", "", 1, buffer...);
  });
}

// Only the last two are marked as calculations, which makes the benchmark run them for fewer
// vehicles. The VIN search counts as one call, though it asks the library three times.
constexpr HostCall kCalls[] = {{"GetVtTypesInt", ListTypes},
                               {"VIN search", SearchVin},
                               {"GetLtWorkListInt", ListWorks},
                               {"GetLtItemsEx", ListTimes},
                               {"GetInWorkCalc", CalculateWorks},
                               {"GetInPartInfoByWorkIds2", ListParts},
                               {"GetTmManualHtmlExInt", ShowManual},
                               {"Get_COO_SingleCalculation", CalculateCosts, true},
                               {"Get_COO_ScenarioCalculation", CalculateScenario, true}};

}  // namespace

std::span<const HostCall> HostCalls() { return kCalls; }

void ConnectTo(const std::string& folder) {
  // The name serves twice: for the folder data, dat gives
  // engine=sqlite;file=data/dat.db;database=dat.
  const auto text = [&](const char* name) {
    return Format("engine=sqlite;file={0}/{1}.db;database={1}", folder, name);
  };
  int connected = 0;
  Check(InitVexaLibs("", "", &connected));
  Check(SetupPPDBConnection(text("ppdb").c_str()));
  Check(SetupCOODBConnection(text("coo").c_str()));
  Check(SetConnectionEx(text("dat").c_str(), text("wiring").c_str()));
}

}  // namespace vexa::bench
