/*
 * Checks the calls that give adjustment data as rows or as an HTML page, against one small set of
 * tables. The fixture enters the tables, and a test may add rows with Given or change a setting
 * before it calls. Rows are compared as text with fields joined by a bar, pages as whole text, by
 * their parts or by the numbers in their value cells. The later tests cover repeated calls, the
 * file a page is written to and the images stored for it.
 */
#include <regex>

#include "support/fixture.h"

namespace vexa {
namespace {

// Type 7 has three items in main group 1 and one in main group 2.
class AdjustmentTest : public HostTest {
 protected:
  // A value is reached from TB_AD_AD through TypeValueID to TB_AD_TypeValueCol, and from there
  // through ValueID to its text, unit and image. Item 100 has type value 1, where SortNr puts 40
  // Nm before 60 Nm. Country rules hang on TypeValueColID, so they hide single values; a group or
  // item goes when it has no value left.
  AdjustmentTest() {
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        2 | AT
        3 | GB
        [TB_Topic_MainGR DomainID=2] MGID | MGTextID | ImageID | SortNr
        1 | 1 | 1    | 2
        2 | 2 | NULL | 1
        [TB_Topic_MainGR_TXT LangCode=en] MGTextID | TextStr
        1 | Engine
        2 | Chassis
        [TB_Topic_SubGR] SGRID | SGRTextID | ImageID
        10 | 10 | 1
        11 | 11 | NULL
        20 | 20 | NULL
        [TB_Topic_SubGR_TXT LangCode=en] SGRTextID | TextStr
        10 | Torques
        11 | Fluids
        20 | Wheels
        [TB_Topic_MainGRSubGR] MGID | SGRID | SortNr
        1 | 10 | 1
        1 | 11 | 2
        2 | 20 | 3
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        10 | 100 | 2
        10 | 101 | 1
        11 | 110 | 1
        20 | 200 | 1
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        100 | Head
        101 | Plug
        110 | Oil
        200 | Pressure
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0 | all
        5 | Turbo
        [TB_MD_AssocItems] ItemMpID
        110
        [TB_AD_AD] TypeID | ItemMpID | QualColID | TypeValueID
        7 | 100 | 5 | 1
        7 | 101 | 0 | 2
        7 | 110 | 0 | 3
        7 | 200 | 0 | 4
        8 | 100 | 0 | 2
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID | SortNr
        1 | 1 | 1 | 2
        2 | 1 | 2 | 1
        3 | 2 | 3 | 1
        4 | 3 | 4 | 1
        5 | 4 | 5 | 1
        # The oil is hidden in GB, and the pressure shown in AT and GB only.
        [TB_AD_ValueCountryRestriction] TypeValueColID | CountryID | Exclude
        4 | 3 | 1
        5 | 2 | 0
        5 | 3 | 0
        [TB_AD_ADValue] ValueID | QuantityID | AddTextID | ImageID
        1 | 1    | NULL | NULL
        2 | 1    | 1    | 2
        3 | 1    | NULL | 3
        4 | NULL | NULL | NULL
        5 | NULL | NULL | NULL
        [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
        1 | 60
        2 | 40
        3 | 30
        4 | 4.5
        5 | 2.3
        [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
        1 | Nm
        [TB_AD_ADAddText_TXT LangCode=en] AddTextID | TextStr
        1 | <b>first</b>
        [TB_Image] ImageID | ImageName | ImageData
        1 | group.gif | NULL
        2 | head.gif  | 0x474946
        3 | 12        | NULL
    )");
  }

  // Gives the item 110 a second value that shows this image.
  void GivenOilImage(const std::string& name) {
    Given(R"(
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID | SortNr
        9 | 3 | 9 | 2
        [TB_AD_ADValue] ValueID | ImageID
        9 | 9
        [TB_AD_ADValue_TXT] ValueID | LangCode | TextStr
        9 | en | 5
        [TB_Image] ImageID | ImageData | ImageName
        9 | 0x47 | )" +
          name);
  }
};

TEST_F(AdjustmentTest, TypeHasDataUnlessHiddenInTheCountry) {
  Given(R"(
      [TB_Vehicle_Data] Type_ID | Type_AD
      7 | 2
      8 | 0
      [TB_TreeRestriction] TypeID | CountryID | Exclude
      7 | 3 | 1
  )");
  EXPECT_EQ(Number(GetAdHasVehicle, 7), 1);
  EXPECT_EQ(Number(GetAdHasVehicleInt, 7, "GB"), 0);
  EXPECT_EQ(Number(GetAdHasVehicle, 8), 0);
  EXPECT_EQ(Number(GetAdHasVehicle, 0), 0);
}

TEST_F(AdjustmentTest, GroupsAndItemsNeedAValueInTheCountry) {
  // Without a country the chassis group is missing, because its one value is limited to AT and GB.
  // In AT it comes first, as its SortNr is 1 and the engine's is 2.
  EXPECT_THAT(Rows(GetAdMainGroups, 7, "en"), ElementsAre("1|Engine|group.gif"));
  EXPECT_THAT(Rows(GetAdMainGroupsInt, 7, "en", "AT"),
              ElementsAre("2|Chassis|", "1|Engine|group.gif"));
  EXPECT_THAT(Rows(GetAdMdMainGroups, 7, "en"), ElementsAre("1|Engine|group.gif"));
  EXPECT_THAT(Rows(GetAdMdMainGroupsInt, 7, "en", "GB"), IsEmpty());
  EXPECT_THAT(Rows(GetAdSubGroups, 7, 1, "en"), ElementsAre("10|Torques|group.gif", "11|Fluids|"));
  EXPECT_THAT(Rows(GetAdSubGroupsInt, 7, 2, "en", "AT"), ElementsAre("20|Wheels|"));
  EXPECT_THAT(Rows(GetAdSubGroupsInt1, 7, "en", "GB"),
              ElementsAre("1|10|Torques|group.gif|1", "2|20|Wheels||3"));
  EXPECT_THAT(Rows(GetAdItemsInt1, 7, "en", "GB"),
              ElementsAre("10|1|101|Plug", "10|2|100|Head", "20|1|200|Pressure"));
}

TEST_F(AdjustmentTest, ValuesComeInOrderWithTheKindOfTheirImage) {
  // The field before the image name tells its kind: 0 without an image, 1 for head.gif and 2 for
  // the image named 12, which the page test expects as a manual link. Qualifier 0 gives an empty
  // field although it has a text.
  EXPECT_THAT(Rows(GetAdItems, 7, 10, "en"),
              ElementsAre("101|Plug||30|Nm||2|12", "100|Head|Turbo|40|Nm|<b>first</b>|1|head.gif",
                          "100|Head|Turbo|60|Nm||0|"));
  EXPECT_THAT(Rows(GetAdItemInt, 7, 101, "en", "DE"), ElementsAre("10|101|Plug||30|Nm||2|12"));
  EXPECT_THAT(Rows(GetAdItemInt1, 7, 100, "en", "DE"),
              ElementsAre(EndsWith("|head.gif|5"), "10|100|Head|Turbo|60|Nm||0||5"));
  EXPECT_THAT(Rows(GetAdMdItems, 7, "en"), ElementsAre("110|Oil||4.5|||0|"));
  EXPECT_THAT(Rows(GetAdItems, 7, 10, "de"), IsEmpty());

  GivenOilImage(".gif");
  // Neither 12 nor .gif, a name with nothing before its extension, is listed, and the main group's
  // own group.gif is left out too.
  EXPECT_THAT(Rows(GetAdImages, 7, 1), ElementsAre("head.gif"));
  EXPECT_THAT(Rows(GetAdImagesInt, 7, 2, "AT"), IsEmpty());
}

TEST_F(AdjustmentTest, ManufacturerIsFoundByItsWholeAnsiNameInAnyCase) {
  Given(R"(
      [TB_Topic_Manufacturer] ManufacturerID | ManufacturerName
      1 | MÖLL
      2 | MÖLLER
      [TB_Topic_ItemMpManufacturer] ItemMpID | ManufacturerID | ManufacturerItemName
      110 | 1 | Gold
      100 | 2 | Bolt
  )");
  // F6 is the single byte for ö in the Windows code page 1252. The small letters find MÖLL, while
  // MÖLLER stays out because it merely starts with the name.
  EXPECT_THAT(Rows(GetAdItemMpForManufacturer, "m\xF6ll", "en"), ElementsAre("110|Oil|Gold|2"));
}

TEST_F(AdjustmentTest, PageWithLinks) {
  // The row class changes with the item, not with the line: both lines of the head have row2, and
  // the next table starts again at row1. An empty cell holds a non-breaking space, and 4.5, which
  // has no unit, is followed by two. The comparison is exact down to the blank that ends the first
  // table tag and is absent from the second.
  EXPECT_EQ(Text(GetAdHtmlEx, 7, 1, "en", "img", 0), R"(<h1>Torques</h1>
<table border="0" cellpadding="2" cellspacing="0" width="100%" class="table1" >
<tr>
<th class="row1" colspan="4"><span class="h2_s">Plug</span></th>
</tr>
<tr>
<td width="30%" class="row1"><span class="n_s">&nbsp;</span></td>
<td width="30%" class="row1"><span class="n_s">30&nbsp;Nm</span></td>
<td width="35%" class="row1"><span class="n_s">&nbsp;</span></td>
<td width="5%"  class="row1"><span class="n_s"><a href="Þm12Þ"><img src="img\doc.png" alt="Manual"></a></span></td>
</tr>
<tr>
<th class="row2" colspan="4"><span class="h2_s">Head</span></th>
</tr>
<tr>
<td width="30%" class="row2"><span class="n_s">Turbo</span></td>
<td width="30%" class="row2"><span class="n_s">40&nbsp;Nm</span></td>
<td width="35%" class="row2"><span class="n_s"><b>first</b></span></td>
<td width="5%"  class="row2"><span class="n_s"><a href="Þphead.gifÞ"> <img src="img\img.png" alt="Image"></a></span></td>
</tr>
<tr>
<td width="30%" class="row2"><span class="n_s">Turbo</span></td>
<td width="30%" class="row2"><span class="n_s">60&nbsp;Nm</span></td>
<td width="35%" class="row2"><span class="n_s">&nbsp;</span></td>
<td width="5%"  class="row2"><span class="n_s">&nbsp;</span></td>
</tr>
</table>
<h1>Fluids</h1>
<table border="0" cellpadding="2" cellspacing="0" width="100%" class="table1">
<tr>
<th class="row1" colspan="4"><span class="h2_s">Oil</span></th>
</tr>
<tr>
<td width="30%" class="row1"><span class="n_s">&nbsp;</span></td>
<td width="30%" class="row1"><span class="n_s">4.5&nbsp;&nbsp;</span></td>
<td width="35%" class="row1"><span class="n_s">&nbsp;</span></td>
<td width="5%"  class="row1"><span class="n_s">&nbsp;</span></td>
</tr>
</table>)");

  ASSERT_EQ(SetCssFormat("VXW1"), VEXA_OK);
  // The prefix goes into both the link and the image source, so its quote and ampersand must be
  // escaped to keep the attributes whole.
  EXPECT_THAT(
      Text(GetAdItemHtmlExInt, 7, 100, "en", "img", "/a\"&/", 0, "DE"),
      HasSubstr(R"(<a href="Þp/a&quot;&amp;/head.gifÞ"> <img src="/a&quot;&amp;/foto.gif")"));
}

TEST_F(AdjustmentTest, EmbeddedImageIsStoredInTheFolderAndAddressedByThePrefix) {
  ASSERT_EQ(SetImageInDB(1), VEXA_OK);
  // With the flag at 1 the picture gets a row of its own above its value and the link column is
  // gone, so the cells take 30, 30 and 40 percent instead of 30, 30, 35 and 5. The file goes to
  // the folder from Path, while the page names it by pics/.
  EXPECT_THAT(
      Text(GetAdItemHtmlExInt, 7, 100, "en", Path("").c_str(), "pics/", 1, "DE"),
      StartsWith(R"(<table border="0" cellpadding="2" cellspacing="0" width="100%" class="table1">
<tr>
<th class="row1" colspan="3"><span class="h2_s">Head</span></th>
</tr>
<tr>
<td class="row1" colspan="3"><span class="n_s"><img src="pics/head.gif" alt="Image" width="33%" border="1"></span></td>
</tr>
<tr>
<td width="30%" class="row1"><span class="n_s">Turbo</span></td>
<td width="30%" class="row1"><span class="n_s">40&nbsp;Nm</span></td>
<td width="40%" class="row1"><span class="n_s"><b>first</b></span></td>
</tr>
<tr>
<td width="30%")"));
  EXPECT_EQ(ReadFile("head.gif"), "GIF");
}

TEST_F(AdjustmentTest, EachKindOfPageReadsItsIdInItsOwnWay) {
  // 11 is a sub group here, but neither a main group nor an item. A page without rows is a lone
  // closing tag with no opening one before it.
  EXPECT_EQ(Text(GetAdHtmlExInt, 7, 11, "en", "", "", 0, "DE"), "</table>");
  EXPECT_THAT(Text(GetAdSubGrpHtmlExInt, 7, 11, "en", "", "", 0, "DE"),
              AllOf(StartsWith("<table"), HasSubstr(">Oil<"), Not(HasSubstr(">Head<"))));
  EXPECT_EQ(Text(GetAdItemHtmlExInt, 7, 11, "en", "", "", 0, "DE"), "</table>");
}

// The values of a page in their order: the text of each value cell.
std::vector<std::string> PageValues(const std::string& page) {
  // The number must follow the span directly and be followed by a non-breaking space, so cells
  // that hold Turbo, the added text or nothing do not match. From the oil's cell it captures 4.5.
  static const std::regex value_cell(R"(<span class="n_s">([0-9.]+)&nbsp;)");
  std::vector<std::string> values;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), value_cell);
       it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1]);
  return values;
}

TEST_F(AdjustmentTest, PageShowsEveryRowEvenWhenTwoReadAlike) {
  // The head is placed in a second sub group, and the plug's value is entered again under a
  // qualifier that has no text, so that it reads like the entry without a qualifier.
  Given(R"(
      [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
      11 | 100 | 2
      [TB_AD_AD] TypeID | ItemMpID | QualColID | TypeValueID
      7 | 101 | 9 | 2
  )");
  // On the page of item 100 its two placements give 40, 40, 60, 60, because there the order of the
  // values comes before the placement. On the main group page each placement stays within its sub
  // group, so 40 and 60 return after 4.5. Merging equal rows would show 30 just once.
  const struct {
    std::string page;
    std::vector<std::string> values;
  } cases[] = {
      {Text(GetAdItemHtmlExInt, 7, 101, "en", "", "", 0, "DE"), {"30", "30"}},
      {Text(GetAdItemHtmlExInt, 7, 100, "en", "", "", 0, "DE"), {"40", "40", "60", "60"}},
      {Text(GetAdSubGrpHtmlExInt, 7, 10, "en", "", "", 0, "DE"), {"30", "30", "40", "60"}},
      {Text(GetAdHtmlExInt, 7, 1, "en", "", "", 0, "DE"),
       {"30", "30", "40", "60", "4.5", "40", "60"}},
  };
  for (const auto& [page, values] : cases) EXPECT_EQ(PageValues(page), values) << page;
}

TEST_F(AdjustmentTest, MaintenancePageIsNeverHeldAndLeavesTheHeldResult) {
  const std::string held = Text(GetAdMainGroups, 7, "en");
  for (int call = 0; call < 2; ++call) {
    // Empties the record of statements, so that those found after the page call are its own.
    // Finding some in the second round as well shows that the page was built anew.
    TakeStatements();
    EXPECT_THAT(Text(GetAdMdHtmlEx, 7, 1, "en", "", 0),
                AllOf(StartsWith("<h1>Fluids</h1>"), Not(HasSubstr("Torques"))));
    EXPECT_THAT(TakeStatements(), Not(IsEmpty()));
  }
  EXPECT_EQ(Text(GetAdMainGroups, 7, "en"), held);
  EXPECT_THAT(TakeStatements(), IsEmpty());
}

TEST_F(AdjustmentTest, PageFileIsWrittenWhollyOrNotAtAll) {
  const std::string path = Path("page.html");
  ASSERT_EQ(GetAdMdHtml(7, 1, "en", path.c_str(), "", 0), VEXA_OK);
  const std::string page = ReadFile("page.html");
  EXPECT_THAT(page, AllOf(HasSubstr("<title>Vexaworks Adjustment Data</title>"),
                          HasSubstr("<body>\n<h1>Fluids</h1>"), EndsWith("</html>\n")));

  // The page of GetAdHtml would contain Torques as well, so an overwritten file would differ from
  // the text kept above. The failed statement and the null argument must both leave the old file
  // as it was.
  FailStatementAfter(0);
  EXPECT_EQ(GetAdHtml(7, 1, "en", path.c_str(), "", 0), VEXA_DB_STATEMENT_FAILED);
  EXPECT_EQ(GetAdHtml(7, 1, "en", path.c_str(), nullptr, 0), VEXA_FAILED);
  EXPECT_EQ(ReadFile("page.html"), page);
  EXPECT_EQ(GetAdHtml(7, 1, "en", Path("none/page.html").c_str(), "", 0), VEXA_FILE_ERROR);
}

TEST_F(AdjustmentTest, ImageThatCannotBeStoredInTheFolderEndsThePage) {
  // This name would climb out of img into the folder above it. The folder img has to exist, or the
  // call would fail for want of it, as the last call does, and prove nothing about the name.
  GivenOilImage("../escape.gif");
  ASSERT_EQ(SetImageInDB(1), VEXA_OK);
  std::filesystem::create_directory(Path("img"));
  EXPECT_EQ(Status(GetAdMdHtmlEx, 7, 1, "en", Path("img").c_str(), 1), VEXA_FILE_ERROR);
  EXPECT_FALSE(std::filesystem::exists(Path("escape.gif")));
  EXPECT_EQ(Status(GetAdItemHtmlExInt, 7, 100, "en", Path("none").c_str(), "", 1, "DE"),
            VEXA_FILE_ERROR);
}

}  // namespace
}  // namespace vexa
