/*
 * Fills the kDat database with a small set of labour-time master rows before each test body runs,
 * and reads the ids back out of result rows. The base constructor has already connected empty
 * databases, so the load in the constructor works at once, and a later Given in a test adds to
 * these rows instead of replacing them.
 */
#pragma once

#include "support/fixture.h"

namespace vexa {

// Types 1 and 2 of one make, two countries, and short names; each test adds its own works.
class LabourTest : public HostTest {
 protected:
  LabourTest() {
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        2 | AT
        [TB_TreeRange] RangeID | MakeID
        3 | 4
        [TB_TreeType] TypeID | RangeID
        1 | 3
        2 | 3
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        1 | joint
        2 | Extra
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        10 | Belt
        20 | Cover
        30 | Seal
        40 | Access
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        3 | refit
        4 | do
        7 | renew
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0 | any
        8 | turbo
        9 | cooled
        [TB_LT_WorkPos] WorkPosID | WorkPosText
        1 | A1
        2 | B2
        [TB_Topic_SubGR] SGRID
        50
        72
        73
        [TB_Topic_MainGRSubGR] MGID | SGRID
        5 | 50
        7 | 72
        7 | 73
        [TB_Application_Parameter] Parameter | ParameterValue
        MaintenanceGroup   | 7
        ServiceSubGroup    | 72
        AdditionalSubGroup | 73
        WearPartGroup      | 79
    )");
  }
};

// The first field of each row.
inline std::vector<int> LeadingIds(const std::vector<std::string>& rows) {
  std::vector<int> ids;
  // std::stoi stops at the first character that is no digit, so "110|7|refit" gives 110; a row
  // that does not start with a number throws.
  for (const std::string& row : rows) ids.push_back(std::stoi(row));
  return ids;
}

}  // namespace vexa
