#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <thread>
#include <vector>

#include "support/fixture.h"
#include "support/sample_call_list.h"

namespace vexa {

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
