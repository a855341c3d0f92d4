/*
 * Checks the export that writes the files of a wiring scheme below a root directory: a tree in
 * XML, one component list for each drawing, and the drawings themselves. The fixture creates the
 * root and stores scheme 1; Index runs the export and returns the address of the start page, or an
 * empty text if nothing could be given. Tests then read the files back, either byte by byte or
 * through ParseXml. Several run the export twice, since what is already on disk changes what the
 * next call writes.
 */
#include <expat.h>

#include <memory>

#include "platform/text.h"
#include "support/fixture.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// The attribute values and texts as an XML parser reads them, an element's within brackets.
std::string ParseXml(const std::string& xml) {
  // The deleter frees the parser on every way out of the function.
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                       XML_ParserFree);
  std::string outline;
  XML_SetUserData(parser.get(), &outline);
  XML_SetElementHandler(
      parser.get(),
      [](void* data, const char*, const char** attributes) {
        std::string& out = *static_cast<std::string*>(data);
        // Expat passes names and values in turns and ends the array with a null, so index 1 is the
        // value and each step is two. An element with the values "Car" and "x" becomes "[Car;x;"
        // until its end adds the bracket.
        for (out += '['; *attributes; attributes += 2) out.append(attributes[1]).append(";");
      },
      [](void* data, const char*) { *static_cast<std::string*>(data) += ']'; });
  XML_SetCharacterDataHandler(parser.get(), [](void* data, const char* text, int length) {
    // The text is not terminated by a null and may come in several pieces, so it is appended by
    // its length.
    static_cast<std::string*>(data)->append(text, length);
  });
  // The whole document goes in as one final piece, so an element left open or a character left
  // unescaped fails here, with the XML in the message.
  EXPECT_EQ(XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), true), XML_STATUS_OK)
      << xml;
  return RemoveCharacters(outline, "\n");
}

// Scheme 1 has three drawings: a is stored as SVG, b compressed and c not at all.
class WiringFilesTest : public HostTest {
 protected:
  WiringFilesTest() {
    // The member root_ is set before this body runs, although it is declared further down.
    fs::create_directory(root_);
    // The rows are out of order on purpose of the sort numbers: c is stored first but sorts last,
    // and G"1 stands before M1. Quotes, ampersands and angle brackets in the texts need escaping
    // in the XML.
    Given(Source::kWiring, R"(
        [TB_WiringScheme_ModelTree WiringSchemeID=1 LangCode=en RootTextID=1 YearText=2017 PageTextID=4] SortNr | SysTextID | SubTextID | FileName
        3 | 3 | 1 | c
        1 | 2 | 1 | a
        2 | 2 | 1 | b
        [TB_WiringScheme_ModelTree_TXT LangCode=en] TextID | Text
        1 | Car
        2 | Heat & "air"
        3 | Light
        4 | <Page>
        [TB_WiringSVG] SVGName | SVGData
        a.svg  | 0x41
        a.svgz | 0x5A
        b.svgz | 0x1F8B0A
        [TB_WiringScheme_Component WiringSchemeID=1] FileName | SortNr | Code
        a | 2 | G"1
        a | 1 | M1
        b | 1 | M1
        [TB_WiringScheme_Component_TXT LangCode=en] Code | Text
        G"1 | Lead & <acid>
        M1  | Motor
    )");
  }

  std::string Index(const char* language = "en", int scheme_id = 1) const {
    return Text(GetTmWiringData, root_.c_str(), language, scheme_id);
  }

  const std::string root_ = Path("root");
};

TEST_F(WiringFilesTest, WritesTreeComponentListsAndDrawings) {
  EXPECT_EQ(Index(), "en/index.htm?veh=1");

  const std::string tree = ReadFile("root/en/model/1.xml");
  EXPECT_THAT(tree, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tree>\n<root name="
                               "\"model\" hidden=\"yes\" id=\"root\">\n<folder name=\"Car\">\n"));
  EXPECT_THAT(tree, HasSubstr("<leaf name=\"&lt;Page&gt;\" link=\"wrapper.htm?file=a\"/>\n"));
  // Drawings a and b have the same SysTextID and share one folder; c has another and gets its own.
  // The leaf for c is there even though no drawing is stored for it.
  EXPECT_EQ(ParseXml(tree),
            "[[model;yes;root;[Car;[2017;"
            "[Heat & \"air\";[Car;[--;[<Page>;wrapper.htm?file=a;][<Page>;wrapper.htm?file=b;]]]]"
            "[Light;[Car;[--;[<Page>;wrapper.htm?file=c;]]]]"
            "]]]]");

  EXPECT_THAT(ParseXml(ReadFile("root/en/xml/a.xml")),
              EndsWith("[M1;M1 Motor][G\"1;G\"1 Lead & <acid>]]"));
  EXPECT_EQ(ReadFile("root/en/xml/b.xml"), R"xml(<?xml version="1.0" encoding="UTF-8"?>
<select id="complist" name="complist" onchange="showComp(this.value)" size="1">
<option value="0" selected="selected">- Please select component -</option>
<option value="M1">M1 Motor</option>
</select>)xml");

  // Both forms of a are stored and the plain one is taken. For b the compressed bytes are written
  // unchanged under the name .svg; the last byte, 0x0A, would show a conversion of line ends.
  EXPECT_EQ(ReadFile("root/svg/a.svg"), "A");
  EXPECT_EQ(ReadFile("root/svg/b.svg"), "\x1F\x8B\n");
  EXPECT_FALSE(fs::exists(Path("root/svg/c.svg")));
}

TEST_F(WiringFilesTest, OnlyComponentListsAreWrittenAgain) {
  fs::create_directory(Path("root/svg"));
  // Files with this content cannot come from the export, so finding "mine" afterwards proves that
  // they were left alone.
  WriteFile("root/svg/a.svg", "mine");
  Index();
  WriteFile("root/en/model/1.xml", "mine");
  // The new text 390 replaces the built-in prompt, which shows that the component list was written
  // anew.
  Given("[TB_Application_Text_Txt] LangCode | ApplicationTxtID | TextStr\nen | 390 | Pick & see");

  EXPECT_EQ(Index(), "en/index.htm?veh=1");
  EXPECT_EQ(ReadFile("root/svg/a.svg"), "mine");
  EXPECT_EQ(ReadFile("root/en/model/1.xml"), "mine");
  EXPECT_THAT(ParseXml(ReadFile("root/en/xml/a.xml")), HasSubstr("- Pick & see -"));
}

TEST_F(WiringFilesTest, NamesThatDifferOnlyInCaseShareAComponentList) {
  Given(Source::kWiring, R"(
      [TB_WiringScheme_Component WiringSchemeID=1] FileName | SortNr | Code
      B | 2 | G"1
  )");
  Index();
  // Either spelling may name the file, but it must hold the components of both: Motor from b and
  // Lead from B.
  EXPECT_THAT(
      ReadFile(fs::exists(Path("root/en/xml/b.xml")) ? "root/en/xml/b.xml" : "root/en/xml/B.xml"),
      AllOf(HasSubstr("Motor"), HasSubstr("Lead")));
}

TEST_F(WiringFilesTest, SchemeWithoutRowsLeavesNothingBehind) {
  EXPECT_EQ(Index("de"), "");
  EXPECT_EQ(Index("en", 0), "");
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(WiringFilesTest, FailureGivesAnEmptyTextAndTheNextCallTriesAgain) {
  // The directory is still empty here, which fs::remove needs.
  fs::remove(root_);
  EXPECT_EQ(Index(), "");
  ASSERT_TRUE(fs::create_directory(root_));

  // The first drawing cannot be read: no tree may claim that it is there.
  FailStatementAfter(1);
  EXPECT_EQ(Index(), "");
  EXPECT_FALSE(fs::exists(Path("root/en/model/1.xml")));
  // Component lists are written before the drawings and the tree after them, so this file exists
  // although the call failed.
  EXPECT_TRUE(fs::exists(Path("root/en/xml/a.xml")));

  EXPECT_EQ(Index(), "en/index.htm?veh=1");
  EXPECT_EQ(ReadFile("root/svg/a.svg"), "A");
}

TEST_F(WiringFilesTest, NothingIsWrittenOutsideTheRoot) {
  // The cast gives the null the same type as the literals, without which the list would have no
  // common type.
  for (const char* language : {"..", "en\\..\\..", "/en", "c:", static_cast<const char*>(nullptr)})
    EXPECT_EQ(Status(GetTmWiringData, root_.c_str(), language, 1), VEXA_BAD_ARGUMENT);
  EXPECT_EQ(Status(GetTmWiringData, nullptr, "en", 1), VEXA_BAD_ARGUMENT);
  EXPECT_EQ(Status(GetTmWiringData, "", "en", 1), VEXA_BAD_ARGUMENT);
  EXPECT_EQ(Status(GetTmWiringData, root_.c_str(), "en", -1), VEXA_BAD_ARGUMENT);

  // The names in the data try to climb out as well. From root/svg, "../../out.svg" ends beside the
  // root; the component name goes up four steps from x, through xml, en and root, to the same
  // place.
  Given(Source::kWiring, R"(
      [TB_WiringScheme_ModelTree WiringSchemeID=1 LangCode=en] SortNr | FileName
      9 | ../../out
      [TB_WiringSVG] SVGName | SVGData
      ../../out.svg | 0x41
      [TB_WiringScheme_Component WiringSchemeID=1 Code=M1] FileName
      x\..\..\..\..\out
  )");
  // With x in place the path could be followed, so a missing out.xml is not just the result of a
  // missing directory.
  fs::create_directories(Path("root/en/xml/x"));
  EXPECT_EQ(Index(), "");
  EXPECT_FALSE(fs::exists(Path("out.svg")));
  EXPECT_FALSE(fs::exists(Path("out.xml")));
}

}  // namespace
}  // namespace vexa
