#include <cmath>

#include "support/fixture.h"

namespace vexa {
namespace {

// Type 1 under schedule 8: a yearly service with oil, a check that is due once, a belt kit, a pump
// that gives way to the belt, a wear part without a work, and tyres. The rear tyres have no
// interval. Schedule 9 has no gearbox, and so no base data.
class CooJobListsTest : public HostTest {
 protected:
  CooJobListsTest() {
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        [TB_TreeMake] MakeID
        4
        [TB_TreeRange] RangeID | MakeID
        3 | 4
        [TB_TreeType] TypeID | RangeID
        1 | 3
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        429 | share
        [TB_Application_Parameter] Parameter | ParameterValue
        MaintenanceGroup   | 10
        ServiceSubGroup    | 72
        AdditionalSubGroup | 73
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        10   | Oil
        20   | Belt
        21   | Roller
        22   | Bolt
        30   | Pump
        50   | Service
        51   | Check
        110  | Oil capacity
        3124 | Front
        3125 | Rear
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        4 | do
        7 | renew
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0     | any
        6     | dry
        7     | plain
        8     | fixed
        9     | long life 2
        1499  | long life
        6495  | genuine
        42269 | economy
        [TB_Topic_MainGR] MGID | SortNr
        5  | 1
        10 | 9
        [TB_Topic_MainGRSubGR] MGID | SGRID | SortNr
        5  | 50  | 1
        10 | 72  | 1
        10 | 73  | 2
        10 | 179 | 3
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        50  | 10   | 1
        50  | 20   | 2
        50  | 30   | 3
        72  | 50   | 1
        73  | 51   | 1
        179 | 20   | 1
        179 | 30   | 2
        179 | 31   | 3
        179 | 3124 | 4
        179 | 3125 | 5
        [TB_LT_WorkPos] WorkPosID | WorkPosText
        1 | A1
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | WorkTime | AddMdWork | WorkPosID
        110 | 10   | 7 | 0.25 | 0 | NULL
        120 | 20   | 7 | 2    | 0 | NULL
        130 | 30   | 7 | 1.5  | 0 | NULL
        140 | 3124 | 7 | 0.5  | 0 | NULL
        141 | 3125 | 7 | 0.5  | 0 | NULL
        150 | 50   | 4 | 1    | 0 | 1
        151 | 51   | 4 | 0.25 | 1 | NULL
        [TB_LT_LTInclusive KorID=7 MdSparePart=1] WorkID | ItemMpID
        150 | 10
        130 | 10

        [TB_COO_COO] COOID
        80
        90
        [TB_COO_COOType TypeID=1] QualColID | COOID
        8 | 80
        9 | 90
        [TB_COO_COOGearbox] COOID | GearboxCode
        80 | M
        [TB_COO_COOService COOID=80] ServiceID
        1
        2
        [TB_COO_Service KorID=4] ServiceID | ItemMpID | KmInterval | MonthInterval | MonthMinimum | KmMaximum | Condition
        1 | 50 | 15000 | 12 | 0  | 0     | NULL
        2 | 51 | 0     | 0  | 24 | 99000 | < 90000 km 12
        [TB_COO_WearTear TypeID=1 KorID=7] ItemMpID | KmInterval
        20   | 20000
        30   | 25000
        31   | 10000
        3124 | 30000
        3125 | 0
        [TB_COO_WearTear_ItemPrio] ItemMpID | ItemMpIDPrio
        30 | 20
        [TB_COO_IntervalGroup_Items] ItemGroupID | ItemMpID
        1 | 20
        [TB_COO_CostOfLabor] MakeID | CountryID | HourlyWageRate
        4 | 1 | 80
        [TB_COO_DisplayedFluidItems] ItemMpID
        10

        # The oil is given in double litres.
        [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
        10 | 110
        [TB_AD_AD TypeID=1 ItemMpID=110] QualColID | TypeValueID
        6 | 1
        8 | 2
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID
        1 | 1 | 1
        2 | 2 | 2
        [TB_AD_ADValue QuantityID=1] ValueID
        1
        2
        [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
        1 | 1,5
        2 | 2.25
        [TB_AD_ADQuantity] QuantityID | ConvQuantityID | Conversion
        1 | 2 | 2
        [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
        1 | 2l
        2 | l
    )");
    Given(Source::kPpdb, R"(
        [TB_Part_Part MakeID=4] PartID | Type_ID | ItemMpID | QualColID | PartNr | IsSet
        1 | 1 | 10 | 0    | OIL    | 0
        2 | 1 | 20 | 7    | KIT    | 1
        3 | 0 | 20 | 0    | BELT   | 0
        4 | 0 | 21 | 0    | ROLLER | 0
        5 | 0 | 22 | 0    | BOLT   | 0
        6 | 1 | 30 | 7    | PUMP   | 0
        7 | 1 | 30 | 1499 | PUMP-L | 0
        [TB_Part_PartSet PartID=2] SetPartID | Quantity
        3 | 0
        4 | 3
        5 | 1
        [TB_Part_Price MakeID=4 CountryID=1] PartNr | PartPrice | SupplierName | PriceDate
        OIL    | 10 | Lube | 2024-03-07
        BELT   | 40 | NULL | NULL
        ROLLER | 20 | NULL | NULL
        PUMP   | 0  | NULL | NULL
        PUMP-L | 90 | NULL | NULL
    )");
  }
};

TEST_F(CooJobListsTest, PricesEveryVariantOfAWorksParts) {
  // The cheaper pump and the schedule's fill amount, unless the schedule is a long-life one.
  EXPECT_THAT(Rows(Get_COO_Parts, 1, 8, 0, "DE", "en", 130, 1.5F, 1, 0, 0),
              ElementsAre("any|OIL|Oil|4.50|1.50|10.00|67.50|1|1|10|0|0|0",
                          "plain|PUMP|Pump|1.00|1.50|0.00|0.00|1|6|30|0|7|0",
                          "long life|PUMP-L|Pump|1.00|1.50|90.00|135.00|0|7|30|0|1499|0"));
  EXPECT_THAT(Rows(Get_COO_Parts, 1, 9, 0, "DE", "en", 130, 0.0F, 1, 0, 0),
              ElementsAre("any|OIL|Oil|3.00|0.00|10.00|0.00|1|1|10|0|0|0", HasSubstr("|0|6|30|"),
                          HasSubstr("|90.00|0.00|1|7|30|")));
  EXPECT_THAT(Rows(Get_COO_Parts, 1, 8, 0, "DE", "en", 140, 1.0F, 1, 0, 0), IsEmpty());
  EXPECT_EQ(Status(Get_COO_Parts, 1, 8, 0, "DE", "en", 130, NAN, 1, 0, 0), VEXA_BAD_ARGUMENT);
}

TEST_F(CooJobListsTest, AppliesThePackageAndTheSavedChoiceToAWorksParts) {
  Given(Source::kCoo, R"(
      [TB_COO_Pa_FuelPrice] PackageID | ItemMpID | MakeID | RangeID | FuelPrice
      5 | 10 | 4 | 3 | 8
      [TB_COO_Calc_PartPrices] CalcID | PartPriceID | ItemMpID | Selected | PartPrice
      6 | 7 | 30 | 1 | 85
  )");
  EXPECT_THAT(Rows(Get_COO_Parts, 1, 8, 0, "DE", "en", 130, 1.0F, 0, 6, 5),
              ElementsAre(EndsWith("|8.00|36.00|1|1|10|0|0|1"), EndsWith("|0|6|30|0|7|0"),
                          EndsWith("|85.00|85.00|1|7|30|1|1499|0")));
  EXPECT_THAT(Text(Get_COO_Parts, 1, 8, 0, "DE", "en", 130, 1.0F, 1, 6, 5),
              Text(Get_COO_Parts, 1, 8, 0, "DE", "en", 130, 1.0F, 0, 0, 0));
}

TEST_F(CooJobListsTest, ComparesAllWorksAsTheyStand) {
  EXPECT_THAT(
      Rows(Get_COO_JobCompareWorks, 1, 8, 0, "DE", "en"),
      ElementsAre("Service do|A1|50|4|0|-150|1.00|15000|0|0|12|0|0||0|1|109001001|80.00",
                  "Check do|*|51|4|0|-151|0.25|0|0|99000|0|24|0|< 90000 km 12|1|1|109002001|80.00",
                  "Belt renew|*|20|7|0|120|2.00|20000|0|0|0|0|0||0|0|109003001|80.00",
                  StartsWith("Pump renew|"), "||31|7|0|0|0.00|10000|0|0|0|0|0||0|0|109003003|80.00",
                  StartsWith("Front renew|"), StartsWith("Rear renew|")));
  // Without base data the times stand, and the wage is unknown.
  EXPECT_EQ(Rows(Get_COO_JobCompareWorks, 1, 9, 0, "DE", "en").at(0),
            "Belt renew|*|20|7|0|120|2.00|20000|0|0|0|0|0||0|0|109003001|0.00");
  EXPECT_THAT(Rows(Get_COO_JobCompareWorks, 2, 8, 0, "DE", "en"), IsEmpty());
}

TEST_F(CooJobListsTest, ComparesEachPartAndFillAmountOnce) {
  // The oil stays with the service, and the kit loses its unpriced bolt.
  EXPECT_THAT(
      Rows(Get_COO_JobCompareParts, 1, 8, 0, "DE", "en"),
      ElementsAre(
          "Oil any (dry)|10|-150|10|3.00|10.00|10.00|1|0|1|OIL|07.03.2024|Lube|0|6|109001001000",
          "Oil any (fixed)|10|-150|10|4.50|10.00|10.00|1|0|1|OIL|07.03.2024|Lube|0|8|109001001000",
          "Belt any|20|120|20|1.00|40.00|60.00|0|0|0|BELT|||0|0|109003001000",
          "Roller any|20|120|21|3.00|20.00|60.00|0|0|0|ROLLER|||0|0|109003001000",
          "Pump plain|30|130|30|1.00|0.00|0.00|0|0|0|PUMP|||7|0|109003002000",
          "Pump long life|30|130|30|1.00|90.00|90.00|0|0|0|PUMP-L|||1499|0|109003002000"));
  EXPECT_THAT(Rows(Get_COO_JobCompareParts, 2, 8, 0, "DE", "en"), IsEmpty());
}

TEST_F(CooJobListsTest, ComparesEachTyreOfAnAxleOnce) {
  Given(R"(
      [TB_Tyre_TType] TTypeID | TypeID
      1 | 1
      [TB_Tyre_TTypeEquipment TTypeID=1] TyreColID
      1
      2
      [TB_Tyre_FTyreCol TyreID=1] TyreColID
      1
      2
      [TB_Tyre_RTyreCol] TyreColID | TyreID
      1 | 2
      2 | 3
      [TB_Tyre_Tyre SpeedIndex=H PresDepth=40 Application=41635 LoadIndex=91 Width=6] TyreID | TyreSize
      1 | 195/65 R15
      2 | 205/60 R15
      3 | 215/55 R15
      [TB_Tyre_Price CountryID=1 TyreMakeID=0] TyreID | TyrePrice
      1 | 60
      2 | 70
      [TB_Tyre_Tyre_TXT LangCode=en] TextID | TextStr
      41635 | Summer
  )");
  std::vector<std::string> rows = Rows(Get_COO_JobCompareParts, 1, 8, 0, "DE", "en");
  ASSERT_EQ(rows.size(), 9U);
  rows.resize(3);
  EXPECT_THAT(rows, ElementsAre("Front 195/65 R15 91H, 6.00 x 15 ET 40.0, Summer|3124|140|3124|"
                                "2.00|60.00|60.00|0|1|0||||0|0|109003004000",
                                "Rear 205/60 R15 91H, 6.00 x 15 ET 40.0, Summer|3125|141|3125|"
                                "2.00|70.00|70.00|0|1|0||||0|0|109003005000",
                                HasSubstr("215/55 R15")));
}

TEST_F(CooJobListsTest, CountsTheWorkStepsOfAPeriod) {
  // From 21,000 to 50,000 km and from month 13 to 40. The service is due in months 24 and 36, with
  // a third of the next; the belt at 40,000 km, with half of the next.
  EXPECT_THAT(
      Rows(Get_COO_WorkStepsList, 1, 8, 0, "DE", "en", 50000, 21000, 40, 13, 1, 1, 0, 0, 0),
      ElementsAre(
          "A1|Service do|15000|12|0|0|0|0|2.33|1.00|2.33|ServiceSubGroup|-150||0|0|0|50|4|0|0",
          "*|Check do|0|0|0|24|99000|0|1.00|0.25|0.25|AdditionalSubGroup|-151||0|0|0|51|4|0|0",
          "*|Belt renew|20000|0|0|0|0|0|1.50|2.00|3.00|WearPartGroup|120||0|0|0|20|7|0|0",
          "*|Pump renew|25000|0|0|0|0|0|0.00|1.50|0.00|WearPartGroup|130||0|0|0|30|7|0|1",
          "||10000|0|0|0|0|0|0.00|0.00|0.00||0||0|0|0|31|7|0|1",
          "*|Front renew|30000|0|0|0|0|0|1.67|0.50|0.83|TyreInfo|140||0|0|0|3124|7|0|0"));
  EXPECT_EQ(Text(Get_COO_WorkStepsList, 1, 8, 0, "DE", "en", 0, 0, 40, 0, 1, 0, 0, 0, 0), "");
}

TEST_F(CooJobListsTest, AppliesTheCustomersSettingsToTheWorkSteps) {
  Given(Source::kCoo, R"(
      [TB_COO_Pa_MakeSetting] PackageID | MakeID | RangeID | IntervallAddition
      5 | 4 | 3 | 10
      [TB_COO_Co_LT_Items] CompanyID | VK_ID | KmIntervall | Weigthing
      7 | 1 | 10000 | 50
      [TB_COO_Calc_Intervall] CalcID | WorkID | ItemMpID | KorID | KmInt | Time
      6 | 140 | 3124 | 7 | 20000 | 0.75
  )");
  const auto steps = [](int skip_company, int calc_id, int package_id, int company_id) {
    return Rows(Get_COO_WorkStepsList, 1, 8, 0, "DE", "en", 60000, 0, 24, 0, skip_company, 0,
                calc_id, package_id, company_id);
  };
  const std::vector<std::string> rows = steps(0, 6, 5, 7);
  ASSERT_EQ(rows.size(), 6U);
  EXPECT_THAT(rows[0], StartsWith("A1|Service do|16500|12|0|0|0|0|3.00|"));
  EXPECT_EQ(rows[2],
            "*|Belt renew; share: 50.00 %|10000|0|0|0|0|0|3.00|2.00|6.00|WearPartGroup|120||"
            "0|0|0|20|7|1|0");
  EXPECT_EQ(rows[5], "*|Front renew|20000|0|0|0|0|0|3.00|0.75|2.25|TyreInfo|140||1|0|1|3124|7|0|0");
  EXPECT_EQ(steps(1, 6, 5, 7), steps(0, 0, 0, 0));
}

TEST_F(CooJobListsTest, ListsTheWorksDueAtEachMileage) {
  EXPECT_THAT(Rows(Get_COO_IntervallWorkList, 1, 8, 0, 0, "DE", "en", 30000, 24, 0, 0),
              ElementsAre("15000|12|-150|ServiceSubGroup", "20000|16|120|WearPartGroup",
                          "30000|24|-150|ServiceSubGroup", "30000|24|-151|AdditionalSubGroup",
                          "30000|24|140|TyreInfo"));
  // The history also has the pump.
  EXPECT_THAT(
      Rows(Get_COO_IntervallHistory, 1, 9, 0, 0, "DE", "en", 30000, 24, 0, 1),
      ElementsAre("20000|16|120|WearPartGroup|20|7|0", "25000|20|130|WearPartGroup|30|7|0"));
  EXPECT_THAT(Rows(Get_COO_IntervallHistory, 1, 9, 0, 0, "DE", "en", 30000, 24, 1, 0),
              ElementsAre("30000|24|140|TyreInfo|3124|7|0"));
  EXPECT_THAT(Rows(Get_COO_IntervallWorkList, 1, 9, 0, 0, "DE", "en", 30000, 24, 1, 0),
              ElementsAre("30000|24|140|TyreInfo"));

  // Less than a kilometre a month.
  EXPECT_EQ(Rows(Get_COO_IntervallWorkList, 1, 8, 0, 0, "DE", "en", 12, 24, 0, 0).at(0),
            "6|12|-150|ServiceSubGroup");
  EXPECT_EQ(Text(Get_COO_IntervallHistory, 1, 8, 0, 0, "DE", "en", 30000, 0, 0, 0), "");
}

}  // namespace
}  // namespace vexa
