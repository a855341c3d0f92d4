// Any text as a filter list, or as the value of any kind of filter, gives a result.
#include "fuzz/sample_host.h"

using namespace vexa;

namespace {

void RequireLists(const std::string& list, int count) {
  const char* filters = list.c_str();
  Require(Status(GetVtMakesInt1, 1, 1, 1, "", "", 0, filters, count, "en", "DE") == VEXA_OK);
  Require(Status(GetVtRangesInt1, 1, 1, 1, 1, "", "", 0, filters, count, "en", "AT") == VEXA_OK);
  Require(Status(GetCoMakesInt1, 94, "", filters, count, 0, "de", "DE") == VEXA_OK);

  char types[1024];
  int length = sizeof types;
  Require(Status(GetVtTypesInt1, 11, 1, 1, 1, "", 0, filters, count, "en", "DE", +types, &length) ==
          VEXA_OK);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = SampleHost::Input(data, size);
  RequireLists(input, 12);
  // A VIN counts only at its full length, and is followed up only when it names a make.
  RequireLists("VIN\t" + ("XAL" + input + std::string(14, '0')).substr(0, 17), 1);
  for (const std::string key : {"NatVehID", "Build", "Engine", "-9", "3", "4", "5", "7", "14"})
    RequireLists(key + "\t" + input, 1);
  return 0;
}
