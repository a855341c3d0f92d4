// Any text as a work-calculation data set or a list of items gives a result or names a bad
// position.
#include "fuzz/sample_host.h"

using namespace vexa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = SampleHost::Input(data, size);
  const char* rows = input.c_str();
  const int count = static_cast<int>(size % 5);
  const int full = static_cast<int>(size % 2);
  const int status = Status(GetInWorkCalcByDataset, 1001, 0, 0, rows, count, full, "en", "DE");
  Require(status == VEXA_OK || status == VEXA_UNKNOWN_POSITION);
  Require(Status(GetInMissinWorkPosByDataset, 1001, 0, 0, rows, count, full, "en", "DE") ==
          VEXA_OK);
  for (const auto list : {Get_Ctrl_LtItems5, Get_Ctrl_LtExclusive5, Get_Ctrl_LtExclQuals5})
    Require(Status(list, 1001, 10, rows, 12, "en", "DE") == VEXA_OK);
  return 0;
}
