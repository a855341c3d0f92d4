// The lists of the national tree and their filters, on the sample's vehicles.

#include "platform/format.h"
#include "support/fixture.h"

namespace vexa {
namespace {

// The first field of each row, with blanks between them.
std::string IdsOf(const std::vector<std::string>& rows) {
  // A row without a "|" is kept whole. The order of the rows stays, so "12|Meridian|1" and
  // "11|Sprig II|1" give "12 11", and expectations check the sorting too.
  std::string ids;
  for (const std::string& row : rows)
    ids += (ids.empty() ? "" : " ") + row.substr(0, row.find('|'));
  return ids;
}

struct TypeList {
  std::vector<std::string> types;
  std::vector<std::string> values;
};

// For exports that fill two buffers: the one for the types is passed here by hand, after the other
// arguments, and Rows returns the rows of the second, the values. The types may be read only after
// that call. The plus turns the array into a plain char pointer.
template <typename Export, typename... Args>
TypeList TypesAndValues(Export call, const Args&... args) {
  char types[4096] = "";
  int length = sizeof types;
  std::vector<std::string> values = Rows(call, args..., +types, &length);
  return {RowsOf(types), std::move(values)};
}

// Goes with a filter text as its count. No text here has more than two lines, so the count cuts
// none off, and it may exceed the lines that are there.
constexpr int kAllFilters = 9;

std::string Makes(const std::string& filters) {
  return IdsOf(Rows(GetVtMakesInt1, 1, 1, 1, "", "", 0, filters.c_str(), kAllFilters, "en", "DE"));
}

std::string Ranges(int make_id, const std::string& filters) {
  return IdsOf(
      Rows(GetVtRangesInt1, make_id, 1, 1, 1, "", "", 0, filters.c_str(), kAllFilters, "en", "DE"));
}

std::string Types(int range_id, const std::string& filters, const char* language = "en",
                  const char* country = "DE") {
  return IdsOf(TypesAndValues(GetVtTypesInt1, range_id, 1, 1, 1, "", 0, filters.c_str(),
                              kAllFilters, language, country)
                   .types);
}

class NationalListsTest : public HostTest {
 protected:
  NationalListsTest() { GivenSampleData(); }
};

TEST_F(NationalListsTest, ShowsTheCountrysNamesAndOnlyWhatIsSoldThere) {
  EXPECT_THAT(Rows(GetVtMakesInt, 1, 0, 0, "", "", 0, nullptr, 0, "en", "GB"),
              ElementsAre("1|Aldera", "2|Brenwick"));
  EXPECT_THAT(Rows(GetVtRangesInt, 1, 1, 0, 0, "", "", 0, nullptr, 0, "en", "DE"),
              ElementsAre("12|Meridian|1", "11|Sprig II|1"));
  EXPECT_THAT(Rows(GetVtRangesInt, 1, 1, 0, 0, "", "", 0, nullptr, 0, "en", "GB"),
              ElementsAre("11|Sprig Mk2|1"));
  EXPECT_EQ(Types(11, ""), "1002 1001 1003");
  EXPECT_EQ(Types(11, "", "en", "GB"), "1002 1001");
  // Four lookups that must find nothing: a component class's id in place of a make, make 0, range
  // 0, and a language with a quote in it. The joined text is empty only if each of them is.
  EXPECT_EQ(Ranges(94, "") + Ranges(0, "") + Types(0, "") + Types(11, "", "x'"), "");
}

// "XX" is no country of the data: the international names, and no type that is sold only in
// named countries.
TEST_F(NationalListsTest, AnUnknownCountryShowsWhatIsNotKeptToNamedCountries) {
  EXPECT_THAT(Rows(GetVtMakesInt, 1, 0, 0, "", "", 0, nullptr, 0, "en", "XX"),
              ElementsAre("1|Aldera", "2|Brenvik"));
  EXPECT_THAT(Rows(GetVtRangesInt, 1, 1, 0, 0, "", "", 0, nullptr, 0, "en", "XX"),
              ElementsAre("12|Meridian|1", "11|Sprig II|1"));
  EXPECT_EQ(Types(11, "", "en", "XX"), "1002 1001");
}

// The search text "16 td" finds "1.6 TD", so case and punctuation do not count. Austria has its
// own figures: 81 kW here, against 85 in Germany. A key without a value keeps its row, as "Built
// until" does.
TEST_F(NationalListsTest, GivesATypeWithTheKeysOfItsCountryAndItsComponents) {
  const auto [types, values] =
      TypesAndValues(GetVtTypesInt, 11, 1, 0, 0, "16 td", 0, nullptr, 0, "en", "AT");
  EXPECT_THAT(types, ElementsAre("1001|1.6 TD|1"));
  EXPECT_THAT(values, ElementsAre("1001|3|Built from|201703", "1001|4|Built until|", "1001|5|kW|81",
                                  "1001|6|cc|1598", "1001|14|Litres|1.6",
                                  "1001|7|Version|Front-wheel drive", "1001|10|Fuel|Diesel",
                                  "1001|13|National code|210457", "1001|-4|Engine|AD16",
                                  "1001|-5|Gearbox|M6-250", "1001|-7|Brake|FD 288"));
}

TEST_F(NationalListsTest, NarrowsByClassNameComponentAndModule) {
  Given(R"(
      [TB_TreeType] TypeID | RangeID | ShowAsMotorcycle
      4002 | 41 | 1
      [TB_Vehicle_Data] Type_ID | Type_aTM
      4002 | 1
      [TB_COO_Finish] TypeID | CountryID | Finish | IsNew
      3001 | 3 | 0 | 1
      4002 | 3 | 1 | 0)");
  // A class is asked for by any number but 0, so 7 works as 1 does. "G.m K" is found inside "Sprig
  // Mk2", the British name of range 11, but not in the German "Sprig II". The case of a module
  // counts: "LT" narrows to make 1, "lt" narrows nothing. Of the rows added above, 4002 has Finish
  // 1 and is found by "COO"; 3001 has Finish 0 but IsNew 1, so only "COONEW" finds it.
  const struct {
    int car, truck, motorcycle;
    const char *range, *type;
    int component;
    const char *module, *country, *makes;
  } cases[] = {
      {0, 0, 0, "", "", 0, "", "DE", ""},
      {0, 7, 0, "", "", 0, "", "DE", "2 3"},
      {1, 0, 1, "", "", 0, "", "DE", "1 2 4"},
      {1, 1, 1, "G.m K", "", 0, "", "GB", "1"},
      {1, 1, 1, "G.m K", "", 0, "", "DE", ""},
      {1, 1, 1, "", "panel", 0, "", "GB", "2"},
      {1, 1, 1, "Fjellrev", "van", 0, "", "DE", ""},
      {1, 1, 1, "", "", 9421, "", "DE", "2"},
      {1, 1, 1, "", "", 0, "LT", "DE", "1"},
      {1, 1, 1, "", "", 0, "lt", "DE", "1 2 3 4"},
      {1, 1, 1, "", "", 0, "TM", "DE", "1 4"},
      {0, 1, 1, "", "", 0, "COO", "GB", "4"},
      {0, 1, 1, "", "", 0, "COONEW", "GB", "3"},
      {0, 1, 1, "", "", 0, "COO", "DE", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdsOf(Rows(GetVtMakesIntForModul, c.car, c.truck, c.motorcycle, c.range, c.type,
                         c.component, nullptr, 0, "en", c.country, c.module)),
              c.makes)
        << "case " << &c - cases;
  }
}

// A period without an end stays open, so even the year 99999999999 fits 1001 and 1003. Of two
// Build lines the first counts: 2023 gives "1001 1003", while both together would leave only 1001.
// An empty value drops its filter, but an unknown name such as "build" leaves nothing. Power may
// differ by up to 5 kW: 79 finds the 74 of 1002, 80 and 90 find the 85 of 1001, and 91 finds none.
TEST_F(NationalListsTest, AppliesEachKindOfFilter) {
  // 1002: 74 kW, 2017/03 to 2022/06. 1001: 85 kW, from 2017/03. 1003: 162 kW, from 2018/09.
  const std::pair<const char*, const char*> cases[] = {
      {"Build\t2017", "1002 1001"},
      {"Build\t2022", "1002 1001 1003"},
      {"Build\t2023\nBuild\t2017", "1001 1003"},
      {"Build\t99999999999", "1001 1003"},
      {"build\t2017", ""},
      {"Build\t\n5\t79", "1002"},
      {"3\t2018", "1003"},
      {"4\t2022", "1002"},
      {"4\t2021", ""},
      {"5\t80", "1001"},
      {"5\t90", "1001"},
      {"5\t91", ""},
      {"6\t1. 600", "1001"},
      {"14\t1.6", "1001"},
      {"14\t16", ""},
      {"14\t2e999", "1003"},
      {"7\tALL-wheel  drive.", "1003"},
      {"7\twheel", ""},
      {"7\t' OR ''='", ""},
      {"Engine\tt 1", "1002"},
      {"Gearbox\tAT", ""},
      {"Brake\t288\n10\tpetrol", "1002"},
      {"-9\t1003;;1001; 1003;2001", "1001 1003"},
      {"-9\t;", ""},
  };
  // Key 7 compares the whole value, apart from case, blanks and punctuation, so "wheel" finds
  // nothing, whereas part of a component's name is enough. In a -9 list, empty and repeated ids do
  // no harm, but a list without an id finds nothing.
  for (const auto& [filters, types] : cases) EXPECT_EQ(Types(11, filters), types) << filters;

  EXPECT_EQ(Makes("Axle\trx"), "3");
  EXPECT_EQ(Types(11, "5\t76", "en", "AT"), "1002 1001");
  EXPECT_EQ(Types(11, "NatVehID\t9901 aac", "de", "DE"), "1002");
  EXPECT_EQ(Types(11, "NatVehID\t210457", "de", "AT"), "1001");
  EXPECT_EQ(Types(11, "NatVehID\t210457", "de", "DE"), "");

  SetRowSeparator("'");
  EXPECT_EQ(Text(GetVtMakesInt1, 1, 1, 1, "", "", 0, "-9\t4001;7", 1, "en", "DE"), "4\tDunmoor\t'");
}

TEST_F(NationalListsTest, HoldsAResultForExactlyItsPairs) {
  const auto makes = [](std::vector<const KeyValuePair*> pairs) {
    return Receive([&](char* buffer, int* length) {
      return GetVtMakesInt(1, 1, 1, "", "", 0, pairs.data(), static_cast<int>(pairs.size()), "en",
                           "DE", buffer, length);
    });
  };
  // Written as name=value with a colon between pairs, joined and the two pairs would read alike:
  // "Build=2020:5=50". It is asked first, so that a result held under such a text would show up as
  // a wrong answer for the two pairs.
  const KeyValuePair year = {"Build", "2020"}, power = {"5", "50"}, joined = {"Build", "2020:5=50"};
  EXPECT_EQ(IdsOf(RowsOf(makes({&joined}).text)), "1 2 3 4");
  EXPECT_EQ(IdsOf(RowsOf(makes({&year, &power}).text)), "4");
  // Empties the record of statements, so that the check below sees only the next call. That one
  // gives the same two pairs as text, through another export, and must be answered from the held
  // result.
  TakeStatements();
  EXPECT_THAT(
      Rows(GetVtMakesIntForModul1, 1, 1, 1, "", "", 0, "Build\t2020\n5\t50", 2, "en", "DE", ""),
      ElementsAre("4|Dunmoor"));
  EXPECT_THAT(TakeStatements(), IsEmpty());

  const KeyValuePair no_key = {nullptr, "1"}, no_value = {"5", nullptr};
  for (const KeyValuePair* pair : std::vector<const KeyValuePair*>{nullptr, &no_key, &no_value})
    EXPECT_EQ(makes({&year, pair}).status, VEXA_FAILED);
}

TEST_F(NationalListsTest, WalksTheComponents) {
  EXPECT_THAT(Rows(GetCoClassesInt, "", nullptr, 0, 1001, "de", "DE"),
              ElementsAre("94|Motor", "95|Getriebe", "97|Bremse"));
  EXPECT_THAT(Rows(GetCoClassesInt1, "rx", "", 0, 0, "en", "DE"), ElementsAre("96|Axle"));
  // The VIN is that of an Aldera car, yet Brenvik stays listed: a VIN does not narrow the makes of
  // components here, as the type id in the next call does.
  EXPECT_THAT(Rows(GetCoMakesInt1, 94, "", "VIN\tXALSP16D4KA012345", 1, 0, "en", "DE"),
              ElementsAre("941|Aldera|4", "942|Brenvik|4"));
  EXPECT_THAT(Rows(GetCoMakesInt, 94, "", nullptr, 0, 2001, "en", "DE"),
              ElementsAre("942|Brenvik|4"));
  EXPECT_THAT(Rows(GetCoMakesInt, 1, "", nullptr, 0, 0, "en", "DE"), IsEmpty());

  const auto [types, values] =
      TypesAndValues(GetCoTypesInt1, 941, "20", "11\tturbo diesel", 1, 0, "en", "DE");
  EXPECT_THAT(types, ElementsAre("9404|AD20|4"));
  EXPECT_THAT(values,
              ElementsAre("9404|5|kW|110", "9404|6|cc|1968", "9404|11|Design|Turbo diesel"));
}

TEST_F(NationalListsTest, FollowsAVinAsFarAsItsPatternsReach) {
  // A VIN that settles nothing leaves a list whole: "1 2 3 4", "12 11" and "1002 1001 1003" are
  // the lists without a filter. The tenth character gives the year, H for 2017 and K for 2019. H
  // alone drops 1003, which is built from 2018/09. Where the engine contradicts the year, the list
  // stays whole rather than empty.
  const struct {
    const char *why, *vin, *makes, *ranges_of_aldera, *sprigs;
  } cases[] = {
      {"type pattern", "XALSP16D4KA012345", "1", "11", "1001"},
      {"too short", "XALSP16D4KA01234", "1 2 3 4", "12 11", "1002 1001 1003"},
      {"unknown make", "QQQ'P16D4AA012345", "1 2 3 4", "12 11", "1002 1001 1003"},
      {"another make", "XBVFJ22D4AA012345", "2", "12 11", ""},
      {"year alone", "XALSP99X4HA012345", "1", "11", "1002 1001"},
      {"year and engine", "XALSP20T4KA012345", "1", "11", "1003"},
      {"engine from after the year", "XALSP20T4HA012345", "1", "11", "1002 1001 1003"},
      {"engine without a year", "XALSP20T4AA012345", "1", "11", "1002 1001 1003"},
      {"no range, so no type pattern", "XALZZ20D4KA012345", "1", "12", "1002 1001 1003"},
  };
  for (const auto& c : cases) {
    const std::string filter = Format("VIN\t{}", c.vin);
    EXPECT_EQ(Makes(filter), c.makes) << c.why;
    EXPECT_EQ(Ranges(1, filter), c.ranges_of_aldera) << c.why;
    EXPECT_EQ(Types(11, filter), c.sprigs) << c.why;
  }
}

// Type 2001 of range 21 is built from 2003/11 to 2006/02. Type 2002 of range 22 always fits, so
// that a VIN which 2001 does not fit still identifies a type.
TEST_F(NationalListsTest, ComparesAVinsBuildDateWithTheProductionPeriod) {
  // Month 0 stands for the year alone, which fits if part of the period lies in it. A tolerance
  // moves the start later by that many months and leaves the end: with 2 the start is 2004/01, so
  // 2003/12 no longer fits, nor does 2003 as a year. With 26 it is 2006/01, which still fits
  // 2006/01; 27 makes it 2006/02, a month too late.
  const struct {
    int year, month;
    const char* tolerance;
    bool fits;
  } cases[] = {
      {2003, 10, "NULL", false}, {2003, 11, "NULL", true}, {2006, 2, "NULL", true},
      {2006, 3, "NULL", false},  {2003, 0, "NULL", true},  {2006, 0, "NULL", true},
      {2002, 0, "NULL", false},  {2007, 0, "NULL", false}, {2004, 1, "2", true},
      {2003, 12, "2", false},    {2003, 0, "1", true},     {2003, 0, "2", false},
      {2006, 3, "2", false},     {2006, 1, "26", true},    {2006, 1, "27", false},
  };
  for (const auto& c : cases) {
    GivenSampleData();
    Given(Format(R"(
        [TB_Tree_TypeVINBuildInfo] TypeID | BuildFrom_Year | BuildFrom_Month | BuildTo_Year | BuildTo_Month
        2001 | 2003 | 11 | 2006 | 2
        2002 | 1990 | 0 | NULL | NULL
        [TB_Tree_BuildYearVINPattern] MakeId | PatternId | BuildYear | BuildMonth
        2 | 53 | {} | {}
        [TB_Tree_BuildYearVINPatternTolerance] MakeId | BuildFrom_MonthTolerance
        2 | {})",
                 c.year, c.month, c.tolerance));
    EXPECT_EQ(Ranges(2, "VIN\tXBRZZ22D4KA012345"), c.fits ? "21 22" : "22")
        << c.year << "/" << c.month << ", tolerance " << c.tolerance;
  }
}

}  // namespace
}  // namespace vexa
