/*
 * Checks file access on a real temporary folder, and the rules for paths on plain strings. Each
 * test of the fixture gets a folder of its own, which is removed with everything in it at the end.
 * Several tests finish by listing the folder, because a write must not leave a temporary file
 * behind, whether it succeeds or fails. The path tests touch no files.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace vexa {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  // mkdtemp replaces the six X in place and creates the folder, so the member must already hold
  // the pattern. The slash lets the tests append names directly.
  Files() { folder_ = mkdtemp(folder_.data()) + "/"s; }
  ~Files() override { std::filesystem::remove_all(folder_); }

  // The order of a directory listing is unspecified, so a test that expects more than one name
  // must not rely on it.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    return names;
  }

  std::string folder_ = testing::TempDir() + "vexa-files-XXXXXX";
};

TEST_F(Files, KeepsEveryByteUnderEitherSeparator) {
  // Bytes that a file opened in text mode could change or take for its end. The s suffix keeps the
  // leading zero byte, at which a plain literal would end.
  const std::string bytes = "\0\r\n\x1A"s + std::string(20000, '\xFF');
  ASSERT_TRUE(MakeFolder(folder_ + "images\\"));
  // A folder that exists already counts as success.
  EXPECT_TRUE(MakeFolder(folder_ + "images"));
  ASSERT_TRUE(WriteWholeFile(folder_ + "images\\a.png", bytes));
  EXPECT_TRUE(FileExists(folder_ + "images\\a.png"));
  EXPECT_EQ(ReadWholeFile(folder_ + "images/a.png"), bytes);

  // Writing nothing over a longer file must empty it, and reading it gives an empty string, not
  // nullopt.
  ASSERT_TRUE(WriteWholeFile(folder_ + "images/a.png", ""));
  EXPECT_EQ(ReadWholeFile(folder_ + "images\\a.png"), "");
}

TEST_F(Files, TellsFilesFromOtherThings) {
  EXPECT_FALSE(FileExists(folder_));
  EXPECT_EQ(ReadWholeFile(folder_), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder_ + "missing"), std::nullopt);
  EXPECT_FALSE(WriteWholeFile(folder_ + "missing/page", "x"));
  EXPECT_FALSE(MakeFolder(folder_ + "missing/images"));

  // A pipe exists but is no regular file. Simply opening it for writing would wait for a reader
  // and hang the test.
  ASSERT_EQ(mkfifo((folder_ + "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(WriteWholeFile(folder_ + "pipe", "x"));
  EXPECT_FALSE(MakeFolder(folder_ + "pipe"));
  EXPECT_THAT(Names(), ElementsAre("pipe"));
}

TEST_F(Files, AWriteThatBreaksOffLeavesTheFormerFileAndNothingElse) {
  ASSERT_TRUE(WriteWholeFile(folder_ + "page", "former"));
  // Runs in the child process of EXPECT_EXIT, so the limit and the ignored signal do not reach
  // other tests. Without ignoring SIGXFSZ, the write past 100 bytes would kill the child instead
  // of returning an error.
  const auto write_on_a_full_disk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The exit code carries the result: false is 0, so the expected code says that the write
    // reported its failure.
    _exit(WriteWholeFile(folder_ + "page", std::string(200, 'x')));
  };
  EXPECT_EXIT(write_on_a_full_disk(), testing::ExitedWithCode(false), "");
  EXPECT_EQ(ReadWholeFile(folder_ + "page"), "former");
  EXPECT_THAT(Names(), ElementsAre("page"));
}

TEST_F(Files, ThreadsThatWriteOnePathSeeOnlyWholeFiles) {
  constexpr size_t kSize = 50000;
  std::vector<std::jthread> writers;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    // The letter is captured by value, since the loop variable is gone before the thread ends.
    writers.emplace_back([&, letter] {
      for (int round = 0; round < 25; ++round) {
        ASSERT_TRUE(WriteWholeFile(folder_ + "page", std::string(kSize, letter)));
        const std::string read = ReadWholeFile(folder_ + "page").value_or("");
        // Another thread may have written last, so the text is compared with its own first letter.
        // A missing file reads as empty and fails, because read[0] is then a zero character and
        // the lengths differ.
        ASSERT_TRUE(read == std::string(kSize, read[0]));
      }
    });
  }
  // Destroying the threads joins them, so the folder is listed after the last write.
  writers.clear();
  EXPECT_THAT(Names(), ElementsAre("page"));
}

TEST(Paths, FolderEndsAtTheLastSeparatorOfEitherKind) {
  EXPECT_EQ(FolderOf("a/b\\page.htm"), "a/b\\");
  EXPECT_EQ(FolderOf("a\\b/page.htm"), "a\\b/");
  EXPECT_EQ(FolderOf("page.htm"), "");
}

TEST(Paths, ANameMayNotLeaveItsFolder) {
  // Dots are harmless inside a name; what counts is a whole step that leads upwards. A step of two
  // dots and a blank is refused like the plain one, and so are absolute paths and drive letters.
  for (const char* name : {"a.png", "a..b.png", "..a", "sub\\a.png", "./a.png"})
    EXPECT_TRUE(StaysInsideFolder(name)) << name;
  for (const char* name : {"..", "../a", "sub\\..\\..\\a", ".. \\a", "/etc/a", "\\a", "C:a"})
    EXPECT_FALSE(StaysInsideFolder(name)) << name;
  // A system call would stop at the zero byte and see just the two dots.
  EXPECT_FALSE(StaysInsideFolder("..\0.png"s));
}

TEST(Paths, DeviceNamesAreRefusedOnWindowsAlone) {
  // The name before the first dot or colon decides, in any case and without trailing blanks. The
  // superscripts ¹, ² and ³ count as digits, ⁴ does not.
  for (const char* step :
       {"CON", "nul", "Aux.png", "prn.tar.gz", "COM1", "com9 .txt", "LPT1", "lpt9.", "CONIN$",
        "conout$.htm", "nul:", "Con:.txt", "prn ", "aux. .", "COM¹", "lpt³.png", "Com² .txt"})
    EXPECT_TRUE(IsDeviceNameOnWindows(step)) << step;
  for (const char* step :
       {"cons", "com0", "com10", "lpt", "a.con", "xnul", "conin", "", " nul", "com⁴", "lpt¹¹"})
    EXPECT_FALSE(IsDeviceNameOnWindows(step)) << step;

#ifdef _WIN32
  const bool on_windows = true;
#else
  const bool on_windows = false;
#endif
  // A device name counts in any step of the path, not just the last. Elsewhere than on Windows the
  // same names are ordinary files.
  for (const char* path : {"nul", "out/Con.png", "Lpt1\\a.png"}) {
    EXPECT_EQ(NamesDevice(path), on_windows) << path;
    EXPECT_EQ(StaysInsideFolder(path), !on_windows) << path;
  }
}

}  // namespace
}  // namespace vexa
