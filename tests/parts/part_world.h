// A small vehicle, type 1 of make 5, whose works and parts show one rule each.
#pragma once

#include "support/fixture.h"

namespace vexa {

// googletest builds a new fixture object for each test, so these rows are loaded again before each
// test body. The tests compare whole result lists, so a row added here can change results in tests
// that don't mention it. In a block, a bracketed line names a table, its Name=value pairs hold for
// each row below it, and the next line lists the columns.
class PartWorld : public HostTest {
 protected:
  // The two blocks are tied together by ids alone. ItemMpID 20 is Belt in the first block and the
  // item of KIT in the second, CountryID 2 is AT in both, and QualColID 8 gives KIT the text
  // "genuine kit". Change an id in both places.
  PartWorld() {
    // Type 1 reaches make 5 through range 1. Work 150 counts as maintenance because its item 50
    // lies in main group 9, which the MaintenanceGroup parameter names. Value column 1 (4,5) is
    // excluded from AT and column 2 (5 - 6) is granted to AT, so DE gets 4,5. The coolant's
    // 6500,75 ml times 0.001 gives 6.50075 l, which shows how many decimals a result keeps.
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        2 | AT
        [TB_TreeMake] MakeID
        5
        [TB_TreeRange] RangeID | MakeID
        1 | 5
        [TB_TreeType] TypeID | RangeID
        1 | 1
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        28 | not sold
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        10  | Oil
        11  | Filter
        12  | Seal
        20  | Belt
        21  | Roller
        30  | Pump
        31  | Coolant
        40  | Strut
        50  | Service
        110 | Oil capacity
        131 | Coolant capacity
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        4 | do
        7 | renew
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0    | any
        3    | estate
        7    | with filter
        8    | genuine kit
        6495 | genuine

        # The sub groups put the belt drive before the lubrication.
        [TB_Topic_MainGR] MGID | SortNr
        1 | 1
        9 | 2
        [TB_Topic_MainGRSubGR] MGID | SGRID | SortNr
        1 | 1 | 2
        1 | 2 | 1
        9 | 9 | 1
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        1 | 10 | 1
        1 | 11 | 2
        1 | 12 | 3
        1 | 40 | 4
        2 | 20 | 1
        2 | 21 | 2
        2 | 30 | 3
        2 | 31 | 4
        9 | 50 | 1
        [TB_Application_Parameter] Parameter | ParameterValue
        DateOfDbUpdate   | 01.03.2024
        MaintenanceGroup | 9

        # A work has its item's id plus 100.
        [TB_LT_LT TypeID=1 WorkTime=1] WorkID | ItemMpID | KorID
        110 | 10 | 7
        111 | 11 | 7
        112 | 12 | 7
        120 | 20 | 7
        121 | 21 | 7
        130 | 30 | 7
        131 | 31 | 7
        140 | 40 | 7
        150 | 50 | 4
        [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID | EssentialPart | MdSparePart
        110 | 12 | 1 | 0
        120 | 21 | 1 | 0
        150 | 10 | 0 | 1
        150 | 12 | 1 | 0
        [TB_LT_LTExclusive KorID=7] WorkID | ItemMpID | EssentialPart
        130 | 20 | 0
        130 | 31 | 1
        150 | 31 | 1

        # The oil takes 4,5 l, in AT a range. The coolant is given in ml and sold by the litre.
        [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
        10 | 110
        31 | 131
        [TB_AD_AD TypeID=1] ItemMpID | QualColID | TypeValueID
        110 | 7 | 1
        131 | 0 | 2
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID
        1 | 1 | 1
        2 | 1 | 2
        3 | 2 | 3
        [TB_AD_ValueCountryRestriction] TypeValueColID | CountryID | Exclude
        1 | 2 | 1
        2 | 2 | 0
        [TB_AD_ADValue] ValueID | QuantityID
        1 | 1
        2 | 1
        3 | 2
        [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
        1 | 4,5
        2 | 5 - 6
        3 | 6500,75
        [TB_AD_ADQuantity] QuantityID | ConvQuantityID | Conversion
        2 | 1 | 0.001
        [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
        1 | l
        2 | ml
    )");
    // The pump chain runs from A to D but is priced in part: DE has B at 70 and C at 80, AT has B
    // at 75, and D has no price, so its last priced number depends on the country. BELT has
    // Type_ID 0 and so comes to type 1 as a member of KIT. The rows of make 6 for OIL would show
    // up if a statement forgot the make.
    Given(Source::kPpdb, R"(
        [TB_Part_Part MakeID=5] PartID | Type_ID | ItemMpID | BodyQualColID | QualColID | CountryID | PartNr | IsSet | NotToOrder
        1  | 1 | 10 | 0 | 0 | 0 | OIL     | 0 | 0
        2  | 1 | 11 | 0 | 0 | 0 | FIL'1   | 0 | 0
        3  | 1 | 11 | 0 | 0 | 2 | FIL-AT  | 0 | 1
        4  | 1 | 20 | 0 | 8 | 0 | KIT     | 1 | 0
        5  | 0 | 20 | 0 | 0 | 0 | BELT    | 0 | 0
        6  | 1 | 21 | 0 | 0 | 0 | ROLLER  | 0 | 0
        7  | 1 | 30 | 0 | 0 | 0 | PUMP-B  | 0 | 0
        8  | 1 | 40 | 3 | 0 | 0 | STRUT   | 0 | 0
        9  | 1 | 40 | 4 | 7 | 0 | NULL    | 0 | 1
        10 | 2 | 30 | 0 | 0 | 0 | PUMP-A  | 0 | 0
        [TB_Part_PartSet] PartID | SetPartID | Quantity
        4 | 5 | 0
        4 | 6 | 3
        [TB_Part_Replacement] MakeID | PartNr | NewPartNr
        5 | PUMP-A | PUMP-B
        5 | PUMP-B | PUMP-C
        5 | PUMP-C | PUMP-D
        6 | OIL    | FOREIGN
        [TB_Part_Price] PartPriceID | MakeID | CountryID | PartNr | PartPrice | PriceDate
        1  | 5 | 1 | OIL     | 9    | 2023-01-01
        2  | 5 | 1 | OIL     | 10   | 2024-01-01
        3  | 6 | 1 | OIL     | 99   | 2025-01-01
        4  | 5 | 1 | FIL'1   | 12.5 | NULL
        5  | 5 | 2 | FIL-AT  | 14   | NULL
        6  | 5 | 1 | KIT     | 90   | NULL
        7  | 5 | 1 | BELT    | 40   | NULL
        8  | 5 | 1 | ROLLER  | 20   | NULL
        9  | 5 | 1 | PUMP-B  | 70   | NULL
        10 | 5 | 1 | PUMP-C  | 80   | NULL
        11 | 5 | 2 | PUMP-B  | 75   | NULL
        12 | 5 | 1 | STRUT   | 30   | NULL
        13 | 5 | 1 | MAT     | 25   | NULL
        14 | 5 | 1 | FOREIGN | 1    | NULL
    )");
  }
};

}  // namespace vexa
