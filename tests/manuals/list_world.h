// A small topic tree with manuals, for the vehicle data and the wiring database alike.
#pragma once

#include "support/fixture.h"

namespace vexa {

// Holds the vehicle rows, which the constructor writes for each test. The topic tree is left to
// GivenManuals, so a derived test must call that itself, before it reads a list, with the source
// that it wants to fill.
class ManualListTest : public HostTest {
 protected:
  // Type 7 is a diesel of class 1, built from 2017, in Austria from 2010. Type 8 has no such data.
  ManualListTest() {
    // Key 3 carries the build month and key 10 the fuel. The fuel goes through a second table,
    // where key value 3 becomes fuel type 2. The row for country 2 gives 201001 in place of
    // 201703, so a manual built from 201703 just fits type 7 in general but begins after its month
    // in Austria.
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        2 | AT
        [TB_TreeRange] RangeID | ClassID
        1 | 1
        2 | 5
        [TB_TreeType] TypeID | RangeID
        7 | 1
        8 | 2
        [TB_TreeAddInfo TypeID=7] AddInfoKeyID | CountryID | KeyValueTextID
        3  | 0 | 1
        3  | 2 | 2
        10 | 0 | 3
        [TB_TreeAddInfoText LangCode=0] TextID | TextStr | IntValue
        1 | 201703 | 201703
        2 | 201001 | 201001
        [TB_TM_FuelTypeID] FuelKeyValueTextID | FuelTypeID
        3 | 2
    )");
  }

  // Brakes (2) comes before Engine (1); Secret (3) is hidden; Cables (30) holds wiring diagrams.
  // The manuals for the kind of type 7 begin with 9; 998 and 999 are for other kinds.
  void GivenManuals(Source source) {
    // Sort numbers run against the ids, with item 101 before 100 and subgroup 11 before 10, so a
    // list sorted by id is noticed. Item 100 has manuals of its own, 41 and 42, and others for its
    // kind, 91 and 92. Qualifiers 2, 12 and 30 sort differently as numbers and as text, where 12
    // comes before 2. Manual 93 meets type 7 exactly, with 201703 and fuel 2, while 998 differs in
    // fuel and 999 in class. The nearly empty TB_TM_Manual rows are there for the ids alone.
    Given(source, R"(
        [TB_Topic_MainGR] MGID | MGTextID | SortNr | ImageID | DomainID
        1 | 1 | 2 | 1    | 8
        2 | 2 | 1 | NULL | 1
        3 | 3 | 3 | NULL | 1
        4 | 4 | 4 | NULL | 1
        [TB_Topic_MainGR_TXT LangCode=en] MGTextID | TextStr
        1 | Engine
        2 | Brakes
        3 | Secret
        4 | Electrics
        [TB_Image] ImageID | ImageName
        1 | engine.png
        2 | belts.png
        [TB_Topic_MainGRSubGR] MGID | SGRID | SortNr
        1 | 10 | 2
        1 | 11 | 1
        2 | 20 | 1
        3 | 25 | 1
        4 | 30 | 1
        [TB_Topic_SubGR] SGRID | SGRTextID | ImageID
        10 | 10 | 2
        11 | 11 | NULL
        20 | 20 | NULL
        25 | 25 | NULL
        30 | 30 | NULL
        [TB_Topic_SubGR_TXT LangCode=en] SGRTextID | TextStr
        10 | Belts
        11 | Cooling
        20 | Discs
        25 | Keys
        30 | Cables
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        10 | 100 | 2
        10 | 101 | 1
        11 | 110 | 1
        20 | 200 | 1
        25 | 250 | 1
        30 | 300 | 1
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        100 | Belt
        101 | Pulley
        110 | Pump
        200 | Disc
        250 | Key
        300 | Loom
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        2  | two
        12 | twelve
        30 | thirty
        31 | more
        [TB_Application_Parameter] Parameter | ParameterValue
        NotVisibleTMGroup     | 3
        WiringDiagramSubGroup | 30
        [TB_TM_TypeManuals] Type_ID | ItemMpID | QualColID | ManualID
        7 | 100 | 30 | 41
        7 | 100 | 12 | 42
        7 | 101 | 2  | 43
        7 | 250 | 2  | 44
        7 | 300 | 2  | 45
        8 | 110 | 2  | 46
        [TB_TM_AutoTypeManuals] ItemMpID | QualColID | ManualID | Class_ID | Build_From | FuelTypeID
        100 | 2  | 91  | 1 | 200001 | 0
        100 | 12 | 92  | 1 | 200001 | 0
        200 | 31 | 93  | 1 | 201703 | 2
        110 | 2  | 998 | 1 | 200001 | 1
        110 | 2  | 999 | 2 | 200001 | 0
        [TB_TM_Manual] ManualID
        41
        42
        43
        44
        45
        46
        91
        92
        93
        998
        999
    )");
  }
};

}  // namespace vexa
