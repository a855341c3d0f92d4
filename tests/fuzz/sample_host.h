#pragma once

#include <cstdint>
#include <cstdlib>

#include "support/fixture.h"

namespace vexa {

// A library that is connected to the sample data for as long as a fuzzer runs.
class SampleHost : HostTest {
 public:
  // The fuzzer's input as a text.
  static std::string Input(const uint8_t* data, size_t size) {
    static const SampleHost host;
    TakeStatements();
    return {reinterpret_cast<const char*>(data), size};
  }

 private:
  SampleHost() { GivenSampleData(); }
  void TestBody() override {}
};

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace vexa
