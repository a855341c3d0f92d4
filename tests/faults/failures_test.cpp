// Fails a call's first statement or allocation, then its second, and so on until it gets through.
#include <map>

#include "core/state.h"
#include "faults/allocations.h"
#include "platform/files.h"
#include "support/sample_calls.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;

using Files = std::map<std::string, std::string>;

class FailureTest : public SampleCallTest {
 protected:
  FailureTest() {
    Arguments arguments;
    OnNewThread([&] { EXPECT_EQ(call_(arguments), VEXA_OK); });
    answers_ = arguments.Answers();
    files_ = TakeFiles();
  }

  // `arm` sets the fault and `disarm` tells whether it struck. Gives false once it no longer does.
  bool Try(const std::function<void()>& arm, const std::function<bool()>& disarm) {
    // Any other result ends the held one.
    Text(GetCssStyle, "");
    TakeStatements();
    Arguments arguments;
    arguments.capacities = {1 << 16};
    arguments.before_call = arm;
    int status = 0;
    bool struck = false;
    OnNewThread([&] {
      status = call_(arguments);
      struck = disarm();
    });

    if (status == VEXA_OK) {
      EXPECT_EQ(arguments.Answers(), answers_);
      EXPECT_EQ(TakeFiles(), files_);
      return struck;
    }
    EXPECT_TRUE(struck);
    EXPECT_THAT(status, AnyOf(VEXA_FAILED, VEXA_INTERNAL_ERROR, VEXA_COO_FAILED,
                              VEXA_DB_STATEMENT_FAILED, VEXA_DB_UNAVAILABLE));
    EXPECT_THAT(TakeFiles(), testing::IsSubsetOf(files_)) << "a file is not whole";

    Arguments next;
    next.capacities = arguments.capacities;
    OnNewThread([&] { EXPECT_EQ(call_(next), VEXA_OK); });
    EXPECT_EQ(next.Answers(), answers_);
    EXPECT_EQ(TakeFiles(), files_);
    return true;
  }

 private:
  static Files TakeFiles() {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator("out")) {
      if (entry.is_regular_file()) files[entry.path()] = *ReadWholeFile(entry.path().string());
    }
    for (const auto& file : files) fs::remove(file.first);
    return files;
  }

  std::string answers_;
  Files files_;
};

using FailingStatements = FailureTest;

TEST_P(FailingStatements, GiveAStatusAndLeaveNothingBehind) {
  for (int count = 0; !HasFailure(); ++count) {
    SCOPED_TRACE(count);
    const auto struck = [&] {
      FailStatementAfter(-1);
      return std::ssize(TakeStatements()) > count;
    };
    if (!Try([&] { FailStatementAfter(count); }, struck)) break;
  }
}

// GetTmWiringData reports a failure by an empty text, and the module flags have a second statement.
INSTANTIATE_TEST_SUITE_P(
    , FailingStatements,
    testing::ValuesIn(SampleCalls("(?!GetTmWiringData|GetVtModuleData)(Get|Has|Check).*")),
    testing::PrintToStringParamName());

using FailingAllocations = FailureTest;

// Each of the first 100, then ever fewer of them.
TEST_P(FailingAllocations, GiveAStatusAndLeaveNothingBehind) {
  for (int count = 0; !HasFailure(); count += 1 + count / 100) {
    SCOPED_TRACE(count);
    if (!Try([&] { FailAllocationAfter(count); }, StopFailingAllocations)) break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    , FailingAllocations,
    testing::ValuesIn(SampleCalls("GetLtItemsEx|GetInWorkCalc|GetAdHtmlInt|GetTmManualHtmlInt|"
                                  "Get_COO_SingleCalculation")),
    testing::PrintToStringParamName());

using FailingConnect = SampleTest;

TEST_F(FailingConnect, LeavesTheLibraryNotConnected) {
  const std::string dat = ConnectionText(Source::kDat);
  for (int count = 0; !HasFailure(); count += 1 + count / 20) {
    FailAllocationAfter(count);
    const int status = SetConnection(dat.c_str());
    if (!StopFailingAllocations()) break;
    EXPECT_EQ(Status(GetLanguages), status == VEXA_OK ? VEXA_OK : VEXA_NOT_CONNECTED) << count;
    Connect();
  }
}

}  // namespace
}  // namespace vexa
