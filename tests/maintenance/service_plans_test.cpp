/*
 * Checks the maintenance plan of one vehicle type as rows, as HTML pages and as a map of cited
 * amounts. The fixture writes a small database from text tables, and some tests add rows with
 * Given before they call again. Text and Rows run the functions under test, and the free helpers
 * below rebuild the expected markup piece by piece. Those helpers leave cells and rows open on
 * purpose, so the order in which they are joined matters. Calls with the same arguments may be
 * answered from a held page, which a test that changes the data between them has to displace.
 */
#include "maintenance/adjustment_texts.h"
#include "support/fixture.h"

namespace vexa {
namespace {

// Type 7, of class 1 and built from 2015, has the service 1 and the add-on works 2 and 3.
class ServicePlanTest : public HostTest {
 protected:
  // The ids are chosen so that near misses show. The type is built from 201501, so the manual on
  // item 301 fits, while the one on 302 starts with 201502 and must not give a link. Item 299 is
  // cited in block 10 but has no value, and work 2 has no row in TB_MD_WorkAddOn and so no plan of
  // its own.
  ServicePlanTest() {
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        [TB_TreeRange] RangeID | ClassID
        1 | 1
        [TB_TreeType] TypeID | RangeID
        7 | 1
        [TB_TreeAddInfo] TypeID | AddInfoKeyID | CountryID | KeyValueTextID
        7 | 3 | 0 | 1
        [TB_TreeAddInfoText] TextID | LangCode | TextStr
        1 | 0 | 201501
        [TB_LT_LT TypeID=7] WorkID | ItemMpID | KorID | QualColID
        1 | 100 | 4 | 5
        2 | 101 | 7 | 0
        3 | 102 | 7 | 0
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        100 | Service
        101 | Oil
        102 | Belt
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        4 | do
        7 | renew
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0 | all
        5 | Turbo
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        3   | Extras
        7   | Reset
        8   | Tyres
        9   | Depth
        13  | Spare
        14  | FL
        461 | Careful
        # The oil's amount is item 200 and its grade item 201.
        [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
        101 | 200
        [TB_Topic_ItemLT_ItemADSpec] LtItemMpID | AdItemMpID
        101 | 201
        [TB_AD_AD TypeID=7] ItemMpID | QualColID | TypeValueID
        200 | 0 | 1
        200 | 5 | 2
        201 | 0 | 1
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID | SortNr
        1 | 1 | 1 | 1
        2 | 2 | 2 | 2
        [TB_AD_ADValue QuantityID=1] ValueID
        1
        2
        [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
        1 | 4
        2 | 5
        [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
        1 | l
        # The vehicle has manuals on the items 300 and 301. That on 302 is for later ones.
        [TB_Topic_ItemLT_ItemTM] LtItemMpID | KorID | TmItemMpID
        102 | 7 | 301
        [TB_TM_TypeManuals] Type_ID | ItemMpID | ManualID
        7 | 300 | 30
        [TB_TM_AutoTypeManuals Class_ID=1] ItemMpID | ManualID | Build_From
        301 | 31 | 201501
        302 | 32 | 201502
        [TB_MD_WorkAddOn] WorkID | ManualID
        1 | 10
        3 | 11
        [TB_TM_Panels] ManualID | Panel | Field | BlockID
        10 | 1 | 1 | 10
        10 | 2 | 1 | 11
        11 | 1 | 1 | 11
        [TB_TM_BlockContent] BlockID | OrderID | KindOfContentID | ContentID | FormatID | KindOfLinkID | LinkID | PreText
        10 | 1 | 2 |   1 |  1 | 1 | 300 | 1.
        10 | 2 | 6 | 200 |  0 | 0 |   0 |
        10 | 3 | 3 |   0 |  0 | 0 |   0 |
        10 | 4 | 2 |   2 | 12 | 1 | 302 |
        10 | 5 | 3 |   0 |  0 | 0 |   0 |
        10 | 6 | 6 | 299 |  0 | 0 |   0 |
        10 | 7 | 0 |   0 |  0 | 0 |   0 |
        11 | 1 | 2 |   3 |  5 | 1 | 301 |
        11 | 2 | 3 |   0 |  0 | 0 |   0 |
        11 | 3 | 2 |   1 |  0 | 0 |   0 |
        [TB_TM_Texts] TmTextID | TextID
        1 | 1
        2 | 39949
        3 | 3
        [TB_TM_Texts_TXT LangCode=en] TextID | TextStr
        1     | Fill
        3     | Tension
        39949 | Field action
    )");
  }

  // Add-on works are passed as negative ids. 0 and 99 name no work of the type and must be passed
  // over without an error, also when they stand between valid ones.
  static constexpr int kAddOns[] = {-2, 0, -3, 99};
};

// Gives the opening tag alone. What follows has to supply the row and cell, and kTableEnd closes
// all three.
std::string Table(int padding = 0) {
  return R"(<table border="0" width="100%" cellspacing="0" cellpadding=")" +
         std::to_string(padding) + "\" class=\"table1\">\n";
}

// Opens a row and closes its two narrow cells, but not the row, so the caller must go on with the
// content cell.
std::string CheckBox(const std::string& alignment = "") {
  return "<tr>\n<td width=\"14\"" + alignment + R"(>
<img src="SelectBox.gif" width="100%" border="0" alt="SelectBox">
</td>
<td width="8">
</td>
)";
}

// Starts by closing the cell and row before it, so it can follow an open content cell but cannot
// begin a table.
std::string NextRow(const std::string& style) {
  return "</td>\n</tr>\n" + CheckBox(" valign=\"top\"") + "<td class=\"" + style + "\">\n";
}

const std::string kTableEnd = "</td>\n</tr>\n</table>\n";

// A complete table, unlike the helpers above, so headings can be joined without a closing piece.
std::string Heading(const std::string& style, const std::string& text) {
  return Table() + "<tr>\n<td>\n<span class=\"" + style + "\">" + text + "</span>\n" + kTableEnd;
}

// One line of the add-on section. An empty content still yields the box and an empty span.
std::string CheckLine(const std::string& content) {
  return "<br style=\"font-size:2pt\">\n" + Table() + CheckBox() + "<td>\n<span class=\"n_s\">" +
         content + "</span>\n" + kTableEnd;
}

TEST_F(ServicePlanTest, RowsAreTheEndedLinesOfEachPlan) {
  // A text with KindOfContentID 3 after it makes a row. The last text of block 11 has no such end
  // and is missing here. Field action has no link because the manual on item 302 is too late for
  // the type. Tension appears under -3 alone, although panel 2 of manual 10 names block 11 too.
  EXPECT_THAT(Rows(GetMdManual, -1, kAddOns, 4, "en"),
              ElementsAre("1|1. Fill(4 l; Turbo 5 l)|Þi300Þ", "1|Field action|", "1||",
                          "-3|Tension|Þi301Þ"));
  // A count of 2 takes in -2 and 0, which add nothing, so the three rows of work 1 remain.
  EXPECT_EQ(Rows(GetMdManual, -1, kAddOns, 2, "en").size(), 3u);
  // An unknown main work gives no rows at all, even though -3 in the same call has a plan.
  EXPECT_THAT(Rows(GetMdManual, 99, kAddOns, 4, "en"), IsEmpty());
}

TEST_F(ServicePlanTest, PageOfAService) {
  // The 0 after the count leaves out the add-on section although add-ons are passed. Qualifier 0
  // is not named before its amount, so the text reads 4 l and not all 4 l, while qualifier 5 gives
  // Turbo 5 l.
  EXPECT_EQ(Text(GetMdManualHtmlEx, -1, kAddOns, 4, 0, "en"),
            Heading("h2_m", "Service  Turbo <br>Careful<br>") + Table(1) + CheckBox() +
                "<td class=\"row1\">\n"
                "<a href=\"Þi300Þ\">\n<span class=\"h2_l\">1. Fill</span>\n</a>"
                "<span class=\"n_s\"> ( 4 l; Turbo 5 l )</span>" +
                NextRow("row2") + "<span class=\"n_s\">Field action</span>\n" + NextRow("row1") +
                "<br>" + NextRow("row1") + "<br>" + kTableEnd);

  // Work 2 has no plan, so a dash takes the place of the table. Its amount moves into the heading,
  // tied to item 101 through TB_Topic_ItemLT_ItemADFill.
  EXPECT_EQ(Text(GetMdManualHtmlEx, 2, nullptr, 0, 0, "en"),
            Heading("h2_m", "Oil renew (4 l; Turbo 5 l)  <br>Careful<br>") +
                "<span class=\"n_s\">-</span><br>");
  // The data has no German texts. The page then has an empty heading instead of failing.
  EXPECT_EQ(Text(GetMdManualHtmlEx, 1, nullptr, 0, 0, "de"),
            Heading("h2_m", "") + "<span class=\"n_s\">-</span><br>");
  // An unknown work gives an empty page, not a heading with a dash, even with the add-on section
  // switched on.
  EXPECT_EQ(Text(GetMdManualHtmlEx, 99, nullptr, 0, 1, "en"), "");
}

TEST_F(ServicePlanTest, AddOnSection) {
  const std::string page = Text(GetMdManualHtmlEx, 1, kAddOns, 4, 1, "en");
  // Oil has no tie to a manual and stays plain text, while Belt links to item 301 through its tie.
  // Belt also has a plan, so its own heading and table follow the list. The ids 0 and 99 leave no
  // line between them.
  EXPECT_THAT(
      page,
      HasSubstr("<br>\n" + Table() + "<tr>\n<td width=\"50%\">\n" + Heading("h2_m", "Extras") +
                CheckLine("Oil renew ( 4 l; Turbo 5 l )") +
                CheckLine("\n<a href=\"Þi301Þ\">\n<span class=\"n_s\">Belt renew</span>\n</a>\n") +
                "<br>" + Heading("n_s", "Belt renew") + Table(1)));
  EXPECT_THAT(page, HasSubstr(kTableEnd + "<br>" + CheckLine("Reset") + CheckLine("") +
                              R"(</td><td width="50%">
<table border="1" width="100%" cellspacing="0" cellpadding="2" class="table1">
<tr>
<td><span class="h2_s">Tyres</span></td>
<td><span class="n_s">FL</span></td>)"));
  EXPECT_THAT(
      page,
      HasSubstr("Spare</span></td>\n</tr>\n<tr>\n<td width=\"20%\"><span class=\"n_s\">Depth"));
  // The inner table closes first, then the cell, row and table that hold the two halves of the
  // page.
  EXPECT_THAT(page, EndsWith("&nbsp;</td>\n</tr>\n</table>\n" + kTableEnd));
}

TEST_F(ServicePlanTest, AmountsLinkToTheGradeWhenAsked) {
  const std::string link = R"(( <a href="Þa201Þ" class="n_s">4 l; Turbo 5 l</a> ))";
  // The link goes to the grade, item 201, and not to the amount, item 200. It must appear both in
  // the plan's row and in the add-on line.
  EXPECT_THAT(Text(GetMdManualHtmlExIntWithADSpec, 1, kAddOns, 4, 1, "en", "DE"),
              AllOf(HasSubstr("<span class=\"n_s\"> " + link), HasSubstr("Oil renew " + link)));
}

TEST_F(ServicePlanTest, TiesToWhatTheVehicleLacksLeaveThePageAsItIs) {
  const auto page = [&] {
    return Text(GetMdManualHtmlExIntWithADSpec, 1, kAddOns, 4, 1, "en", "DE");
  };
  const std::string before = page();
  // The new ids lie on both sides of the valid ones, such as 198 below 200 and 199 and 299 around
  // 201. Taking the lowest or the highest tied item would therefore change the page. The type has
  // values or manuals for none of them.
  Given(R"(
      [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
      101 | 198
      103 | 200
      [TB_Topic_ItemLT_ItemADSpec] LtItemMpID | AdItemMpID
      101 | 199
      101 | 299
      [TB_Topic_ItemLT_ItemTM] LtItemMpID | KorID | TmItemMpID
      102 | 7 | 298
      [TB_TM_BlockContent] BlockID | OrderID | KindOfContentID | KindOfLinkID | LinkID
      10 | 8 | 2 | 1 | 0
  )");
  Text(GetMdManual, 1, nullptr, 0, "en");  // Takes the place of the held page.
  EXPECT_EQ(page(), before);
}

TEST_F(ServicePlanTest, AmountsOfAWorkComeInTheOrderOfTheirCitation) {
  // Type value 2, of qualifier 5, gets a second value with SortNr 0. The sort numbers 0, 1 and 2
  // then run across both qualifiers, which puts Turbo 4 l before the plain 4 l instead of grouping
  // the Turbo values.
  Given(R"(
      [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID | SortNr
      3 | 2 | 1 | 0
  )");
  EXPECT_THAT(Text(GetMdManualHtmlEx, 1, kAddOns, 4, 1, "en"),
              AllOf(HasSubstr("> ( Turbo 4 l;  4 l; Turbo 5 l )"),
                    HasSubstr("Oil renew ( Turbo 4 l;  4 l; Turbo 5 l )")));
}

TEST_F(ServicePlanTest, FieldActionGoesWithItsNewLine) {
  // Compared with the full page there is one row less: the text is dropped together with the line
  // end after it, so no blank row stays in its place.
  EXPECT_THAT(
      Text(GetMdManualHTMLWithoutFieldActionTexts, 1, nullptr, 0, 0, "en", "DE"),
      EndsWith("5 l )</span>" + NextRow("row2") + "<br>" + NextRow("row2") + "<br>" + kTableEnd));
}

TEST_F(ServicePlanTest, PageFileIsWrittenWhollyOrNotAtAll) {
  const std::string path = Path("plan.html");
  // The quote in the path must come out as an entity, or it would end the src attribute early.
  ASSERT_EQ(SetImagePathForMd("a\"b/"), VEXA_OK);
  ASSERT_EQ(GetMdManualHtml(1, kAddOns, 4, 1, "en", path.c_str()), VEXA_OK);
  const std::string page = ReadFile("plan.html");
  EXPECT_THAT(page, AllOf(HasSubstr("<title>Vexaworks Maintenance Data</title>"),
                          HasSubstr("src=\"a&quot;b/SelectBox.gif\""), EndsWith("</html>\n")));

  // The statement fails while the page is being built, after a good file exists. The file must
  // keep its former content, so nothing may be written before the page is complete.
  FailStatementAfter(3);
  EXPECT_EQ(GetMdManualHtml(1, kAddOns, 4, 1, "en", path.c_str()), VEXA_DB_STATEMENT_FAILED);
  EXPECT_EQ(ReadFile("plan.html"), page);
  // The folder none does not exist, which must be reported as a file error.
  EXPECT_EQ(GetMdManualHtml(1, nullptr, 0, 0, "en", Path("none/plan.html").c_str()),
            VEXA_FILE_ERROR);
}

TEST_F(ServicePlanTest, CitationsOfTablesAndBlocks) {
  // Item 201 serves as the grade of item 101 in the fixture and as an amount of item 102 here.
  // Unit 2 of the block is a text whose ContentID happens to be 200, the id of an amount.
  Given(R"(
      [TB_TM_TableContent] TableID | BlockID
      4 | 20
      [TB_TM_BlockContent BlockID=20] OrderID | KindOfContentID | ContentID
      1 | 6 | 201
      2 | 2 | 200
      # The type has no values for this grade.
      [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
      102 | 201
      [TB_Topic_ItemLT_ItemADSpec] LtItemMpID | AdItemMpID
      102 | 299
  )");
  const AdScope scope{7, "en", 1};
  const QualifierTextMap table =
      LoadContentQualifierMap(scope, ContentContainer::kTable, 4, /*with_links=*/true);
  // One entry proves that the text unit was not taken for a citation of item 200.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at(201).text, "4 l");
  // Item 102 does have a grade, 299, but the type has no value for it, so the link is left out.
  EXPECT_EQ(table.at(201).link_id, kNoGradeLink);
  EXPECT_EQ(LoadContentQualifierMap(scope, ContentContainer::kBlock, 10).at(200).text,
            "4 l; Turbo 5 l");
  // Block 11 cites nothing, yet key 0 is present with an empty text; at() would throw without it.
  EXPECT_EQ(LoadContentQualifierMap(scope, ContentContainer::kBlock, 11).at(0).text, "");
}

}  // namespace
}  // namespace vexa
