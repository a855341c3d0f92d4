/*
 * Checks the tyre exports on two small worlds: the tyres fitted to a vehicle, and a price
 * catalogue of tyres on sale. In the first, a tyre type leads through its equipments to tyre
 * columns, and from there to front and rear tyres with their sizes; tests add rows that compete
 * with the stored ones. In the second, a search filters by load and speed, and a price lookup must
 * match one article. Sizes are stored as text, so several tests turn on what counts as a number.
 */
#include "support/fixture.h"

namespace vexa {
namespace {

// These are Application values of tyres and also the TextIDs of the names Summer and Winter.
constexpr int kSummer = 41635;
constexpr int kWinter = 41634;

class TyresTest : public HostTest {
 protected:
  TyresTest() {
    // Types 10 and 11 share HSN and TSN, but 11 has no ABE; 12 has an ABE and another TSN. Only
    // tyre column 1 has a rear tyre. Tyres 5 and 6 carry sizes that could win wrongly: "wide" is
    // no number, and 1000 sorts before 205 as text.
    Given(R"(
        [TB_Tyre_TType TypeID=1] TTypeID | ABE | VSN | HSN | TSN
        10 | e1*10 | 001 | 0600 | ABC
        11 |       | 002 | 0600 | ABC
        12 | e1*12 | 003 | 0600 | XYZ
        [TB_Tyre_TTypeEquipment] TTypeID | TyreColID | FRTextID
        10 | 1 | 7
        10 | 2 | NULL
        11 | 3 | NULL
        11 | 4 | NULL
        11 | 5 | NULL
        [TB_Tyre_FTyreCol] TyreColID | TyreID
        1 | 1
        2 | 3
        3 | 4
        4 | 5
        5 | 6
        [TB_Tyre_RTyreCol] TyreColID | TyreID
        1 | 2
        [TB_Tyre_Tyre] TyreID | Application | TyreSize | LoadIndex | SpeedIndex | Width | PresDepth
        1 | 41635 | 205/55 R16 91H | 91   | H | 6.5  | 35
        2 | 41635 | 225/45 R 17    | 94   | W | 8    |
        3 | 41634 | 195/65-15      | NULL | T | NULL | 40
        4 | 41635 | 205/55 ZR16    | 91   | U | 7    | 35
        5 | 41635 | 185 R14        | 90   | S | 5    | 35
        6 | 41635 | 205/55 R16     | 91   |   | 7    | 35
        [TB_Tyre_TyreDetail TyreConstruction=R] TyreID | TyreWidth | AspectRatio | RimDiameter | LoadIndex | SpeedIndex
        1 | 205  | 55 | 16   | 91 | H
        2 | 225  | 45 | 17   | 94 | W
        3 | 195  | 65 | 15,5 | 88 | T
        4 | 205  | 55 | 16   | 91 | U
        5 | wide | 80 | 14   | 90 | S
        6 | 1000 | 55 | 16   | 91 | Q
        [TB_Tyre_Tyre_TXT LangCode=en] TextID | TextStr
        41635 | Summer
        41634 | Winter
        7     | mixed
    )");
  }
};

TEST_F(TyresTest, AVehicleHasTyreDataWhereItIsSold) {
  Given(R"(
      [TB_TreeCountry] CountryID | Country
      1 | DE
      2 | GB
      [TB_Vehicle_Data] Type_ID | Type_TD
      1 | 3
      2 | 0
      3 | 1
      4 | 1
      [TB_TreeRestriction] TypeID | CountryID | Exclude
      3 | 1 | 1
      4 | 1 | 0
  )");
  // Naming std::array in the first element lets the others be bare braces. Type 2 has no tyre
  // data; type 3 is excluded from DE; type 4 has Exclude 0 for DE, which limits it to DE. The
  // export without a country gives the DE result.
  for (const auto [type, in_de, in_gb] : {std::array{1, 1, 1}, {2, 0, 0}, {3, 0, 1}, {4, 1, 0}}) {
    EXPECT_EQ(Number(GetTdHasVehicle, type), in_de) << type;
    EXPECT_EQ(Number(GetTdHasVehicleInt, type, "GB"), in_gb) << type;
  }
}

TEST_F(TyresTest, TyreTypesNeedTheKbaNumberAndAnAbe) {
  Given(R"(
      [TB_TreeType] TypeID
      1
      [TB_TreeAddInfo] TypeID | AddInfoKeyID | KeyValueTextID
      1 | 12 | 5
      [TB_TreeAddInfoText] TextID | LangCode | TextStr
      5 | de | 0600ABC
  )");
  // HSN 0600 and TSN ABC together make up the vehicle's 0600ABC. Type 11 matches but lacks an ABE,
  // and type 12 has one but another number.
  EXPECT_THAT(Rows(GetTdTyreTypes, 1), ElementsAre("10|e1*10|0600ABC|001"));
}

TEST_F(TyresTest, EquipmentsAsTextsAndAsFields) {
  // Load and speed are appended to the stored size, which doubles 91H here. A missing depth drops
  // the ET part, a missing width gives a star, and without a rear tyre the front one is repeated.
  EXPECT_THAT(Rows(GetTdTyreData, 10, "en"),
              UnorderedElementsAre(
                  "6.50 x 16 ET 35.0|205/55 R16 91H 91H|8.00 x 17|225/45 R 17 94W|Summer|mixed",
                  "*|195/65-15 T|*|195/65-15 T|Winter|"));
  // Two equipments of type 10 and three of type 11 belong to the vehicle.
  EXPECT_EQ(Rows(GetTdTyresForVehicle, 1, "en").size(), 5U);

  // As fields, the sizes come from TB_Tyre_TyreDetail, so the winter tyre has load 88 although
  // TB_Tyre_Tyre holds none. Missing numbers become 0.00.
  EXPECT_THAT(Rows(GetTdTyreData1, 10, "en"),
              UnorderedElementsAre(
                  "6.50|16|35.00|205|55|R|91|H|8.00|17|0.00|225|45|R|94|W|Summer|mixed|41635|46089",
                  "0.00|15,5|40.00|195|65|R|88|T|0.00|15,5|40.00|195|65|R|88|T|Winter||41634|0"));
  EXPECT_EQ(Number(GetTdTyreData1PageCount, 10, "en"), 2);
}

TEST_F(TyresTest, TheSmallestTyreIsFoundByNumberAndWithUBeforeH) {
  // The answer is tyre 4 of type 11, so the search reaches beyond the type passed in. Tyre 1 has
  // the same size and load, but U ranks below H in speed, against the alphabet.
  EXPECT_THAT(Rows(GetTdTyreDataSmallestTyre, 10, kSummer, "en"),
              ElementsAre(StartsWith("7.00|16|35.00|205|55|R|91|U|")));
  // The rim of 15,5 counts as a number despite its comma.
  EXPECT_THAT(Rows(GetTdTyreDataSmallestTyre, 10, kWinter, "en"),
              ElementsAre(EndsWith("|Winter||41634|0")));
}

// The server's ISNUMERIC admits a lone sign, point or currency sign, which no rank can be made of,
// and no empty size, which would convert to 0.
TEST_F(TyresTest, TheSmallestTyreHasSizesThatAreNumbers) {
  // Each added tyre spoils one field: a lone sign, point or currency sign in 7 to 10, an empty
  // text in 11 to 14. Tyres 12 to 14 are 185 wide and would beat the expected 205 if they were let
  // in.
  Given(R"(
      [TB_Tyre_TTypeEquipment] TTypeID | TyreColID | FRTextID
      11 | 6 | NULL
      [TB_Tyre_FTyreCol] TyreColID | TyreID
      6 | 7
      6 | 8
      6 | 9
      6 | 10
      6 | 11
      6 | 12
      6 | 13
      6 | 14
      [TB_Tyre_Tyre] TyreID | Application | TyreSize | LoadIndex | SpeedIndex | Width | PresDepth
      7  | 41635 | 1 | 91 | U | 1 | 1
      8  | 41635 | 2 | 91 | U | 2 | 2
      9  | 41635 | 3 | 91 | U | 3 | 3
      10 | 41635 | 4 | 91 | U | 4 | 4
      11 | 41635 | 5 | 91 | U | 5 | 5
      12 | 41635 | 6 | 91 | U | 6 | 6
      13 | 41635 | 7 | 91 | U | 7 | 7
      14 | 41635 | 8 | 91 | U | 8 | 8
      [TB_Tyre_TyreDetail TyreConstruction=R] TyreID | TyreWidth | AspectRatio | RimDiameter | LoadIndex | SpeedIndex
      7  | -   | 55 | 16 | 91 | U
      8  | 205 | .  | 16 | 91 | U
      9  | 205 | 55 | $  | 91 | U
      10 | 205 | 55 | 16 | +  | U
      11 |     | 55 | 16 | 91 | U
      12 | 185 |    | 14 | 90 | U
      13 | 185 | 80 |    | 90 | U
      14 | 185 | 80 | 14 |    | U
  )");
  EXPECT_THAT(Rows(GetTdTyreDataSmallestTyre, 10, kSummer, "en"),
              ElementsAre(StartsWith("7.00|16|35.00|205|55|R|91|U|")));
}

// Of tyres of one size, the one with the lowest id, whichever the engine finds first.
TEST_F(TyresTest, TheSmallestTyreOfOneSizeIsTheFirstByItsId) {
  // Tyre 16 is linked and stored before 15, so taking the first row found could give the wrong
  // one. The widths 6 and 5 tell them apart, and at 145 both beat tyre 4.
  Given(R"(
      [TB_Tyre_TTypeEquipment] TTypeID | TyreColID | FRTextID
      11 | 7 | NULL
      11 | 8 | NULL
      [TB_Tyre_FTyreCol] TyreColID | TyreID
      7 | 16
      8 | 15
      [TB_Tyre_Tyre] TyreID | Application | TyreSize | LoadIndex | SpeedIndex | Width | PresDepth
      16 | 41635 | 1 | 80 | Q | 6 | 1
      15 | 41635 | 2 | 80 | Q | 5 | 1
      [TB_Tyre_TyreDetail TyreConstruction=R] TyreID | TyreWidth | AspectRatio | RimDiameter | LoadIndex | SpeedIndex
      16 | 145 | 80 | 13 | 80 | Q
      15 | 145 | 80 | 13 | 80 | Q
  )");
  EXPECT_THAT(Rows(GetTdTyreDataSmallestTyre, 10, kSummer, "en"),
              ElementsAre(StartsWith("5.00|13|1.00|145|80|R|80|Q|")));
}

TEST_F(TyresTest, OnlyCompleteRadialSizesAreOffered) {
  // Tyres 3, 5 and 6 have no row: in TB_Tyre_Tyre the load index of 3 is NULL and the speed index
  // of 6 is empty, and the width of 5 is a word.
  EXPECT_THAT(Rows(GetTdTyreData2, "en"),
              UnorderedElementsAre("Summer|205|55|R|16|91|H|41635", "Summer|225|45|R|17|94|W|41635",
                                   "Summer|205|55|R|16|91|U|41635"));
}

class TyreCatalogueTest : public HostTest {
 protected:
  TyreCatalogueTest() {
    // TyreSpeedIndexOrder lists the speeds from slow to fast and decides the comparison. Z is not
    // in it. The apostrophes in O'K and O'Grip check that values are escaped in statements.
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        2 | GB
        [TB_Application_Parameter] Parameter | ParameterValue
        TyreSpeedIndexOrder | A8,T,H,VR,V,W,O'K
        [TB_Tyre_Make] TyreMakeID | TyreMake
        1 | O'Grip
        [TB_Tyre_KbPrice CountryID=1 TyreMakeID=1 ApplicationID=41635 Articelgroup=Car TyreWidth=205 AspectRatio=55 TyreConstruction=R RimDiameter=16 TyreProfile=Tour] KbPriceID | KbPrice | LoadIndex | SpeedIndex | TyreDesign | Runflat | EAN
        1 | 70.5 | 91      | T  | NULL | 0 | 11
        2 | 80   | 91 / 89 | H  |      | 2 | 12
        3 | 85   | 100     | VR | XL   | 1 | NULL
        4 | 90   | 94      | V  | XL   | 1 | 14
        5 | 95   | 88      | W  | NULL | 0 | 15
        6 | 99   | 99      | Z  | NULL | 0 | 16
    )");
  }

  // Each search also checks that the page count equals the number of rows. EXPECT is used because
  // ASSERT needs a function that returns void.
  static std::vector<std::string> Search(const char* load, const char* speed) {
    std::vector rows =
        Rows(GetTyreKbRricesForTyre, "DE", "205", "55", "R", "16", load, speed, kSummer);
    EXPECT_EQ(
        Number(GetTyreKbRricesForTyrePageCount, "DE", "205", "55", "R", "16", load, speed, kSummer),
        static_cast<int>(rows.size()));
    return rows;
  }

  static double Price(const char* ean, const char* load, const char* speed, const char* design,
                      int runflat) {
    // Starting at -1 shows that the export wrote the 0 expected for an article that is not found;
    // the status is VEXA_OK even then.
    double price = -1;
    EXPECT_EQ(GetTyrePrice("55", ean, load, "Tour", "16", runflat, kSummer, speed, design, "R",
                           "O'Grip", "205", "Car", "DE", &price),
              VEXA_OK);
    return price;
  }
};

TEST_F(TyreCatalogueTest, FindsTyresThatAreAtLeastAsStrongAndFast) {
  // For 91 and H, row 1 is too slow, row 5 too weak at 88, and row 6 has the unlisted Z. For V,
  // row 3 is out, as VR stands before V. The unlisted R sets no lower limit, and nothing is as
  // fast as O'K.
  const struct {
    const char *load, *speed, *ids;
  } searches[] = {{"91", "H", "234"},  {"91/89", "T", "34"}, {"", "V", "45"},
                  {"0", "R", "12345"}, {"0", "", "12345"},   {"0", "O'K", ""}};
  for (const auto& search : searches) {
    std::string ids;
    // The last cell is KbPriceID, so one character suffices while the ids stay below 10. Sorting
    // makes the result independent of the row order.
    for (const std::string& row : Search(search.load, search.speed)) ids += row.back();
    std::ranges::sort(ids);
    EXPECT_EQ(ids, search.ids) << search.load << " " << search.speed;
  }
  // Row 3 matches too, so these two are just part of the result. Row 2's Runflat of 2 is shown as
  // 0, yet the price lookup below asks for it by 2.
  EXPECT_THAT(Search("91", "H"),
              ::testing::IsSupersetOf({"80.00|Car|205|55|R|16|91 / 89||H|O'Grip|1|Tour|||0|12|||2",
                                       "90.00|Car|205|55|R|16|94||V|O'Grip|1|Tour|XL||1|14|||4"}));
}

TEST_F(TyreCatalogueTest, PricesAndMakes) {
  // An empty design matches both the NULL of row 1 and the empty text of row 2.
  EXPECT_EQ(Price("11", "91", "T", "", 0), 70.5);
  EXPECT_EQ(Price("12", "91 / 89", "H", "", 2), 80);
  EXPECT_EQ(Price("14", "94", "V", "XL", 1), 90);
  // The design must match, so XL is not found without it. An empty EAN does not find row 3, whose
  // EAN is NULL.
  EXPECT_EQ(Price("14", "94", "V", "", 1), 0);
  EXPECT_EQ(Price("", "100", "VR", "XL", 1), 0);

  EXPECT_EQ(Number(CheckKbPricesForCountry, "DE"), 1);
  EXPECT_EQ(Number(CheckKbPricesForCountry, "GB"), 0);
  EXPECT_THAT(Rows(GetTyreMakes), ElementsAre("1|O'Grip"));
}

}  // namespace
}  // namespace vexa
