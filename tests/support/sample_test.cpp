/*
 * Loads the sample data, then works inside its folder until the destructor restores the former
 * one.
 */
#include "support/sample_calls.h"

namespace vexa {

SampleTest::SampleTest() {
  GivenSampleData();
  SetImageInDB(1);
  SetWiringImageInDB(1);
  std::filesystem::create_directory(Path("out"));
  std::filesystem::current_path(Path(""));
}

SampleTest::~SampleTest() { std::filesystem::current_path(former_folder_); }

}  // namespace vexa
