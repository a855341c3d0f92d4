/*
 * Renders technical manuals and compares the markup of their panels, tables, texts, images, work
 * times, adjustment values and error codes. The fixture sets up a manual whose single field is
 * empty, each test fills block 1 with content units, and Field strips the frame so that just those
 * units are compared. The derived error code fixture fills the block itself and adds searches
 * across the manuals of type 9. Kinds of content are told apart by KindOfContentID, which decides
 * what table a ContentID points into, so the same number can mean different things in one block.
 * Failures are tested both as a status and by what is left on disk.
 */
#include "platform/format.h"
#include "platform/text.h"
#include "support/labour_fixture.h"

namespace vexa {
namespace {

// Manual 1 has one field, block 1, which each test fills. Type 9 is of class 5 and built in 2015.
class ManualPageTest : public LabourTest {
 protected:
  // Type 9 gives the searches and links a known class, 5, and build month, 201501. Blocks 11 to 13
  // are ready-made cell contents that tests place in tables and fields by their ids.
  ManualPageTest() {
    Given(R"(
        [TB_TreeRange] RangeID | ClassID
        9 | 5
        [TB_TreeType] TypeID | RangeID
        9 | 9
        [TB_TreeAddInfo] TypeID | AddInfoKeyID | KeyValueTextID
        9 | 3 | 1
        [TB_TreeAddInfoText] TextID | LangCode | TextStr
        1 | 0 | 201501
        [TB_TM_Panels] ManualID | Panel | Field | BlockID
        1 | 1 | 1 | 1
        [TB_TM_Texts] TmTextID | TextID
        1 | 11
        2 | 12
        [TB_TM_Texts_TXT LangCode=en] TextID | TextStr
        11 | one
        12 | <b>two</b>
        [TB_TM_BlockContent] BlockID | KindOfContentID | ContentID
        # The blocks 11 and 12 hold those texts, and 13 a line break.
        11 | 2 | 1
        12 | 2 | 2
        13 | 3 | 0
        [TB_Image] ImageID | ImageName | ImageData
        1 | a.gif | 0x41
        2 | b.svg | 0x42
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        108 | M
        109 | P
        110 | F
        111 | What
        112 | Cure
    )");
  }

  // What the page of manual 1 has in its one field.
  static std::string Field(int type_id = 1, const char* country = "DE", const char* folder = "",
                           const char* prefix = "") {
    // Asks for the page as type 1 in DE unless told otherwise; an empty prefix leaves the images
    // addressed by the folder.
    const std::string page = Text(GetTmManualHtmlExInt, type_id, 1, "en", folder, prefix, country);
    // Cuts at the last closing piece, which belongs to the panel, so a table that ends the field
    // keeps its own. The opening frame is then removed by its exact text; if the frame changes, it
    // stays in the result and the comparison fails.
    return ReplaceAll(page.substr(0, page.rfind(kEnd)), kPanel + FieldStart(100, 1), "");
  }

  static std::string Search(const char* text, const char* language = "en") {
    return Text(GetTmErrorCodeManualHtml, 9, text, language, "", "", "DE");
  }

  // Item 20 has the value "40" for type 1.
  void GivenAdjustmentValue() {
    // The value is found in steps: item 20 to type value 1, to value 1, to the text 40. Qualifier
    // 8 is turbo, so a citation reads turbo 40. The value also names image 3, which a test has to
    // supply if it needs it.
    Given(R"(
        [TB_AD_AD] TypeID | ItemMpID | QualColID | TypeValueID
        1 | 20 | 8 | 1
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID
        1 | 1 | 1
        [TB_AD_ADValue] ValueID | ImageID
        1 | 3
        [TB_AD_ADValue_TXT] ValueID | LangCode | TextStr
        1 | en | 40
    )");
  }

  // The anchor carries the block id, which is what a link such as #12 jumps to.
  static std::string FieldStart(int width, int block_id) {
    return Format("<td width=\"{}%\" valign=\"top\">\n<a name=\"{}\">\n</a>\n", width, block_id);
  }
  static std::string Cell(int width) {
    return Format(R"(<td width="{}%" align="left" valign="top">)", width);
  }
  static std::string Table(int border, std::string_view style = "table1") {
    return Format(
        "<table border=\"{}\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\" class=\"{}\">\n",
        border, style);
  }
  // Used for work times and adjustment values alike. With an empty text the anchor and span are
  // still written.
  static std::string Value(std::string_view text) {
    return Format("<a>\n<span class=\"h2_m\">{}</span>\n</a>\n", text);
  }
  // Heads use olive and rows black. The three code columns take 10 percent each and the two text
  // columns 35, which makes 100.
  static std::string CodeCell(std::string_view text, const char* colour = "black", int width = 10) {
    return Format(
        "{}\n<a style=\"color:{}; background-color:white; font-size:12pt; font-weight:bold\">{}</a>"
        "\n</td>\n",
        Cell(width), colour, text);
  }
  static std::string CodeHead() {
    return Table(3, "table2") + "<tr>\n" + CodeCell("M", "olive") + CodeCell("P", "olive") +
           CodeCell("F", "olive") + CodeCell("What", "olive", 35) + CodeCell("Cure", "olive", 35) +
           "</tr>\n";
  }

  // Leaves its row open for the fields; kEnd closes the last field together with the panel.
  static inline const std::string kPanel =
      "<table border=\"0\" cellpadding=\"10\" cellspacing=\"0\" width=\"100%\" class=\"table1\">\n"
      "<tr>\n";
  static inline const std::string kEnd = "</td>\n</tr>\n</table>\n";
  // The blank in the anchor tag is where the link would stand; the one that Value writes has none.
  static inline const std::string kOne = "<a >\n<span class=\"n_m\">one</span>\n</a>\n";
  static inline const std::string kTwo = "<a >\n<span class=\"n_m\"><b>two</b></span>\n</a>\n";
};

TEST_F(ManualPageTest, FieldsShareTheWidthOfTheirPanel) {
  // Panels and fields are given in reverse to show that their numbers decide the order. The units
  // added to block 11 are reversed as well, and its text, which has no OrderID, comes first.
  Given(R"(
      [TB_TM_Panels ManualID=2] Panel | Field | BlockID
      2 | 0 | 13
      1 | 3 | 12
      1 | 1 | 11
      [TB_TM_BlockContent BlockID=11] OrderID | KindOfContentID
      3 | 10
      2 | 9
      1 | 0
  )");
  // The width follows the highest field number, not the count: panel 1 has two fields, 1 and 3,
  // and 100 / 3 gives 33. Panel 2 has just a field 0 and still gets 100, so the number is not used
  // as a divisor there.
  EXPECT_EQ(Text(GetTmManualHtmlEx, 1, 2, "en", ""),
            kPanel + FieldStart(33, 11) + kOne + "<br>\n" +
                "<div align=\"center\" style=\"page-break-after:always\">\n<br>\n<br>\n<hr></div>\n"
                "</td>\n" +
                FieldStart(33, 12) + kTwo + kEnd + kPanel + FieldStart(100, 13) + "<br>\n" + kEnd);
  // A manual without content is an empty page, whereas a text that lacks the language is an error.
  EXPECT_EQ(Text(GetSOSManualHtml, 1, 3, "en", "", "", "DE"), "");
  EXPECT_EQ(Status(GetTmManualHtmlEx, 1, 2, "de", ""), VEXA_MANUAL_TEXT_MISSING);
}

TEST_F(ManualPageTest, TablesHaveTheirCellsInOrder) {
  // Cells are given out of order, and rows 2 and 3 of table 1 lack their second column. Table 3
  // has no cells and must leave no trace on the page.
  Given(R"(
      [TB_TM_BlockContent BlockID=1 KindOfContentID=1] OrderID | ContentID
      1 | 1
      2 | 2
      3 | 3
      [TB_TM_Tables] TableID | Visible
      1 | 1
      2 | 0
      3 | 1
      [TB_TM_TableContent] TableID | Row | Col | BlockID
      1 | 2 | 1 | 13
      1 | 1 | 2 | 12
      1 | 1 | 1 | 11
      1 | 3 | 1 | 13
      2 | 1 | 0 | 11
  )");
  // Table 1 reaches column 2, so each cell takes 50 percent, also in the rows that have one cell.
  const std::string half = Cell(50) + "\n";
  // Visible decides the border, 3 for table 1 and 0 for table 2, whose content is shown all the
  // same. Its single cell in column 0 gets the full width.
  EXPECT_EQ(Field(), Table(3) + "<tr>\n" + half + kOne + "</td>\n" + half + kTwo +
                         "</td>\n</tr>\n<tr>\n" + half + "<br>\n</tr>\n<tr>\n" + half + "<br>\n" +
                         kEnd + Table(0) + "<tr>\n" + Cell(100) + "\n" + kOne + kEnd);
}

TEST_F(ManualPageTest, TextHasItsFormatAndLinksToItemsOnlyWhenTheyHaveAManual) {
  // Item 20 has two manuals for type 9 but gives one link. Item 21 fits through its class, with a
  // build month equal to that of the type. Item 22 misses in each row by one thing: another type,
  // a later month, another class or another fuel.
  Given(R"(
      [TB_TM_BlockContent BlockID=1 KindOfContentID=2 ContentID=1] OrderID | KindOfLinkID | LinkID | FormatID | PreText
      1 | 1 | 12 |  1 | " 1."
      2 | 2 | 20 |  5 |
      3 | 2 | 21 |  7 |
      4 | 2 | 22 | 11 |
      5 | 3 | 22 | 12 |
      6 | 4 | 20 | -1 |
      [TB_TM_TypeManuals] Type_ID | ItemMpID | ManualID
      9 | 20 | 5
      9 | 20 | 6
      2 | 22 | 5
      [TB_TM_AutoTypeManuals] ItemMpID | Class_ID | Build_From | FuelTypeID
      21 | 5 | 201501 | 0
      22 | 5 | 201502 | 0
      22 | 6 | 0      | 0
      22 | 5 | 0      | 1
  )");
  // Link kind 1 goes to a block of the page and kind 2 to an item, if that has a manual. Kind 3
  // links to 22 without asking for one, and kind 4 gives no link. The blank before 1. is trimmed,
  // and format -1 falls back to the style n_m.
  EXPECT_EQ(RemoveCharacters(Field(9), "\n"),
            R"(<a href="#12"><span class="h2_xl">1. one</span></a>)"
            R"(<a href="Þi20Þ"><span class="h3_m">one</span></a>)"
            R"(<a href="Þi21Þ"><span class="n_s">one</span></a>)"
            R"(<a ><span class="h1_s">one</span></a>)"
            R"(<a href="Þt22Þ"><span class="n_m">one</span></a>)"
            R"(<a ><span class="n_m">one</span></a>)");
}

TEST_F(ManualPageTest, ImagesAreStoredInTheFolderAndAddressedByItOrByThePrefix) {
  Given(R"(
      [TB_TM_BlockContent BlockID=1] OrderID | KindOfContentID | ContentID
      1 | 4 | 1
      2 | 5 | 2
  )");
  // With neither folder nor prefix the bare file name is the address. KindOfContentID 4 gives an
  // image and 5 a numbered object.
  EXPECT_EQ(Field(), R"(<img src="a.gif" width="100%" border="1" alt="">
<object data="b.svg" name="svg0" id="svg0" type="image/svg+xml" width="100%" height="800px" border="0"></object>
)");
  // The separator is added when the folder lacks one, and the address is escaped as an attribute.
  EXPECT_THAT(Field(1, "DE", "R&D"), HasSubstr(R"(src="R&amp;D\a.gif")"));
  // A folder that already ends in a backslash does not get a second one.
  EXPECT_THAT(Field(1, "DE", "img\\"), HasSubstr(R"(src="img\a.gif")"));

  // Has to be set before the page is asked for, since storing the images happens while it is
  // built.
  ASSERT_EQ(SetImageInDB(1), VEXA_OK);
  // With a prefix the folder is just where the files go, and the page uses the prefix alone.
  EXPECT_THAT(Field(1, "DE", Path("").c_str(), "/\"x/"), HasSubstr(R"(data="/&quot;x/b.svg")"));
  // The bytes 0x41 and 0x42 are the letters A and B, so each file holds exactly its own data.
  EXPECT_EQ(ReadFile("a.gif") + ReadFile("b.svg"), "AB");
}

TEST_F(ManualPageTest, ImageThatCannotBeStoredEndsThePage) {
  // The name of image 3 leads out of its folder, and image 4 has no row at all. They must end in
  // different statuses.
  Given(R"(
      [TB_TM_Panels Panel=1 Field=1] ManualID | BlockID
      2 | 2
      [TB_TM_BlockContent KindOfContentID=4] BlockID | ContentID
      1 | 3
      2 | 4
      [TB_Image] ImageID | ImageName | ImageData
      3 | ..\out.gif | 0x41
  )");
  ASSERT_EQ(SetImageInDB(1), VEXA_OK);
  const std::string folder = Path("img");
  // The folder has to exist, or the file error below could come from its absence instead of from
  // the name.
  std::filesystem::create_directory(folder);
  EXPECT_EQ(Status(GetTmManualHtmlEx, 1, 1, "en", folder.c_str()), VEXA_FILE_ERROR);
  // The path steps up from img, so this is where the file would have landed.
  EXPECT_FALSE(std::filesystem::exists(Path("out.gif")));
  EXPECT_EQ(Status(GetTmManualHtmlEx, 1, 2, "en", folder.c_str()), VEXA_IMAGE_NOT_FOUND);
}

TEST_F(ManualPageTest, ImageListFollowsThePageThroughItsTables) {
  Given(R"(
      [TB_TM_BlockContent] BlockID | OrderID | KindOfContentID | ContentID
      1  | 1 | 1 | 1
      1  | 2 | 2 | 1
      1  | 3 | 4 | 1
      1  | 4 | 8 | 1
      21 | 1 | 4 | 1
      22 | 1 | 5 | 2
      [TB_TM_Tables] TableID
      1
      [TB_TM_TableContent] TableID | Row | Col | BlockID
      1 | 1 | 1 | 22
      [TB_TM_ErrorCodeTableContent] EcTableID | Row | DescrBlockID | SolutBlockID
      1 | 1 | 22 | 21
  )");
  // The order is that of the units: the table's cell gives b.svg, the image a.gif, then the error
  // code row gives its description before its solution. Repeated images stay in the list, and the
  // text unit adds nothing.
  EXPECT_THAT(Rows(GetTmManualImages, 1), ElementsAre("b.svg", "a.gif", "b.svg", "a.gif"));
  EXPECT_THAT(Rows(GetSOSManualImages, 2), IsEmpty());
}

TEST_F(ManualPageTest, UnitThatContainsItselfFails) {
  // Three ways to come back to the start: block 1 through a table cell, block 2 through the
  // solution of an error code, and block 3 by naming itself directly with kind 104. Each has to
  // end in a status and not in endless recursion.
  Given(R"(
      [TB_TM_Panels Panel=1 Field=1] ManualID | BlockID
      2 | 2
      3 | 3
      [TB_TM_BlockContent] BlockID | KindOfContentID | ContentID
      1 | 1   | 1
      2 | 8   | 1
      3 | 104 | 3
      [TB_TM_Tables] TableID
      1
      [TB_TM_TableContent] TableID | Row | Col | BlockID
      1 | 1 | 1 | 1
      1 | 1 | 2 | 1
      [TB_TM_ErrorCodeTableContent] EcTableID | Row | SolutBlockID
      1 | 1 | 2
  )");
  for (const int manual_id : {1, 2, 3})
    EXPECT_EQ(Status(GetTmManualHtmlEx, 1, manual_id, "en", ""), VEXA_FAILED) << manual_id;
  for (const int manual_id : {1, 2})
    EXPECT_EQ(Status(GetTmManualImages, manual_id), VEXA_FAILED) << manual_id;
}

TEST_F(ManualPageTest, WorkTimesHoldForTheirOwnBodyAndTheCountry) {
  // Work 1 excludes item 20, so its time is 1.0 + 0.5 = 1.50. Item 30 has works for body 50 alone,
  // and item 40 has none, which leaves an empty value on the page. The factor 0 for DE must count
  // as no factor, or each time would become 0.
  Given(R"(
      [TB_TM_BlockContent BlockID=1 KindOfContentID=7] OrderID | ContentID
      1 | 1
      2 | 2
      3 | 3
      [TB_TM_LtContent KorID=7] ContentID | ItemMpID
      1 | 10
      2 | 30
      3 | 40
      [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | BodyQualColID | QualColID | WorkTime
      1 | 10 | 7 |  0 | 0 | 1.0
      2 | 10 | 7 |  0 | 8 | 1.2
      3 | 20 | 3 |  0 | 0 | 0.5
      4 | 30 | 7 | 50 | 0 | 0.3
      5 | 30 | 7 | 50 | 51 | 1.25
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID
      1 | 20 | 3
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      50 | Van 2.0
      51 | with air cond. (A.C.)
      [TB_LT_CountryFactor] Make_ID | Country | Factor
      4 | AT | 2
      4 | DE | 0
  )");
  // The time has a decimal comma; the texts keep their dots.
  EXPECT_EQ(Field(),
            Value("1,50 h <br>\nturbo 1,20 h <br>\n") +
                Value("Van 2.0  0,30 h <br>\nVan 2.0 with air cond. (A.C.) 1,25 h <br>\n") +
                Value(""));
  // AT has the factor 2, which applies to the sum with the excluded work: 1.50 becomes 3,00, and
  // 1.20 becomes 2,40.
  EXPECT_THAT(Field(1, "AT"), StartsWith(Value("3,00 h <br>\nturbo 2,40 h <br>\n")));
}

// Bodies 1 and 2 have works of the element, body 5 only another. The line takes body 2, the
// highest of the element's, with body 0: the works of body 1 are left out.
TEST_F(ManualPageTest, WorkTimesAreThoseOfBodyZeroAndOfTheHighestBodyWithTheWork) {
  Given(R"(
      [TB_TM_BlockContent BlockID=1 KindOfContentID=7] OrderID | ContentID
      1 | 1
      [TB_TM_LtContent] ContentID | ItemMpID | KorID
      1 | 10 | 7
      [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | BodyQualColID | QualColID | WorkTime
      1 | 10 | 7 | 0 | 0 | 1.0
      2 | 10 | 7 | 1 | 9 | 0.4
      3 | 10 | 7 | 2 | 8 | 0.5
      4 | 20 | 3 | 5 | 0 | 0.7
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      1 | Saloon
      2 | Estate
      5 | Van
  )");
  // The work of body 0 is also labelled Estate, the body chosen for the line. Its empty qualifier
  // leaves the second blank before the time.
  EXPECT_EQ(Field(), Value("Estate  1,00 h <br>\nEstate turbo 0,50 h <br>\n"));
}

TEST_F(ManualPageTest, AdjustmentValuesAreCitedOnPanelsAndInBothKindsOfTable) {
  GivenAdjustmentValue();
  // Unit 3 and unit 4 both have the ContentID 7, once as a table and once as an error code table,
  // and both lead to block 21. Item 30 has no value for the type.
  Given(R"(
      [TB_TM_BlockContent] BlockID | OrderID | KindOfContentID | ContentID
      1  | 1 | 6 | 20
      1  | 2 | 6 | 30
      1  | 3 | 1 | 7
      1  | 4 | 8 | 7
      21 | 1 | 6 | 20
      [TB_TM_Tables] TableID
      7
      [TB_TM_TableContent] TableID | Row | Col | BlockID
      7 | 1 | 1 | 21
      [TB_TM_ErrorCodeTableContent] EcTableID | Row | DescrBlockID
      7 | 1 | 21
  )");
  const std::string value = Value("turbo 40");
  // The three checks tell the places apart by what follows the value: the empty value of item 30
  // on the panel, a closing piece with a line end in the table, and one without it in the error
  // code table.
  EXPECT_THAT(Field(), AllOf(StartsWith(value + Value("")), HasSubstr(value + kEnd),
                             EndsWith(value + "</td>\n</tr>\n</table>")));
}

TEST_F(ManualPageTest, AdjustmentPageEmbedsTheManualInItsPrintForm) {
  GivenAdjustmentValue();
  // Unit 2 is a page break and stands between the text and the image, so it would be seen if it
  // were kept.
  Given(R"(
      [TB_Image] ImageID | ImageName
      3 | 1
      [TB_Topic_SubGRItem] SGRID | ItemMpID
      50 | 20
      [TB_TM_BlockContent BlockID=1] OrderID | KindOfContentID | ContentID
      1 | 2  | 1
      2 | 10 | 0
      3 | 4  | 1
  )");
  // The image follows the text directly, so the break is gone in the print form. The address takes
  // the prefix p/ and not the folder img.
  EXPECT_THAT(Text(GetAdItemHtmlExInt, 1, 20, "en", "img", "p/", 1, "DE"),
              HasSubstr(kPanel + FieldStart(100, 1) + kOne + R"(<img src="p/a.gif")"));
}

TEST_F(ManualPageTest, PageFileIsWrittenWhollyOrNotAtAll) {
  Given("[TB_TM_BlockContent] BlockID | KindOfContentID | ContentID\n1 | 2 | 1");
  const std::string path = Path("page.html");
  ASSERT_EQ(GetTmManualHtml(1, 1, "en", path.c_str(), ""), VEXA_OK);
  const std::string page = ReadFile("page.html");
  EXPECT_THAT(page, AllOf(HasSubstr("<title>Vexaworks Technical Manual</title>"),
                          HasSubstr("<body>\n" + kPanel), HasSubstr(kOne), EndsWith("</html>\n")));

  // The failed call names the same path, and the page written before must survive it unchanged.
  EXPECT_EQ(GetTmManualHtml(1, 1, "de", path.c_str(), ""), VEXA_MANUAL_TEXT_MISSING);
  EXPECT_EQ(ReadFile("page.html"), page);
  EXPECT_EQ(GetTmManualHtml(1, 1, "en", Path("none/page.html").c_str(), ""), VEXA_FILE_ERROR);
}

// Manual 1, which type 9 has both ways, holds two codes. Manual 0 is written for its class only.
class ErrorCodeTest : public ManualPageTest {
 protected:
  // Manual 1 is reached by type and by class, so a search that does not merge the two would list
  // it twice. The rows of table 1 are given out of order, and table 99 has none. Id 0 is used for
  // a real manual, so 0 cannot stand for no manual here.
  ErrorCodeTest() {
    Given(R"(
        [TB_TM_Manual] ManualID
        0
        1
        [TB_TM_TypeManuals] Type_ID | ItemMpID | QualColID | ManualID
        9 | 10 | 8 | 1
        [TB_TM_AutoTypeManuals ItemMpID=10 QualColID=8] ManualID | Class_ID
        1 | 5
        0 | 5
        [TB_TM_Panels] ManualID | BlockID
        0 | 2
        [TB_TM_BlockContent KindOfContentID=8] BlockID | OrderID | ContentID
        1 | 1 | 1
        1 | 2 | 99
        2 | 1 | 2
        [TB_TM_ErrorCodeTableContent] EcTableID | Row | MID | PID | FMI | DescrBlockID | SolutBlockID
        1 | 2 | 128 | PSID 12 | 7 | 12 | 0
        1 | 1 | 130 | 4       | 3 | 11 | 12
        2 | 1 | 140 | 5       | 7 | 11 | 0
    )");
  }

  // Ends inside the description cell, which the caller fills and closes.
  static std::string Code(const char* mid, const char* pid, const char* fmi) {
    return "<tr>\n" + CodeCell(mid) + CodeCell(pid) + CodeCell(fmi) + Cell(35);
  }
  static std::string Link(int manual_id, const char* title) {
    return Format("<a href=\"Þe{}Þ\">\n<span class=\"h2_m\">{}</span>\n</a>\n<br>\n", manual_id,
                  title);
  }
};

TEST_F(ErrorCodeTest, TableHasAHeadUnlessItIsEmpty) {
  // Row 1 with code 130 comes first although it was given second. Nothing follows the first table,
  // so the empty table 99 does not even leave a head.
  EXPECT_EQ(Field(), CodeHead() + Code("130", "4", "3") + "\n" + kOne + "</td>\n" + Cell(35) +
                         "\n" + kTwo + "</td>\n</tr>\n" + Code("128", "PSID 12", "7") + kTwo +
                         "</td>\n</tr>\n</table>");
}

TEST_F(ErrorCodeTest, SearchGivesEachMatchingRowOnceWithALinkToItsManual) {
  const std::string end = "</td>\n</tr>\n</table><br>\n";
  const std::string own =
      Link(1, "Belt turbo") + CodeHead() + Code("128", "PSID 12", "7") + "\n" + kTwo + end;
  // 12 occurs both in 128 and in PSID 12 of the same row, which is still listed once.
  EXPECT_EQ(Search("12"), own);
  // Blanks and case are ignored on both sides: s Id1 becomes sid1, which is part of psid12.
  EXPECT_EQ(Search("s Id1"), own);
  // The code 7 is in both manuals. Manual 0 has no row in TB_TM_TypeManuals, and its link has a
  // lone blank as title.
  EXPECT_EQ(Search("7"),
            own + Link(0, " ") + CodeHead() + Code("140", "5", "7") + "\n" + kOne + end);
}

// Of the items and qualifiers that a manual is filed under, the link names the first.
TEST_F(ErrorCodeTest, LinkNamesTheFirstItemAndQualifierOfItsManual) {
  // Both rows are for type 3, yet they count for the title when type 9 searches. Item 10 comes
  // before 20, and with it qualifier 0 before 8, which gives Belt any.
  Given(R"(
      [TB_TM_TypeManuals ManualID=1 Type_ID=3] ItemMpID | QualColID
      20 | 9
      10 | 0)");
  EXPECT_THAT(Search("12"), StartsWith(Link(1, "Belt any")));
}

TEST_F(ErrorCodeTest, SearchWithoutAHitSaysSo) {
  const std::string english =
      R"(<span class="n_m">No result found for the requested criteria.</span><br>)";
  // A search of blanks finds nothing; it does not match every row.
  EXPECT_EQ(Search("  "), english);
  // A hit must lie within one column: 130 and 4 stand side by side in a row, but 1304 is not found
  // across them. The language DE in capitals gets the English sentence.
  EXPECT_EQ(Search("1304", "DE"), english);
  EXPECT_THAT(Search("x", "de"), HasSubstr(">Für die von Ihnen eingegebenen Suchkriterien konnte "
                                           "kein Ergebnis ermittelt werden.<"));
  // Text 434 of the database, once present, replaces the built-in sentence.
  Given("[TB_Application_Text_Txt] LangCode | ApplicationTxtID | TextStr\nen | 434 | None");
  EXPECT_EQ(Search("x"), R"(<span class="n_m">None</span><br>)");
}

}  // namespace
}  // namespace vexa
