/*
 * Covers three file-related parts of the C interface: images fetched into files or a caller's
 * buffer, CSS class lookups and HTML pages written to disk. The fixture stores one image name
 * twice, as binary bytes in one source and as SVG text in the wiring source, so the content shows
 * which source answered. Writing image files depends on a switch for each source, while streams
 * need no switch.
 */
#include "core/html_page.h"
#include "support/fixture.h"

namespace vexa {
namespace {

class ImagesTest : public HostTest {
 protected:
  ImagesTest() {
    Given("[TB_Image] ImageName | ImageData\n Pad.png | 0x410042");
    Given(Source::kWiring, "[TB_WiringSVG] SVGName | SVGData\n Pad.png | svg");
  }

  // The explicit length keeps the zero byte in the middle. Without it the string would end after A
  // and no longer match the three bytes 0x410042.
  const std::string bytes_{"A\0B", 3};
};

TEST_F(ImagesTest, AFileIsWrittenOnceAndOnlyWhenSwitchedOn) {
  const std::string path = Path("pad.png");
  EXPECT_EQ(GetImage("Pad.png", path.c_str()), VEXA_OK);
  EXPECT_FALSE(std::filesystem::exists(path));

  SetImageInDB(1);
  // The wiring switch is still off, so this call reports success without writing. Had it written,
  // pad.png would hold the SVG text and the check on bytes_ below would fail.
  EXPECT_EQ(GetImage1("Pad.png", path.c_str(), "Wiring"), VEXA_OK);
  EXPECT_EQ(GetImage1("Pad.png", path.c_str(), "dat"), VEXA_OK);
  EXPECT_EQ(GetImage("pad.png", path.c_str()), VEXA_IMAGE_NOT_FOUND);
  EXPECT_EQ(GetImage("Pad.png", Path("no/folder.png").c_str()), VEXA_FILE_ERROR);
  EXPECT_EQ(GetImage("Pad.png", Path("db\\..\\pad.png").c_str()), VEXA_OK);
  EXPECT_EQ(ReadFile("pad.png"), bytes_);

  SetWiringImageInDB(1);
  // pad.png already exists, so the call succeeds and leaves its bytes alone, although the wiring
  // source would now deliver svg. Only the fresh path pad.svg receives that text.
  EXPECT_EQ(GetImage1("Pad.png", path.c_str(), "Wiring"), VEXA_OK);
  EXPECT_EQ(ReadFile("pad.png"), bytes_);
  EXPECT_EQ(GetImage1("Pad.png", Path("pad.svg").c_str(), "Wiring"), VEXA_OK);
  EXPECT_EQ(ReadFile("pad.svg"), "svg");
}

// Only Windows has a device in every folder.
TEST_F(ImagesTest, NamesOfWindowsDevicesAreOrdinaryFilesHere) {
  SetImageInDB(1);
  for (const char* name : {"con", "Nul.png", "lpt1 .png", "COM¹.png", "aux:"}) {
    EXPECT_EQ(GetImage("Pad.png", Path(name).c_str()), VEXA_OK) << name;
    EXPECT_EQ(ReadFile(name), bytes_) << name;
  }
}

// Asking for the size with a null buffer keeps the fetched image for one following call of the
// same name and kind. The number of statements tells the cases apart: 0 means the held image was
// used, 1 means the database was asked.
TEST_F(ImagesTest, AStreamIsHeldForOneSecondCall) {
  unsigned char buffer[3];
  int size = 0;
  const auto fetches = [&](const char* kind) {
    TakeStatements();
    EXPECT_EQ(GetImageStream("Pad.png", kind, buffer, &size), VEXA_OK);
    return TakeStatements().size();
  };
  // The assignment yields size itself, so each question starts from 0 and the needed size is
  // written back into the same variable.
  const auto ask_size = [&] { return GetImageStream("Pad.png", "DAT", nullptr, &(size = 0)); };

  ASSERT_EQ(ask_size(), VEXA_BUFFER_TOO_SMALL);
  ASSERT_EQ(size, 3);
  // A failed request for another name does not drop the held image. The next fetch therefore runs
  // no statement, and the one after it runs one, because the held image is used up.
  EXPECT_EQ(GetImageStream("none", "DAT", buffer, &size), VEXA_IMAGE_NOT_FOUND);
  EXPECT_EQ(fetches("DAT"), 0U);
  EXPECT_THAT(buffer, ElementsAre('A', 0, 'B'));
  EXPECT_EQ(fetches("DAT"), 1U);

  ask_size();
  EXPECT_EQ(fetches("Wiring"), 1U);
  EXPECT_THAT(buffer, ElementsAre('s', 'v', 'g'));
  ask_size();
  Connect();
  EXPECT_EQ(fetches("DAT"), 1U);
}

using PagesTest = HostTest;

TEST_F(PagesTest, StylesFollowTheFormat) {
  EXPECT_EQ(Text(GetCssStyle, "CSS_H2S"), R"(class="h2_s")");
  SetCssFormat("VXW1");
  EXPECT_EQ(Text(GetCssStyle, "CSS_TABLE2"), R"(class="t2")");
  EXPECT_EQ(Text(GetCssStyle, "css_row1"), "");
  SetCssFormat("vxw1");
  EXPECT_EQ(Text(GetCssStyle, "CSS_IMG_PATH"), "Name");
}

TEST_F(PagesTest, TemplatesBesideThePageReplaceHeadAndFoot) {
  WriteHtmlPage(Path("page.html"), "Title", "body");
  EXPECT_THAT(
      ReadFile("page.html"),
      testing::AllOf(StartsWith("<!DOCTYPE HTML"), HasSubstr("\t\t<title>Title</title>\n"),
                     EndsWith("\t<body>\nbody\t\t<p>© Vexaworks</p>\n\t</body>\n</html>\n")));

  WriteFile("template_head.html", "head\n");
  WriteFile("template_foot.html", "\nfoot");
  const std::filesystem::path before = std::filesystem::current_path();
  // A bare file name carries no folder, so the templates are looked for in the current one. The
  // former folder is restored because it belongs to the whole process and later tests would
  // inherit the change.
  std::filesystem::current_path(Path(""));
  WriteHtmlPage("page.html", "Title", "body");
  std::filesystem::current_path(before);
  EXPECT_EQ(ReadFile("page.html"), "head\nbody\nfoot");
}

}  // namespace
}  // namespace vexa
