// What holds for every export.
#include <regex>
#include <set>

#include "platform/files.h"
#include "support/sample_calls.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::AnyOfArray;

constexpr const char* kStandAlone = "(En|De)crypt.*|.*To(Unicode|Utf8|Ansi)";
constexpr const char* kWithoutStart = "InitVexaLibs|GetInPartAmount|Del_COO_Calculation";
// The lookahead leaves out Set_COO_Company and SetDefaultLanguage, so both must report a missing
// connection, while SetCssFormat may answer without one.
constexpr const char* kWithoutConnection = "Set(?!_|DefaultLanguage).*|GetCssStyle";
constexpr const char* kReachesDatabaseUnchecked = "GetVexaText.*";
constexpr const char* kWithUnneededPointers =
    "InitVexaLibs|(En|De)crypt.*|GetDiagnostics.*|GetVtTypeDetailsInt1|GetLt(.*Groups|WorkList)Ex."
    "*";

// Multisets count repeats, so a name declared once but listed twice in the sample calls fails, as
// does the reverse.
TEST(SweepTest, HasEveryExportOfTheHeaders) {
  std::multiset<std::string> declared;
  const std::regex declaration(R"(VEXA_CALL\s+(\w+)\()");
  for (const auto& header : fs::directory_iterator(VEXA_SOURCE_DIR "/include/VexaLibs")) {
    const std::string text = ReadWholeFile(header.path().string()).value();
    declared.insert(std::sregex_token_iterator(text.begin(), text.end(), declaration, 1), {});
  }
  std::multiset<std::string> called;
  for (const ExportCall& call : SampleCalls()) called.insert(call.name);
  EXPECT_THAT(called, testing::ContainerEq(declared));
}

class EveryExport : public SampleCallTest {
 protected:
  int Run(Arguments arguments = {}) const { return call_(arguments); }
};

// The later patterns override the earlier choice, so their order matters. Set_COO_Company keeps
// both defaults, SetCssFormat changes only the second status to VEXA_OK, and a GetVexaText name
// ends with VEXA_DB_UNAVAILABLE for both.
TEST_P(EveryExport, ChecksTheLibrarysState) {
  int unstarted = VEXA_NOT_INITIALISED;
  int unconnected = Matches(call_, kWithoutConnection) ? VEXA_OK : VEXA_NOT_CONNECTED;
  if (Matches(call_, kStandAlone) || Matches(call_, kWithoutStart))
    unstarted = unconnected = VEXA_OK;
  if (Matches(call_, kReachesDatabaseUnchecked)) unstarted = unconnected = VEXA_DB_UNAVAILABLE;

  // The fixture has already started and connected the library, so it must be unloaded first.
  // InitVexaLibs then starts it without a connection, which is the second state to check.
  Unload();
  EXPECT_EQ(Run(), unstarted);
  Number(InitVexaLibs, "", "");
  EXPECT_EQ(Run(), unconnected);
}

// A capacity of 0 makes an export with buffers report the lengths it needs, and a second call with
// exactly these must succeed. The length includes the closing null: a text of five characters
// needs 6, with the null at index 5.
TEST_P(EveryExport, AsksForRoomAndThenAnswers) {
  Arguments probe;
  probe.capacities = {0};
  const int status = call_(probe);
  if (probe.buffers.empty()) {
    EXPECT_EQ(status, VEXA_OK);
    if (probe.numbers.size() + probe.decimals.size() > 0 && call_.name != "GetInPartAmount") {
      EXPECT_NE(probe.Answers(), "");
    }
  } else {
    ASSERT_EQ(status, VEXA_BUFFER_TOO_SMALL);
    Arguments exact;
    exact.capacities.assign(probe.lengths.begin(), probe.lengths.end());
    ASSERT_EQ(call_(exact), VEXA_OK);
    EXPECT_EQ(exact.lengths, probe.lengths);
    EXPECT_NE(exact.Answers(), "");
    for (const std::string& text : exact.buffers) EXPECT_EQ(text.find('\0'), text.size() - 1);
  }
  for (const Input& input : call_.inputs) {
    if (const Out* out = std::get_if<Out>(&input)) {
      EXPECT_TRUE(fs::exists(out->path)) << out->path;
    }
  }
}

TEST_P(EveryExport, SurvivesANullInEachPointer) {
  // The number of pointers is known only after a call, so count starts at 1 to allow the first
  // one. With three pointers the loop runs for 0, 1 and 2; with none it ends after one pass.
  for (int pointer = 0, count = 1; pointer < count; ++pointer) {
    Arguments arguments;
    arguments.null_pointer = pointer;
    const int status = call_(arguments);
    count = arguments.pointer_count;
    if (count == 0 || (status == VEXA_OK && Matches(call_, kWithUnneededPointers))) continue;
    EXPECT_THAT(status, AnyOf(VEXA_FAILED, VEXA_INTERNAL_ERROR, VEXA_COO_FAILED, VEXA_BAD_ARGUMENT))
        << "pointer " << pointer;
  }
}

TEST_P(EveryExport, TakesHostileTextsAsData) {
  std::vector<int> allowed = {VEXA_OK,
                              VEXA_FILE_ERROR,
                              VEXA_MANUAL_TEXT_MISSING,
                              VEXA_LANGUAGE_NOT_SUPPORTED,
                              VEXA_BAD_ARGUMENT,
                              VEXA_LANGUAGE_TOO_LONG,
                              VEXA_BUFFER_TOO_SMALL,
                              VEXA_IMAGE_NOT_FOUND,
                              VEXA_NO_STORED_RESULT,
                              VEXA_PART_MISSING,
                              VEXA_UNKNOWN_POSITION};
  if (Matches(call_, "SetConnection.*")) allowed.push_back(VEXA_NOT_CONNECTED);
  // The store refuses a key that is too long or taken, and a date that is none.
  if (Matches(call_, "(Set|Upd|Copy)_COO_.*|.*Compact_Calc"))
    allowed.push_back(VEXA_DB_STATEMENT_FAILED);

  // In turn these try quotes with a statement, format directives, a parent folder, bytes that are
  // not valid UTF-8, and great length.
  const std::string hostile[] = {"'\"; DROP TABLE TB_COO_Company --", "%s%n{0}[_", "../escaped",
                                 "\xC3\xFF\x80", std::string(100'000, '\'')};
  // A path may lead one folder up, and no further.
  fs::create_directories("up/here/out");
  // From here "../escaped" leads to up/escaped, which is still inside the test's folder.
  fs::current_path("up/here");
  for (int text = 0, count = 1; text < count; ++text) {
    for (const std::string& replacement : hostile) {
      Arguments arguments;
      arguments.replaced_text = text;
      arguments.replacement = replacement;
      EXPECT_THAT(call_(arguments), AnyOfArray(allowed))
          << "text " << text << ": " << replacement.substr(0, 40);
      count = arguments.text_count;
    }
  }
  // A replaced text in a SetConnection call may have cost the connection, so it is made anew
  // before checking that companies can still be read.
  Connect();
  EXPECT_EQ(Status(Get_COO_Company, ""), VEXA_OK);
}

// The test names come from PrintTo, so a call's name must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, EveryExport, testing::ValuesIn(SampleCalls()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vexa
