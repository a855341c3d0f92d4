/*
 * Checks the exports that list and describe vehicles and their components against a small
 * catalogue written out as tables. The fixture loads the catalogue anew for each test, and some
 * tests add rows of their own before calling an export. Rows, Text, Number and Status turn the
 * outcome of a call into something to compare, and TwoResults does the same for exports that fill
 * two buffers. Expected rows can be traced to the ids in the tables, so a change there can alter
 * the results of several tests.
 */
#include <climits>

#include "support/fixture.h"

namespace vexa {
namespace {

using Lines = std::vector<std::string>;

// Calls an export with two results.
template <typename Export, typename... Args>
std::pair<Lines, Lines> TwoResults(Export call, const Args&... args) {
  // Text supplies the first buffer and its capacity, while the second is this fixed one, passed
  // last. The second result must therefore fit in 4096 bytes, its closing null included.
  char second[4096];
  int length = sizeof second;
  const Lines first = RowsOf(Text([&](char* buffer, int* capacity) {
    return call(args..., buffer, capacity, second, &length);
  }));
  return {first, RowsOf(second)};
}

// Two cars and a truck; type 13 is sold only in AT. Type 11 has two engines and a gearbox.
class DetailsTest : public HostTest {
 protected:
  // CountryID 0 holds what applies where a country has no entry of its own. Make 1 is Erle in DE,
  // which is CountryID 1, and Alder in AT; key 5 of type 11 is 100 in DE and 106 in AT. Values are
  // found through KeyValueTextID: words stand under LangCode en, numbers and codes under LangCode
  // 0. Type 12 has a build end under key 4 and type 11 has none, which the year filters rely on.
  DetailsTest() {
    Given(R"(
        [TB_TreeCountry] CountryID | Country | NatVehicleNrAddInfoKey
        1 | DE | 12
        2 | AT | 0
        [TB_TreeMake] MakeID | IsComponent | TcdMake
        1 | 0 | 901
        2 | 0 | NULL
        8 | 1 | NULL
        9 | 1 | NULL
        [TB_TreeMakeText] MakeID | CountryID | MakeName
        1 | 0 | Alder
        1 | 1 | Erle
        2 | 0 | Birch
        8 | 0 | Engines
        9 | 0 | Gearboxes
        [TB_TreeClasses] MakeID | ClassID | ClassTextID
        8 | 4 | 24
        9 | 5 | 25
        [TB_TreeRange] RangeID | MakeID | ClassID | TcdRange
        10 | 1 | 1 | 910
        20 | 2 | 2 | NULL
        80 | 8 | 4 | NULL
        90 | 9 | 5 | NULL
        [TB_TreeRangeText] RangeID | RangeName
        10 | Sprig
        20 | Hauler
        80 | Motorix
        90 | Cogwell
        [TB_TreeType] TypeID | RangeID | TcdType | ShowAsCar | ShowAsTruck
        11 | 10 | 911  | 1 | 0
        12 | 10 | NULL | 1 | 0
        13 | 10 | NULL | 1 | 0
        21 | 20 | NULL | 0 | 1
        81 | 80 | NULL | 0 | 0
        82 | 80 | NULL | 0 | 0
        91 | 90 | NULL | 0 | 0
        [TB_TreeTypeText] TypeID | TypeName
        11 | 1.6 16V
        12 | 1.2
        13 | Alpine
        21 | 18.4
        81 | D16
        82 | P16
        91 | M6
        [TB_TreeRestriction] TypeID | CountryID | Exclude
        13 | 2 | 0
        [TB_TreeTypeComponent] TypeID | ComponentTypeID
        11 | 81
        11 | 82
        11 | 91
        12 | 81
        [TB_TreeAddInfoKey] AddInfoKeyID | KeyTextID | KeyDataType | FilterRange
        5  | 5  | I | 5
        7  | 7  | S | NULL
        12 | 12 | S | NULL
        14 | 14 | F | 0.5
        [TB_TreeAddInfoDCR] AddInfoKeyID | CountryID
        12 | 1
        [TB_TreeClassAddInfo] ClassID | AddInfoKeyID | AllowMultiple | SortNr
        1 | 7  | 0 | 1
        1 | 5  | 0 | 2
        1 | 12 | 0 | 3
        2 | 7  | 1 | 1
        2 | 14 | 0 | 2
        4 | 5  | 0 | 1
        [TB_TreeAddInfoText LangCode=en] TextID | TextStr
        5  | kW
        7  | Version
        12 | KBA
        14 | Litres
        24 | Engine
        25 | Gearbox
        31 | Estate
        32 | Turbo
        33 | Diesel
        34 | Petrol
        [TB_TreeAddInfoText LangCode=0] TextID | TextStr
        41 | 200403
        42 | 200812
        43 | 100
        44 | 106
        45 | 1598
        46 | 4000
        47 | 4x2
        48 | 0001A
        49 | 0001B
        [TB_TreeAddInfo] TypeID | AddInfoKeyID | CountryID | KeyValueTextID
        11 | 3  | 0 | 41
        11 | 5  | 0 | 44
        11 | 5  | 1 | 43
        11 | 6  | 0 | 45
        11 | 7  | 0 | 31
        11 | 10 | 0 | 33
        11 | 10 | 2 | 34
        11 | 12 | 0 | 48
        11 | 12 | 0 | 49
        12 | 3  | 0 | 41
        12 | 4  | 0 | 42
        12 | 5  | 0 | 44
        21 | 8  | 0 | 46
        21 | 9  | 0 | 47
        81 | 3  | 0 | 41
        81 | 4  | 0 | 42
        81 | 5  | 0 | 43
        81 | 7  | 0 | 32
        81 | 11 | 0 | 33
        82 | 5  | 0 | 44
    )");
  }
};

TEST_F(DetailsTest, VehicleListsApplyWindowsAndTextFilters) {
  // Text filters ignore case and match inside a name, so "state" finds Estate. Punctuation is
  // levelled too: "1,6-16v" finds 1.6 16V. Filters must all hold for the same type: "1.2" with
  // number "1b" finds nothing, because 0001B belongs to type 11. Type 13 is not found by "alpine",
  // as it is restricted to AT.
  const struct {
    const char *range, *type, *number, *version, *axles;
    // Zero means no filter. Type 11 has 100 kW in DE, so 95 finds it and 94 does not, in line with
    // the FilterRange of 5 for that key. A ccm of 1698 still finds 1598, and 3 tonnes finds the
    // truck's 4000 where 2 does not. Type 12 was built from 200403 to 200812, so 2008 fits and
    // 2009 does not, while type 11 without an end still fits 2030. The extreme integers must find
    // nothing rather than wrap into a match.
    int year, kw, ccm, tonnes, component;
    Lines makes;
  } cases[] = {
      {"", "", "", "", "", 0, 0, 0, 0, 0, {"2|Birch", "1|Erle"}},
      {"HAUL", "", "", "", "", 0, 0, 0, 0, 0, {"2|Birch"}},
      {"", "1,6-16v", "1b", "state", "", 0, 0, 0, 0, 0, {"1|Erle"}},
      {"", "1.2", "1b", "", "", 0, 0, 0, 0, 0, {}},
      {"", "alpine", "", "", "", 0, 0, 0, 0, 0, {}},
      {"", "", "", "", "x2", 0, 0, 0, 3, 0, {"2|Birch"}},
      {"", "", "", "", "", 0, 0, 0, 2, 0, {}},
      {"", "1.2", "", "", "", 2008, 0, 0, 0, 81, {"1|Erle"}},
      {"", "1.2", "", "", "", 2009, 0, 0, 0, 0, {}},
      {"sprig", "", "", "", "", 2003, 0, 0, 0, 0, {}},
      {"", "", "", "", "", 2030, 95, 1698, 0, 82, {"1|Erle"}},
      {"", "", "", "", "", 0, 94, 0, 0, 0, {}},
      {"", "", "", "", "", INT_MAX, INT_MAX, INT_MIN, INT_MAX, 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rows(GetVtMakes, 1, 1, 0, c.range, c.type, c.number, "", c.version, c.year, c.kw,
                   c.ccm, c.tonnes, c.axles, c.component, "en"),
              c.makes)
        << "case " << &c - cases;
  }
  // With the three leading flags at zero nothing is selected, even without any other filter.
  EXPECT_THAT(Rows(GetVtMakes, 0, 0, 0, "", "", "", "", "", 0, 0, 0, 0, "", 0, "en"), IsEmpty());
  EXPECT_THAT(Rows(GetVtRanges, 2, 0, 1, 0, "au", "", "", "", "", 0, 0, 0, 0, "", 0, "en"),
              ElementsAre("20|Hauler"));
  // Rows are ordered by name, not by id. A missing build end or version is left blank, but the
  // missing ccm of type 12 becomes 0. Type 11 shows 100 kW, the value for DE, and not the general
  // 106.
  EXPECT_THAT(
      Rows(GetVtTypes, 10, 1, 0, 0, "", "", "", "", 0, 0, 0, 0, "", 0, "en"),
      ElementsAre("12|1.2|1|200403|200812|106|0||0|", "11|1.6 16V|1|200403||100|1598|Estate|0|"));
}

TEST_F(DetailsTest, ComponentListsReadVersionsPlainAndTheBuildValueAsAYear) {
  EXPECT_THAT(Rows(GetCoClasses, "", 0, 0, 0, "", 0, "en"), ElementsAre("8|Engine", "9|Gearbox"));
  // The type given here limits the list to its own components: type 12 has only engine 81, so the
  // gearboxes drop out.
  EXPECT_THAT(Rows(GetCoClasses, "", 0, 0, 0, "", 12, "en"), ElementsAre("8|Engine"));
  EXPECT_THAT(Rows(GetCoMakes, 8, "16", 0, 0, 0, "", 0, "en"), ElementsAre("80|Motorix"));
  // Both 81 and 82 belong to range 80, but only 81 has the version Turbo, and 2006 lies within its
  // build time.
  EXPECT_THAT(Rows(GetCoTypes, 80, "", 2006, 0, 0, "turbo", 0, "en"),
              ElementsAre("81|D16|200403|200812|100|0|Turbo"));
  // Engine 82 has no build dates, so 2009 does not rule it out, whereas 81 ended in 200812. Its
  // missing dates are given as 0 here, unlike the blank build end in the vehicle list.
  EXPECT_THAT(Rows(GetCoTypes, 80, "", 2009, 105, 0, "", 11, "en"),
              ElementsAre("82|P16|0|0|106|0|"));
}

TEST_F(DetailsTest, DetailsWithoutACountry) {
  // Type 11 has two national numbers and gives one row for each, otherwise alike.
  EXPECT_THAT(
      Rows(GetVtTypeDetails, 11, "en"),
      UnorderedElementsAre(
          "1|10|11|Erle|Sprig|1.6 16V|901|910|911|1|0001A|200403|0|100|1598|1|0|0|Estate|0|",
          "1|10|11|Erle|Sprig|1.6 16V|901|910|911|1|0001B|200403|0|100|1598|1|0|0|Estate|0|"));
  // For a component the make's place is taken by the class text, Gearbox, and not by the make name
  // Gearboxes.
  EXPECT_THAT(Rows(GetVtTypeDetails, 91, "en"),
              ElementsAre("9|90|91|Gearbox|Cogwell|M6|0|0|0|5||0|0|0|0|0|0|0||0|"));
  EXPECT_THAT(Rows(GetVtTypeDetails, 13, "en"), IsEmpty());

  const int types[] = {13, 11};
  // Unlike the call above, this one includes type 13 although it is sold only in AT. It also gives
  // 106 kW for type 11, the general value, where GetVtTypeDetails gives 100.
  EXPECT_THAT(Rows(GetVtTypeDetails2, types, 2),
              UnorderedElementsAre(
                  "1|10|13|Erle|Sprig|Alpine|901|910|0|1||0|0|0|0|1|0|0",
                  "1|10|11|Erle|Sprig|1.6 16V|901|910|911|1|0001A|200403|0|106|1598|1|0|0",
                  "1|10|11|Erle|Sprig|1.6 16V|901|910|911|1|0001B|200403|0|106|1598|1|0|0"));
  // A null list is allowed when its count is 0, and gives no rows.
  EXPECT_THAT(Rows(GetVtTypeDetails2, nullptr, 0), IsEmpty());
}

TEST_F(DetailsTest, DetailsInACountry) {
  // Items 300 and 301 share one value, made of the texts 4.5 and l, which are shown together as
  // "4.5 l".
  Given(R"(
      [TB_AD_AD] TypeID | ItemMpID | TypeValueID
      11 | 300 | 1
      11 | 301 | 1
      [TB_AD_TypeValueCol] TypeValueID | ValueID
      1 | 2
      [TB_AD_ADValue] ValueID | QuantityID
      2 | 3
      [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
      2 | 4.5
      [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
      3 | l
      [TB_Topic_SubGRItem] SGRID | ItemMpID
      1 | 300
      1 | 301
      [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
      300 | Oil
      301 | Coolant
  )");
  const int oil[] = {300};
  // Only item 300 is asked for, so Coolant must not appear. The last field tells the kinds of row
  // apart: 1 for a key's value, 2 for a component, 3 for an item. Keys follow SortNr, so 7 comes
  // before 5, and -4 is the engines' class negated. Key 12 is missing because it is tied to DE.
  EXPECT_THAT(TwoResults(GetVtTypeDetailsInt1, 11, "en", "AT", 1, oil, 1),
              testing::Pair(ElementsAre("1|901|Alder|10|910|Sprig|1|11|911|1.6 16V|1|0|0"),
                            ElementsAre("11|7|Version|Estate|1", "11|5|kW|106|1",
                                        "11|-4|Engine|Motorix - D16|2",
                                        "11|-4|Engine|Motorix - P16|2", "11|300|Oil|4.5 l|3")));
  EXPECT_THAT(TwoResults(GetVtTypeDetailsInt, 82, "en", "DE"),
              testing::Pair(ElementsAre("8|0|Engine|80|0|Motorix|4|82|0|P16|0|0|0"),
                            ElementsAre("82|5|kW|106|1")));
  // The number is found despite the blank and the small letter, and then all numbers of the type
  // are listed. There are no French texts, so key names and Estate turn blank, while values under
  // LangCode 0 remain.
  EXPECT_THAT(TwoResults(GetVtTypeDetailsByNatVehID, "0001 b", "fr", "DE").second,
              ElementsAre("11|7|||1", "11|5||100|1", "11|12||0001A|1", "11|12||0001B|1"));

  const int types[] = {21, 13, 12};
  // Type 13 drops out in DE. Keys of a type's class are listed even without a value, as with
  // Litres for 21, but its 4000 under key 8 is not, since class 2 does not have that key.
  const auto [found, values] = TwoResults(GetVtTypeDetails2Int, types, 3, "en", "DE");
  EXPECT_THAT(found, ElementsAre(HasSubstr("|12|0|1.2|"), HasSubstr("|21|0|18.4|")));
  EXPECT_THAT(values, ElementsAre("12|7|Version|", "12|5|kW|106", "12|12|KBA|", "21|7|Version|",
                                  "21|14|Litres|"));
}

// The number is compared as both sides normalise, so an empty one finds a number of dots and
// blanks.
TEST_F(DetailsTest, AnEmptyNationalNumberFindsTheNumbersThatNormaliseToNothing) {
  Given(R"(
      [TB_TreeAddInfoText LangCode=0] TextID | TextStr
      50 | .
      [TB_TreeAddInfo] TypeID | AddInfoKeyID | CountryID | KeyValueTextID
      12 | 12 | 0 | 50
  )");
  // Each of these normalises to nothing, as the stored dot does. Type 11 stays out because 0001A
  // and 0001B do not.
  for (const char* number : {"", ".", " . "}) {
    EXPECT_THAT(TwoResults(GetVtTypeDetailsByNatVehID, number, "en", "DE"),
                testing::Pair(ElementsAre("1|901|Erle|10|910|Sprig|1|12|0|1.2|1|0|0"),
                              ElementsAre("12|7|Version||1", "12|5|kW|106|1", "12|12|KBA|.|1")))
        << "number '" << number << "'";
  }
  // AT has 0 as its key for national numbers, so there is nothing to compare with.
  EXPECT_THAT(TwoResults(GetVtTypeDetailsByNatVehID, "", "en", "AT").first, IsEmpty());
}

TEST_F(DetailsTest, AVinNarrowsOnlyTheClassesThatItMatches) {
  Given(R"(
      [TB_Tree_VINPattern] PatternId | Pattern
      1 | XAL[A-C]%
      2 | XAL%7
      3 | XYZ%
      [TB_Tree_ComponentVINPattern] ComponentTypeId | PatternId
      82 | 1
      82 | 2
      81 | 3
      91 | 3
  )");
  // The number matches both patterns of engine 82 and not the one of 81, so the engines narrow to
  // 82. No gearbox matches, and 91 is therefore kept rather than leaving its class empty.
  EXPECT_THAT(TwoResults(GetCoTypeDetails, 11, "VIN\tXALB5678901234567", 1, "en", "DE"),
              testing::Pair(UnorderedElementsAre("8||Engines|80||Motorix|4|82||P16",
                                                 "9||Gearboxes|90||Cogwell|5|91||M6"),
                            ElementsAre("82|5|kW|106")));
  // This number has 16 characters instead of 17 and narrows nothing, although it would fit the
  // patterns of 82. All three components of type 11 remain.
  EXPECT_EQ(TwoResults(GetCoTypeDetails, 11, "VIN\tXALB567890123457", 1, "en", "DE").first.size(),
            3U);
}

TEST_F(DetailsTest, KeysAndTheirValues) {
  // Component classes appear as keys with their number negated, such as -4 for Engine. The last
  // field is FilterRange as a whole number, so 0.5 for Litres becomes 0.
  EXPECT_THAT(Rows(GetVtAddInfoKeys, "en", "DE", 0, 0),
              UnorderedElementsAre("5|kW|0|0|1|0|0|5", "7|Version|0|1|0|0|1|0",
                                   "12|KBA|1|0|0|0|0|0", "14|Litres|0|0|0|1|0|0",
                                   "-4|Engine|0|1|0|0|1|0", "-5|Gearbox|0|1|0|0|1|0"));
  // Key 12 goes because it is tied to DE, and key 14 because class 1 does not have it. The fourth
  // field of Version falls to 0, as only class 2 allows multiple values for it.
  EXPECT_THAT(Rows(GetVtAddInfoKeys, "en", "AT", 0, 1),
              UnorderedElementsAre("5|kW|0|0|1|0|1|5", "7|Version|0|0|0|0|1|0", StartsWith("-4"),
                                   StartsWith("-5")));
  EXPECT_THAT(Rows(GetVtIntAddInfoTexts, 7, "en"), UnorderedElementsAre("Estate", "Turbo"));
  // The values of key 5 are numbers under LangCode 0, so there are no English texts to list.
  EXPECT_THAT(Rows(GetVtIntAddInfoTexts, 5, "en"), IsEmpty());
  EXPECT_THAT(Rows(GetVtVersions, "en"), ElementsAre("Estate"));
  // Component versions are read from key 11 here, hence Diesel and not Turbo, which 81 has under
  // key 7.
  EXPECT_THAT(Rows(GetCoVersions, "en"), ElementsAre("Diesel"));
  EXPECT_THAT(Rows(GetVtIntFuelTypes, "en"), UnorderedElementsAre("33|Diesel", "34|Petrol"));
  EXPECT_THAT(Rows(GetVtNumbers, 11, "DE"), UnorderedElementsAre("0001A", "0001B"));
  // The second argument is a country, so a language code is refused.
  EXPECT_EQ(Status(GetVtNumbers, 11, "en"), VEXA_LANGUAGE_NOT_SUPPORTED);
}

TEST_F(DetailsTest, OneNumberingLeadsToAnother) {
  // The same number 911 now leads to type 11 in class 1 through TcdType, and to type 12 in class 2
  // through this row. In class 3 it leads nowhere, which gives 0.
  Given("[TB_TreeExtTcdReference] TypeID | TcdTypeID | ClassID\n 12 | 911 | 2");
  EXPECT_EQ(Number(GetVtTypeIdByTcd, 911, 1), 11);
  EXPECT_EQ(Number(GetVtTypeIdByTcd, 911, 2), 12);
  EXPECT_EQ(Number(GetVtTypeIdByTcd, 911, 3), 0);
  EXPECT_EQ(Number(GetVtTcdMakeIdByMakeId, 1), 901);
  EXPECT_EQ(Number(GetVtMakeIdByTcdMakeId, 901), 1);
  EXPECT_EQ(Number(GetVtTcdRangeIdByRangeId, 10), 910);
  EXPECT_EQ(Number(GetVtRangeIdByTcdRangeId, 910), 10);
  EXPECT_EQ(Number(GetFuelTypeTextIdForType, 11, "DE"), 33);
  // AT has its own fuel entry for type 11, text 34, while DE falls back to the general 33.
  EXPECT_EQ(Number(GetFuelTypeTextIdForType, 11, "AT"), 34);
  EXPECT_THAT(Rows(GetVtTypeIdByKBANo, "0001B"), ElementsAre("11"));
  EXPECT_THAT(Rows(GetVtTypeIdByKBANo, "' OR ''='"), IsEmpty());

  int ids[4] = {};
  EXPECT_EQ(GetVtIdsByTypeId(81, ids, ids + 1, ids + 2, ids + 3), VEXA_OK);
  EXPECT_THAT(ids, ElementsAre(8, 80, 4, 0));
  EXPECT_EQ(GetVtTcdByTypeId(11, ids, ids + 1), VEXA_OK);
  EXPECT_EQ(GetVtMakeIdByRangeId(90, ids + 2, ids + 3), VEXA_OK);
  // An unknown type still returns VEXA_OK and leaves the outputs as they were, so the array keeps
  // 911 and 1 for type 11, and 9 and 5 for range 90.
  EXPECT_EQ(GetVtIdsByTypeId(99, ids, ids + 1, ids + 2, ids + 3), VEXA_OK);
  EXPECT_THAT(ids, ElementsAre(911, 1, 9, 5));
}

TEST_F(DetailsTest, ModuleFlagsDoWithoutTheCostTable) {
  Given(R"(
      [TB_Vehicle_Data] Type_ID | Type_AD | Type_LT | Type_MD | Type_TM | Type_aTM | Type_WD | Type_TD | Type_SOS
      11 | 1 | 0 | 1 | 1 | 1 | 0 | NULL | 1
      12 | 0 | 1 | 0 | 0 | 0 | 1 | 1    | 0
      [TB_COO_Finish] TypeID | CountryID | Finish
      11 | 1 | 1
      12 | 2 | 1
  )");
  const int types[] = {11, 12, 13};
  // Type 13 has no module row and is left out. A NULL flag counts as 0. The last flag comes from
  // TB_COO_Finish for the country, so type 12, finished only for CountryID 2, gets 0 in DE.
  EXPECT_THAT(Rows(GetVtModuleDataForVehicles, types, 3, "de"),
              UnorderedElementsAre("11|de|1|0|1|1|0|0|1|1", "12|de|0|1|0|0|1|1|0|0"));
  // With the failure set, the row must still arrive, its last flag now 0 instead of 1.
  FailStatementAfter(0);
  EXPECT_THAT(Rows(GetVtModuleDataForVehicle, 11, "de"), ElementsAre("11|de|1|0|1|1|0|0|1|0"));
}

}  // namespace
}  // namespace vexa
