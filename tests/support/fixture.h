// The fixture of the tests that call the library as a host does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "VexaLibs.h"
#include "dataaccess/vexa_data.h"
#include "platform/function_ref.h"

namespace vexa {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

struct Reply {
  int status;
  std::string text;
};

// Calls with a buffer, and once more when that was too small.
Reply Receive(FunctionRef<int(char*, int*)> call);

// A result's rows with "|" between the fields. Expects a separator behind every field and row.
std::vector<std::string> RowsOf(std::string_view text);

// These call an export whose last arguments are a buffer and its length.
template <typename Export, typename... Args>
int Status(Export call, const Args&... args) {
  return Receive([&](char* buffer, int* length) { return call(args..., buffer, length); }).status;
}

template <typename Export, typename... Args>
std::string Text(Export call, const Args&... args) {
  Reply reply = Receive([&](char* buffer, int* length) { return call(args..., buffer, length); });
  EXPECT_EQ(reply.status, VEXA_OK);
  return std::move(reply.text);
}

template <typename Export, typename... Args>
std::vector<std::string> Rows(Export call, const Args&... args) {
  return RowsOf(Text(call, args...));
}

// Calls an export that answers through a last argument int*.
template <typename Export, typename... Args>
int Number(Export call, const Args&... args) {
  int number = -12345;
  EXPECT_EQ(call(args..., &number), VEXA_OK);
  return number;
}

// Each test starts with a library that is connected to four empty databases of its own.
class HostTest : public ::testing::Test {
 protected:
  HostTest();
  ~HostTest() override;

  // Adds rows in the form of the sample data and connects again, which empties the caches.
  void Given(std::string_view rows) { Given(Source::kDat, rows); }
  void Given(Source source, std::string_view rows);

  // Replaces the databases with copies of the sample.
  void GivenSampleData();

  void Connect();
  // Connects as a host that never set up a parts-price database.
  void ConnectWithoutPrices();
  // Puts the library back to where it is after loading.
  static void Unload();

  std::string ConnectionText(Source source) const;

  // Files in a folder of the test's own.
  std::string Path(std::string_view name) const;
  std::string ReadFile(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;

  // The statements sent since the last connect or the last call of this.
  static std::vector<std::string> TakeStatements();

  // Lets that many statements pass and fails the next one, once; none when the count is negative.
  static void FailStatementAfter(int count);

 private:
  void CopyDatabases(const std::filesystem::path& from);
  std::filesystem::path DatabaseFile(Source source) const;

  std::filesystem::path folder_;
};

}  // namespace vexa
