#include "support/fixture.h"

namespace vexa {
namespace {

// The rows that db/README.md names for a small vehicle tree: one make, with a range of class 1 and
// one of class 2, and a type in each.
class SmallTreeTest : public HostTest {
 protected:
  SmallTreeTest() {
    Given(R"(
        [TB_TreeMake] MakeID
        1
        [TB_TreeMakeText] MakeID | MakeName
        1 | Aldera
        [TB_TreeRange MakeID=1] RangeID | ClassID
        11 | 1
        12 | 2
        [TB_TreeRangeText] RangeID | RangeName
        11 | Sprig
        12 | Meridian
        [TB_TreeType ShowAsCar=1] TypeID | RangeID
        1001 | 11
        1201 | 12
        [TB_TreeTypeText] TypeID | TypeName
        1001 | 1.6
        1201 | 2.0
    )");
  }

  // The types of a range, then its rows of values.
  static std::vector<std::string> Types(int range_id, const char* language = "en",
                                        const char* country = "DE") {
    char types[256] = "";
    int length = sizeof types;
    std::vector<std::string> values = Rows(GetVtTypesInt, range_id, 1, 0, 0, "", 0, nullptr, 0,
                                           language, country, +types, &length);
    std::vector<std::string> rows = RowsOf(types);
    rows.insert(rows.end(), values.begin(), values.end());
    return rows;
  }
};

TEST_F(SmallTreeTest, ListsATypeOnlyWithANamedKeyOfItsClassOrANamedComponent) {
  EXPECT_THAT(Rows(GetVtMakesInt, 1, 0, 0, "", "", 0, nullptr, 0, "en", "DE"),
              ElementsAre("1|Aldera"));
  EXPECT_THAT(Rows(GetVtRangesInt, 1, 1, 0, 0, "", "", 0, nullptr, 0, "en", "DE"),
              ElementsAre("12|Meridian|2", "11|Sprig|1"));
  EXPECT_THAT(Types(11), IsEmpty());

  // A key's name must be in the language itself; "0" does not count.
  Given(R"(
      [TB_TreeClassAddInfo] ClassID | AddInfoKeyID
      1 | 5
      [TB_TreeAddInfoKey] AddInfoKeyID | KeyTextID
      5 | 50
      [TB_TreeAddInfoText LangCode=0] TextID | TextStr
      50 | kW
  )");
  EXPECT_THAT(Types(11), IsEmpty());
  Given("[TB_TreeAddInfoText LangCode=en] TextID | TextStr \n 50 | kW");
  EXPECT_THAT(Types(11), ElementsAre("1001|1.6|1", "1001|5|kW|"));
  EXPECT_THAT(Types(11, "de"), IsEmpty());

  // A key that is listed for some countries counts only there.
  Given(R"(
      [TB_TreeCountry] CountryID | Country
      3 | GB
      [TB_TreeAddInfoDCR] AddInfoKeyID | CountryID
      5 | 3
  )");
  EXPECT_THAT(Types(11), IsEmpty());
  EXPECT_THAT(Types(11, "en", "GB"), ElementsAre("1001|1.6|1", "1001|5|kW|"));

  // A component counts once its class has a name, also in "0".
  Given(R"(
      [TB_TreeRange] RangeID | ClassID
      941 | 4
      [TB_TreeType] TypeID | RangeID
      9401 | 941
      [TB_TreeTypeText] TypeID | TypeName
      9401 | AD20
      [TB_TreeTypeComponent] TypeID | ComponentTypeID
      1201 | 9401
      [TB_TreeClasses] MakeID | ClassID | ClassTextID
      94 | 4 | 40
  )");
  EXPECT_THAT(Types(12), IsEmpty());
  Given("[TB_TreeAddInfoText LangCode=0] TextID | TextStr \n 40 | Engine");
  EXPECT_THAT(Types(12), ElementsAre("1201|2.0|2", "1201|-4|Engine|AD20"));

  // So it does in a language that the data does not know. Its key is minus its class's id.
  Given(R"(
      [TB_TreeRange] RangeID | ClassID
      951 | 8
      [TB_TreeType] TypeID | RangeID
      9501 | 951
      [TB_TreeTypeText] TypeID | TypeName
      9501 | R7
      [TB_TreeTypeComponent] TypeID | ComponentTypeID
      1201 | 9501
      [TB_TreeClasses] MakeID | ClassID | ClassTextID
      95 | 8 | 41
      [TB_TreeAddInfoText LangCode=0] TextID | TextStr
      41 | Retarder
  )");
  for (const char* language : {"xx", "english"}) {
    EXPECT_THAT(Types(12, language),
                ElementsAre("1201|2.0|2", "1201|-8|Retarder|R7", "1201|-4|Engine|AD20"))
        << language;
  }
}

}  // namespace
}  // namespace vexa
