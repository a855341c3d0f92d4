#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <thread>
#include <vector>

#include "support/export_call.h"
#include "support/fixture.h"

namespace vexa {

// One call of each export, with inputs that find rows in the sample data.
const std::vector<ExportCall>& SampleCalls();

// Those whose names match a regular expression.
std::vector<ExportCall> SampleCalls(const char* pattern);
bool Matches(const ExportCall& call, const char* pattern);

// A single calculation's token comes from a sequence that starts afresh on each thread.
inline void OnNewThread(const std::function<void()>& work) { std::thread(work).join(); }

// Where those calls can run: connected to the sample data, in a current folder that holds the
// databases under db/ and the empty folder out/.
class SampleTest : public HostTest {
 protected:
  SampleTest();
  ~SampleTest() override;

 private:
  const std::filesystem::path former_folder_ = std::filesystem::current_path();
};

// For tests that run once for each call.
class SampleCallTest : public SampleTest, public testing::WithParamInterface<ExportCall> {
 protected:
  const ExportCall& call_ = GetParam();
};

inline void PrintTo(const ExportCall& call, std::ostream* out) { *out << call.name; }

}  // namespace vexa
