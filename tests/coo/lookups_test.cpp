#include <cmath>

#include "core/state.h"
#include "support/labour_fixture.h"

namespace vexa {
namespace {

// Type 1 has the schedules 8 and 9. In schedule 8, AT has its own service for item 10.
class CooLookupsTest : public LabourTest {
 protected:
  CooLookupsTest() {
    Given(R"(
        [TB_COO_COO] COOID
        80
        90
        [TB_COO_COOType] TypeID | QualColID | COOID
        1 | 8 | 80
        1 | 9 | 90
        2 | 0 | 90
        [TB_COO_COOService] COOID | ServiceID
        80 | 1
        80 | 2
        80 | 3
        90 | 4
        90 | 5
        90 | 6
        [TB_COO_Service KorID=4] ServiceID | ServiceInclusive | ItemMpID | QualColID | CountryID | KmInterval | MonthInterval | KmMinimum | MonthMinimum | KmMaximum | MonthMaximum | Condition
        1 | 3 | 10 | 0 | 0 | 30000 | 24 | 1 | 2 | 3 | 4 | < 9 km 1
        2 | 0 | 10 | 0 | 2 | 20000 | 12 | 0 | 0 | 0 | 0 | NULL
        3 | 0 | 30 | 8 | 0 | 60000 | 48 | 0 | 0 | 0 | 0 | NULL
        4 | 0 | 10 | 0 | 1 | 15000 | 12 | 0 | 0 | 0 | 0 | NULL
        5 | 0 | 40 | 0 | 0 | 15000 | 12 | 0 | 0 | 0 | 0 | NULL
        6 | 0 | 41 | 0 | 2 | 15000 | 12 | 0 | 0 | 0 | 0 | NULL
        [TB_COO_WearTear KorID=7] TypeID | ItemMpID | QualColID | CountryID | KmInterval | MonthInterval
        1 | 20 | 0 | 0 | 50000 | 60
        1 | 20 | 0 | 2 | 40000 | 0
        1 | 21 | 9 | 0 | 70000 | 72
        1 | 22 | 0 | 0 | 90000 | 0
        2 | 20 | 0 | 1 | 11111 | 0
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | QualColID | WorkTime
        110 | 10 | 4 | 0 | 1
        120 | 20 | 7 | 0 | 2
        121 | 21 | 7 | 9 | 0.5
        130 | 30 | 4 | 9 | 1
    )");
  }
};

TEST_F(CooLookupsTest, ListsTheFinishedTypesThatTheCountrySells) {
  Given(R"(
      [TB_TreeMake] MakeID
      4
      [TB_TreeMakeText] MakeID | CountryID | MakeName
      4 | 0 | Make
      4 | 2 | Marke
      [TB_TreeRangeText] RangeID | RangeName
      3 | Range
      [TB_TreeType RangeID=3] TypeID
      3
      4
      5
      [TB_TreeTypeText] TypeID | TypeName
      1 | Z
      2 | Only AT
      3 | Not AT
      4 | Unfinished
      5 | A
      [TB_TreeRestriction] TypeID | CountryID | Exclude
      2 | 2 | 0
      3 | 2 | 1
      [TB_TreeAddInfoKey] AddInfoKeyID | KeyTextID
      5 | 1
      [TB_TreeClassAddInfo] AddInfoKeyID
      5
      [TB_TreeAddInfo TypeID=1 AddInfoKeyID=5] CountryID | KeyValueTextID
      0 | 2
      2 | 3
      [TB_TreeAddInfoText] TextID | LangCode | TextStr
      1 | en | kW
      1 | de | KW
      2 | 0  | 85
      3 | 0  | 81
      [TB_COO_Finish] TypeID | CountryID | Finish | IsNew
      1 | 1 | 1 | 1
      2 | 1 | 1 | 0
      3 | 1 | 1 | 0
      4 | 1 | 0 | 0
      1 | 2 | 1 | 0
      2 | 2 | 1 | 0
      3 | 2 | 1 | 0
  )");
  EXPECT_THAT(Rows(Get_COO_VehicleList, "DE", "en"),
              ElementsAre("Make|Range|3|Not AT|0", "Make|Range|1|Z ( 85 kW )|1"));
  EXPECT_THAT(Rows(Get_COO_VehicleList, "AT", "en"),
              ElementsAre("Marke|Range|2|Only AT|0", "Marke|Range|1|Z ( 81 kW )|0"));
  EXPECT_THAT(Rows(Get_COO_VehicleList, "AT", "'"), Not(IsEmpty()));

  EXPECT_EQ(Number(Get_COO_VehicleHasData, 1, "DE"), 1);
  EXPECT_EQ(Number(Get_COO_VehicleHasData, 4, "DE"), 0);
  EXPECT_EQ(Number(Get_COO_VehicleHasData, 5, "DE"), 0);
  EXPECT_EQ(Text(Get_COO_TypeString, 1, 8, 0, "AT", "en"), "Marke; Range; Z; (81 kW);turbo;any;");
}

TEST_F(CooLookupsTest, ListsSchedulesGroupsAndFluids) {
  Given(R"(
      [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
      311 | by vehicle
      501 | Brakes
      502 | Wipers
      [TB_COO_IntervalGroup] ItemGroupID | ItemGroupTextID | KMInterval | MonthInterval | SortNr
      1 | 501 | NULL | NULL | 2
      2 | 502 | NULL | 24   | 1
      3 | 503 | 1000 | 1    | 3
      [TB_COO_DisplayedFluidItems] ItemMpID | SortNr
      10 | 2
      99 | 1
  )");
  EXPECT_THAT(Rows(Get_COO_GroupQualCols, 1, "en"),
              UnorderedElementsAre("8|turbo|80", "9|cooled|90"));
  EXPECT_THAT(Rows(Get_COO_GroupQualCols, 2, "en"), ElementsAre("0|any|90"));
  EXPECT_THAT(Rows(Get_COO_GlobalLtItemsList, "en"),
              ElementsAre("2|Wipers|0|24", "1|Brakes|by vehicle|"));
  EXPECT_THAT(Rows(Get_COO_FuelListForPackage, "en"), ElementsAre("1|99|", "2|10|Belt"));
}

TEST_F(CooLookupsTest, ListsTheIntervalsOfASchedule) {
  // Item 22 has no work, and item 41 is serviced only in AT.
  EXPECT_THAT(Rows(Get_COO_IntervalForType, 1, 8, "DE"),
              ElementsAre("1|0|1|3|10|4|0|30000|24|1|2|3|4|< 9 km 1",
                          "1|0|0|0|20|7|0|50000|60|0|0|0|0|", "1|0|0|0|21|7|9|70000|72|0|0|0|0|",
                          "1|0|3|0|30|4|8|60000|48|0|0|0|0|", "0|1|0|0|40|4|0|0|0|0|0|0|0|"));
  EXPECT_THAT(Rows(Get_COO_IntervalForType, 1, 8, "AT"),
              ElementsAre("1|0|2|0|10|4|0|20000|12|0|0|0|0|", "1|0|0|0|20|7|0|40000|0|0|0|0|0|",
                          HasSubstr("|21|"), HasSubstr("|30|"), HasSubstr("|40|"),
                          "0|1|0|0|41|4|0|0|0|0|0|0|0|"));
  EXPECT_THAT(Rows(Get_COO_IntervalForType, 3, 8, "DE"), ElementsAre("0|0|0|0|0|0|0|0|0|0|0|0|0|"));
}

TEST_F(CooLookupsTest, ListsTheIntervalsOfAWork) {
  const struct {
    int work_id, schedule_id;
    const char *country, *row;
  } cases[] = {
      {-110, 8, "DE", "1|0|1|3|10|4|0|30000|24|1|2|3|4|< 9 km 1"},
      {110, 8, "AT", "1|0|2|0|10|4|0|20000|12|0|0|0|0|"},
      {110, 9, "AT", "0|0|0|0|0|0|0|0|0|0|0|0|0|"},
      {130, 8, "DE", "0|1|0|0|0|0|0|60000|48|0|0|0|0|"},
      {120, 8, "DE", "1|0|0|0|20|7|0|50000|60|0|0|0|0|"},
      {120, 8, "AT", "1|0|0|0|20|7|0|40000|0|0|0|0|0|"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(Rows(Get_COO_IntervalForTypeAndWork, 1, c.work_id, c.schedule_id, c.country),
                ElementsAre(c.row));
  }
}

TEST_F(CooLookupsTest, GivesTheDefaultsOfAType) {
  Given(R"(
      [TB_COO_IntervalGroup] ItemGroupID
      1
      2
      [TB_COO_IntervalGroup_Items] ItemGroupID | ItemMpID
      1 | 20
      1 | 21
      2 | 22
      [TB_COO_CostOfLabor] MakeID | CountryID | HourlyWageRate
      4 | 1 | 98.5
  )");
  Given(Source::kPpdb, R"(
      [TB_Part_Part MakeID=4 ItemMpID=10] PartID | PartNr
      1 | A
      2 | B
      [TB_Part_Price MakeID=4 CountryID=1] PartPriceID | PartNr | PartPrice
      1 | A | 12
      2 | B | 9.25
  )");
  int km = -1, months = -1;
  EXPECT_EQ(Get_COO_Default_Intervall(1, 2, "DE", &km, &months), VEXA_OK);
  EXPECT_EQ(std::pair(km, months), std::pair(-1, -1));
  EXPECT_EQ(Get_COO_Default_Intervall(1, 1, "DE", &km, &months), VEXA_OK);
  EXPECT_EQ(std::pair(km, months), std::pair(70000, 72));

  float amount = -1;
  EXPECT_EQ(Get_COO_Default_WorkCost(4, "DE", &amount), VEXA_OK);
  EXPECT_EQ(amount, 98.5F);
  EXPECT_EQ(Get_COO_Default_FuelPrice(4, 10, "DE", &amount), VEXA_OK);
  EXPECT_EQ(amount, 9.25F);
  EXPECT_EQ(Get_COO_Default_WorkCost(4, "AT", &amount), VEXA_OK);
  EXPECT_EQ(amount, 0);
  EXPECT_EQ(Get_COO_Default_WorkCost(4, "DE", nullptr), VEXA_FAILED);
}

TEST_F(CooLookupsTest, LogsWholeNumbersInOneRow) {
  Given(Source::kCoo, R"(
      [TB_CalcLog] SessionID
      a'1
      b
  )");
  EXPECT_EQ(Upd_COO_CalcLog("a'1", 10.6F, -2.4F), VEXA_OK);
  EXPECT_EQ(Upd_COO_CalcLog("b", NAN, 0), 6);
  const RecordSet log = g_VexaData.OpenSet(
      "SELECT OrigValue, CtrlValue FROM TB_CalcLog ORDER BY SessionID"_sql, Source::kCoo);
  EXPECT_EQ(log[0].Double(0), 11);
  EXPECT_EQ(log[0].Double(1), -2);
  EXPECT_TRUE(log[1].IsNull(0));
}

}  // namespace
}  // namespace vexa
