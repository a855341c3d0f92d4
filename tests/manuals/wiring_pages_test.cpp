/*
 * Checks the HTML of wiring manuals for the screen and for print, down to the exact markup. The
 * fixture stores three small manuals whose page has a single field, and Field cuts that field out
 * so that a test need not repeat the frame around it. Links of a drawing become tooltips and click
 * targets on screen and a legend in print; a component list becomes a drop-down or a table. The
 * last test follows a drawing from the wiring data to a file.
 */
#include "platform/text.h"
#include "support/fixture.h"

namespace vexa {
namespace {

// Manual 1 shows a drawing with labelled elements, 2 one without, and 3 a component list.
class WiringPageTest : public HostTest {
 protected:
  WiringPageTest() {
    Given("[TB_Application_Parameter] Parameter | ParameterValue\nCableColorItemMpID | 90");
    // Block 4 belongs to no panel and is reached through block 3, whose first line has 4 as
    // ContentID. Its lines are stored in the order 1, 3, 2 and must come out by OrderID. The
    // PreText of the first one closes the value and adds the selected attribute by itself.
    Given(Source::kWiring, R"(
        [TB_TM_Panels Panel=1 Field=1] ManualID | BlockID
        1 | 1
        2 | 2
        3 | 3
        [TB_TM_BlockContent] BlockID | OrderID | KindOfContentID | ContentID | PreText
        1 | 1 |   5 | 1 |
        2 | 1 |   5 | 2 |
        3 | 1 | 104 | 4 |
        3 | 2 |  10 | 0 |
        4 | 1 | 105 | 1 | 0" selected = "selected
        4 | 3 | 105 | 3 | M1
        4 | 2 | 105 | 2 | G1
        [TB_TM_Texts] TmTextID | TextID
        1 | 1
        2 | 2
        3 | 3
        [TB_TM_Texts_TXT LangCode=en] TextID | TextStr
        1 | Choose
        2 | G1 Battery
        3 | M1 Motor M1
        [TB_Image] ImageID | ImageName
        1 | a.svg
        2 | b.svg
        [TB_WiringSVG] SVGName | SVGData
        a.svg | 0x41
        [TB_Image_LinkContent ImageID=1] ToolTipItemMpID | LinkedItemMpID | LinkType
        10 | 10 | 5
        20 | 20 | 5
        20 | 20 | 7
        30 | 30 | 7
        [TB_TM_TypeManuals] Type_ID | ItemMpID
        7 | 10
        7 | 20
        8 | 30
        [TB_Topic_ItemMp_TXT] ItemMpID | LangCode | TextStr
        10 | en | Fuse
        20 | en | Relay
        30 | en | Lamp
        90 | en | Colours
        10 | de | "it's \\ a\r\n</script><!--"
    )");
  }

  // What the page has in its one field.
  static std::string Field(auto call, int manual_id, const char* language = "en") {
    const std::string page = Text(call, 7, manual_id, language, "", "", "DE");
    // The marker is five characters long, so the field starts right behind it. The end is searched
    // from the back, as a field may hold table cells of its own; both markers must be in the page.
    const size_t start = page.find("</a>\n") + 5;
    return page.substr(start, page.rfind("</td>\n</tr>\n") - start);
  }

  static std::string Object(const std::string& address) {
    return "<object data=\"" + address +
           R"(" name="svg" id="svg" type="image/svg+xml" width="100%" height="800px" border="0" )"
           "style=\"z-index:1;\" wmode=\"transparent\"></object>\n";
  }
};

TEST_F(WiringPageTest, ScreenHasTooltipsAndFollowsWiringLinksThatTheTypeHas) {
  const std::string page = Field(GetWdManualHtmlExInt, -1);
  // There is one case for each link row, so 20 comes twice. The lamp has a tooltip too, although
  // its manual belongs to type 8.
  EXPECT_THAT(page, HasSubstr("switch(id) { \n"
                              "case '10': toolTip.innerHTML = ' Fuse '; break; \n"
                              "case '20': toolTip.innerHTML = ' Relay '; break; \n"
                              "case '20': toolTip.innerHTML = ' Relay '; break; \n"
                              "case '30': toolTip.innerHTML = ' Lamp '; break; \n"
                              "  default: return;    }"));
  // Item 10 has just a link of type 5 and 30 has no manual for type 7, so 20 alone remains of the
  // links. The 90 comes from the parameter CableColorItemMpID.
  const std::string_view navigation =
      " switch (id) { \n"
      "   case '20': id = 'w' + id; break; \n"
      "case '90': id = 'w' + id; break; \n"
      "    default: return;";
  // Two occurrences cut the page into three pieces.
  EXPECT_EQ(Split(page, navigation).size(), 3u) << "once for the pointer and once for the click";
  EXPECT_THAT(page, HasSubstr("document.location.href='Þ'+id+'Þ';"));
  EXPECT_THAT(page, EndsWith(R"(<br /><a href="Þw90Þ"><span class="n_m">Colours</span></a>)" +
                             Object("a.svg")));

  // On screen the sign of the manual id makes no difference.
  EXPECT_EQ(Field(GetWdManualHtmlExInt, 1), page);
  EXPECT_EQ(Field(GetWdManualHtmlExInt, 2), Object("b.svg"));
  // Item 90 has no German text, so neither its link nor its case is written.
  EXPECT_THAT(Field(GetWdManualHtmlExInt, 1, "de"), Not(HasSubstr("90")));
}

TEST_F(WiringPageTest, TooltipCannotLeaveItsScriptString) {
  // The quote, the backslash and the line ends are escaped for the script. The closing script tag
  // and the comment opening get a backslash too, because an HTML parser looks for them without
  // regard to script strings.
  EXPECT_THAT(Field(GetWdManualHtmlExInt, 1, "de"),
              HasSubstr(R"(innerHTML = ' it\'s \\ a\r\n<\/script><\!-- '; break;)"));
}

TEST_F(WiringPageTest, PrintHasALegendAndNoFirstBreakForANegativeId) {
  const std::string sheet = "<br><div align=\"center\" style=\"page-break-before:always\">\n";
  // The legend puts two items in a row and names 20 once despite its two links; the odd third item
  // is followed by a blank cell.
  EXPECT_THAT(Field(GetWdManualHtmlPrint, 1),
              AllOf(HasSubstr("function clickOnElement(id){ \n\treturn; \n} \n</script>\n" + sheet),
                    EndsWith("class=\"table1\">\n<tr><td>10 - Fuse</td><td>20 - Relay</td></tr>"
                             "<tr><td>30 - Lamp</td><td>&nbsp;</td></tr></table>")));
  // None of the items has a French text, so the legend is left out altogether.
  EXPECT_THAT(Field(GetWdManualHtmlPrint, 1, "fr"), EndsWith("</div>\n"));
  EXPECT_EQ(Field(GetWdManualHtmlPrint, 2), sheet + Object("b.svg") + "</div>\n");
  // Only the page break goes with the negative id; the drawing stays the same.
  EXPECT_EQ(Field(GetWdManualHtmlPrint, -2),
            "<br><div align=\"center\" >\n" + Object("b.svg") + "</div>\n");
}

TEST_F(WiringPageTest, ComponentListIsADropDownOnScreenAndALegendInPrint) {
  EXPECT_THAT(
      Field(GetWdManualHtmlExInt, 3),
      StartsWith("<div align=\"center\"> \n<select id=\"complist0\" name=\"complist0\" "
                 "onchange=\"zeigeTeil(this.value, svg0)\" size=\"1\"> \n"
                 "\t<option value=\"0\" selected = \"selected\">Choose</option> \n"
                 "\t<option value=\"G1\">G1 Battery</option> \n"
                 "\t<option value=\"M1\">M1 Motor M1</option> \n</select> \n</div> \n<div"));
  // In print the prompt is dropped and the code gets a cell of its own. It is taken out of the
  // text wherever it stands: "M1 Motor M1" becomes "M1" and "Motor".
  EXPECT_EQ(Field(GetWdManualHtmlPrint, 3),
            "###SVG###<br><div align=\"center\" style=\"page-break-before:always\">\n"
            "<table width=\"100%\" class=\"table1\"><br>\n"
            "\t<tr><td width=\"10%\"><span class=\"n_m\">G1</span></td>"
            "<td width=\"40%\"><span class=\"n_m\">Battery</span></td> \n"
            "\t<td width=\"10%\"><span class=\"n_m\">M1</span></td>"
            "<td width=\"40%\"><span class=\"n_m\">Motor</span></td></tr> \n</table>\n</div>\n");
  // The texts of the list exist in English alone, and a missing one fails the call.
  EXPECT_EQ(Status(GetWdManualHtmlPrint, 7, 3, "de", "", "", "DE"), VEXA_MANUAL_TEXT_MISSING);
}

TEST_F(WiringPageTest, DrawingsComeFromTheWiringData) {
  EXPECT_THAT(Rows(GetWdManualImages, -1), ElementsAre("a.svg"));
  // With this set, the page call below also writes the drawing into the directory it is given.
  ASSERT_EQ(SetWiringImageInDB(1), VEXA_OK);
  EXPECT_EQ(Status(GetWdManualHtmlExInt, 7, 1, "en", Path("").c_str(), "", "DE"), VEXA_OK);
  EXPECT_EQ(ReadFile("a.svg"), "A");
}

}  // namespace
}  // namespace vexa
