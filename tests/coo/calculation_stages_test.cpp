#include "coo/small_car.h"

namespace vexa {
namespace {

class CalculationStagesTest : public SmallCarTest {
 protected:
  // A schedule of these rows of TB_COO_Service, each of which begins with its id.
  void GivenSchedule(int id, std::string_view columns, const std::vector<std::string>& services,
                     char gearbox = 'M') {
    std::string rows = Format(R"(
        [TB_COO_COO] COOID
        {0}
        [TB_COO_COOType] TypeID | QualColID | COOID
        1 | {0} | {0}
        [TB_COO_COOGearbox] COOID | GearboxCode
        {0} | {1})",
                              id, gearbox);
    for (const std::string& service : services) {
      Append(rows, "\n[TB_COO_Service KorID=4] ServiceID | {}\n{}", columns, service);
      Append(rows, "\n[TB_COO_COOService] COOID | ServiceID\n{} | {}", id, ToInt(service));
    }
    Given(rows);
  }

  // The front kit falls due 3 times and the rear kit, which the price list has first, twice. Each
  // takes two bolts; only the rear kit, which fits body 11 alone, holds a filter. The works have no
  // qualifier; the rear kit is variant 20 of its item, the front kit the one given.
  void GivenTwoKits(int front_kit_qualifier_id) {
    Given(R"(
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        11  | 160 | 8
        11  | 161 | 7
        179 | 160 | 5
        179 | 161 | 4
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        160 | Front kit
        161 | Rear kit
        162 | Bolt
        [TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID | WorkTime
        8 | 160 | 0.5
        9 | 161 | 0.5
        [TB_COO_WearTear TypeID=1 KorID=7] ItemMpID | KmInterval
        160 | 20000
        161 | 30000
    )");
    Given(Source::kPpdb, Format(R"(
        [TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | BodyQualColID | QualColID | IsSet | PartNr
        20 | 160 | 0  | {} | 1 | K-F
        21 | 161 | 11 | 20 | 1 | K-R
        22 | 162 | 0  | 0  | 0 | B-1
        [TB_Part_PartSet] PartID | SetPartID | Quantity
        20 | 22 | 2
        21 | 22 | 2
        21 | 2  | 1
        [TB_Part_Price MakeID=3 CountryID=1] PartNr | PartPrice
        B-1 | 2
    )",
                                front_kit_qualifier_id));
    Given(Source::kCoo, R"(
        [TB_COO_Calc_PartPrices] CalcID | ItemMpID | PartPriceID | PartPrice | Selected
        1 | 162 | 22 | 3 | 0
    )");
  }
};

// 60,000 km in 36 months, unless a case says otherwise.
TEST_F(CalculationStagesTest, HowOftenAServiceFallsDue) {
  const struct {
    const char* interval;
    Single call;
    const char* count;
  } cases[] = {
      // Whichever comes first, the kilometres or the months.
      {"20000 | 24 | 0 | 0 | 0 | 0 |", {}, "3.00"},
      {"50000 | 9 | 0 | 0 | 0 | 0 |", {}, "4.00"},
      // 20000 / 12 is cut to 1666, just below the vehicle's 1666.6.
      {"20000 | 12 | 0 | 0 | 0 | 0 |",
       {.end_km = 16666, .end_month = 10, .interpolate = 1},
       "0.83"},
      // Limits on either axis.
      {"10000 | 0 | 0 | 18 | 0 | 30 |", {}, "3.00"},
      {"0 | 6 | 20000 | 0 | 40000 | 0 |", {}, "3.00"},
      {"0 | 0 | 0 | 12 | 0 | 0 |", {}, "1.00"},
      {"20000 | 0 | 0 | 0 | 0 | 0 |", {.start_km = 30000, .start_month = 12}, "2.00"},
      // The interval that is running at the end.
      {"0 | 24 | 0 | 0 | 0 | 0 |", {.interpolate = 1}, "1.50"},
      {"30000 | 0 | 0 | 0 | 0 | 0 |", {.interpolate = 1}, "2.00"},
      {"0 | 0 | 80000 | 0 | 0 | 0 |", {.interpolate = 1}, "0.75"},
      // An interval below 0 is not set.
      {"-5000 | 12 | 0 | 0 | 0 | 0 |", {}, "3.00"},
      {"-5000 | -1 | 0 | 0 | 0 | 0 |", {}, "none"},
      // A vehicle that stands still never reaches a mileage limit.
      {"0 | 12 | 0 | 0 | 90000 | 0 |", {.start_km = 60000}, "3.00"},
      // The vehicle does 19,992 km in 12 months.
      {"0 | 12 | 0 | 0 | 0 | 0 | > 19992 km 12", {}, "none"},
      {"0 | 12 | 0 | 0 | 0 | 0 | < 19993 km 12", {}, "3.00"},
  };
  int id = 100;
  for (auto [interval, call, count] : cases) {
    call.schedule = ++id;
    GivenSchedule(id,
                  "ItemMpID | KmInterval | MonthInterval | KmMinimum | MonthMinimum | KmMaximum | "
                  "MonthMaximum | Condition",
                  {Format("{} | 190 | {}", id, interval)});
    const Invoice invoice(call);
    EXPECT_EQ(invoice.Count("Oil service"), count) << interval;
    EXPECT_EQ(invoice.Count("Filter"), count) << interval;
  }
}

TEST_F(CalculationStagesTest, InclusionsMatchWholeIdsAndEndOnCycles) {
  const std::string_view columns = "ServiceInclusive | ItemMpID | KmInterval | CountryID";
  // Service 7 is no part of service 17.
  GivenSchedule(101, columns, {"17 | 0 | 190 | 15000 | 0", "8 | 7 | 191 | 30000 | 0"});
  EXPECT_EQ(Invoice({.schedule = 101}).Count("Oil service"), "4.00");

  // A circle through service 22, which is in no schedule. The first service listed wins.
  GivenSchedule(102, columns, {"21 | 22 | 191 | 30000 | 0", "23 | 21 | 190 | 15000 | 0"});
  Given("[TB_COO_Service] ServiceID | ServiceInclusive\n22 | 23");
  const Invoice cycle({.schedule = 102});
  EXPECT_EQ(cycle.Count("Oil service") + " " + cycle.Count("Inspection"), "4.00 none");

  // A national service hides its international twin.
  GivenSchedule(
      103, columns,
      {"31 | 0 | 190 | 15000 | 0", "32 | 0 | 190 | 20000 | 1", "33 | 0 | 190 | 5000 | 2"});
  EXPECT_EQ(Invoice({.schedule = 103}).Count("Oil service"), "3.00");
}

TEST_F(CalculationStagesTest, OneVariantOfAWearPartAndNoClutchInAnAutomatic) {
  Given(R"(
      [TB_LT_LT TypeID=1 ItemMpID=127 KorID=7] WorkID | QualColID | WorkTime
      20 | 20 | 1
      21 | 21 | 3
      22 | 22 | 2
      [TB_COO_WearTear TypeID=1 ItemMpID=127 KorID=7 KmInterval=50000] QualColID
      20
      21
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      101 | Fixed, heavy duty
  )");
  EXPECT_EQ(Invoice({}).Quantity("T137"), "1.80");  // The shorter of two, and the pads.
  Given("[TB_COO_WearTear TypeID=1 ItemMpID=127 KorID=7 KmInterval=50000] QualColID\n22");
  EXPECT_EQ(Invoice({}).Quantity("T137"), "2.80");
  GivenSchedule(101, "", {});
  EXPECT_EQ(Invoice({.schedule = 101}).Quantity("T137"), "3.80");
  GivenSchedule(102, "", {}, 'A');
  EXPECT_EQ(Invoice({.schedule = 102}).Quantity("T137"), "0.80");
}

TEST_F(CalculationStagesTest, CompanyItemsThenSavedEditsChangeTheWearParts) {
  Given(R"(
      [TB_LT_LT] TypeID | WorkID | ItemMpID | KorID | WorkTime
      1 | 20 | 127 | 7 | 2
      [TB_COO_WearTear] TypeID | ItemMpID | KorID | KmInterval
      1 | 127 | 7 | 50000
      [TB_COO_WearTear_ItemPrio] ItemMpID | ItemMpIDPrio
      127 | 140
  )");
  Given(Source::kCoo, R"(
      [TB_COO_Co_LT_Items VK_ID=1] CompanyID | MakeID | RangeID | TypeID | KmIntervall | Deleted | Weigthing
      1 | 0 | 0 | 0 | 10000 | 0 | 100
      1 | 3 | 2 | 0 | 25000 | 0 | 80
      1 | 3 | 9 | 0 | 5000  | 0 | 100
      2 | 0 | 0 | 0 | 0     | 1 | NULL
      [TB_COO_Calc_Intervall CalcID=1] WorkID | ItemMpID | KorID | KmInt | Time | Deleted
      5  | 140 | 7 | 55000 | 1.3 | 0
      -2 | 191 | 4 | 0     | 0   | 1
      [TB_COO_Calc_ServiceFlat CalcID=2] Price | KmInt
      199 | 20000
  )");
  const Invoice company({.skip_company = 0, .company = 1});
  EXPECT_EQ(company.Quantity("Pads renew"), "1.28");
  EXPECT_EQ(company.Remark("Pads renew"), "T310: ; *;  T20: 25000 KM / 0 T193; T429: 80.00 %");
  EXPECT_EQ(company.Count("Pads"), "1.60");
  EXPECT_THAT(company.Remark("Pads"), EndsWith("Works; *; T429: 80.00 %;"));
  EXPECT_EQ(company.Total("Clutch renew"), "none");

  // Without the pads, the part that they displaced comes back.
  const Invoice deleted({.skip_company = 0, .company = 2});
  EXPECT_EQ(deleted.Total("Pads renew") + " " + deleted.Total("Clutch renew"), "none 200.00");

  const Invoice saved({.skip_company = 0, .calc = 1, .company = 1});
  EXPECT_EQ(saved.Quantity("Pads renew"), "1.20");
  EXPECT_THAT(saved.Remark("Pads renew"), StartsWith("T310: ; ~;  T20: 55000 KM"));
  EXPECT_EQ(saved.Count("Oil service") + " " + saved.Count("Inspection"), "4.00 none");

  const Invoice flat({.skip_company = 0, .calc = 2});
  EXPECT_EQ(flat.Total("T283") + " " + flat.Total("T127"), "597.00 597.00");
}

TEST_F(CalculationStagesTest, WhichVariantOfAPartIsCharged) {
  const auto add = [&](int id, int item, int qualifier, int price) {
    Given(Source::kPpdb, Format(R"(
        [TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | QualColID | PartNr
        {0} | {1} | {2} | N{0}
        [TB_Part_Price MakeID=3 CountryID=1] PartNr | PartPrice
        N{0} | {3})",
                                id, item, qualifier, price));
  };
  add(10, 101, 20, 30);
  EXPECT_EQ(Invoice({}).Price("Filter"), "12.50");  // The cheaper of two.
  add(11, 101, 21, 20);
  EXPECT_EQ(Invoice({}).Price("Filter"), "20.00");  // The middle of three.
  add(12, 101, 1499, 40);
  GivenSchedule(1499, "ItemMpID | KmInterval", {"40 | 190 | 30000"});
  EXPECT_EQ(Invoice({.schedule = 1499}).Price("Filter"), "40.00");
  add(13, 101, 6495, 50);
  add(14, 101, 42269, 9);
  EXPECT_EQ(Invoice({}).Price("Filter"), "9.00");
  EXPECT_EQ(Invoice({.parts_option = 1}).Price("Filter"), "50.00");

  Given(Source::kCoo, R"(
      [TB_COO_Calc_PartPrices ItemMpID=101 Selected=1] CalcID | PartPriceID | PartPrice
      1 | 10 | 0
      2 | 11 | 19
  )");
  EXPECT_EQ(Invoice({.skip_company = 0, .calc = 1}).Price("Filter"), "30.00");
  EXPECT_EQ(Invoice({.skip_company = 0, .calc = 2}).Price("Filter"), "19.00");

  // A variant with the repair's own qualifier leaves the kit no chance.
  add(15, 140, 6495, 99);
  EXPECT_EQ(Invoice({}).Price("Pads"), "60.00");
}

TEST_F(CalculationStagesTest, APartIsChargedWhenItsVariantMatchesOnlyByText) {
  Given(R"(
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      23 | heavy, with trailer
      [TB_LT_LT TypeID=1 ItemMpID=127 KorID=7] WorkID | QualColID | WorkTime
      20 | 23 | 2
      [TB_COO_WearTear TypeID=1 ItemMpID=127 KorID=7 KmInterval=50000] QualColID
      23
  )");
  Given(Source::kPpdb, R"(
      [TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | QualColID | PartNr
      10 | 127 | 20 | C-1
      11 | 127 | 21 | C-2
      12 | 101 | 99 | F-2
      [TB_Part_Price MakeID=3 CountryID=1] PartNr | PartPrice
      C-1 | 200
      C-2 | 300
      F-2 | 15
  )");
  const Invoice invoice({});
  EXPECT_EQ(invoice.Total("Clutch"), "300.00");
  // Qualifier 99 has no text in the language, and an empty text is part of any other.
  EXPECT_EQ(invoice.Total("Filter"), "60.00");
}

TEST_F(CalculationStagesTest, AnIncludedPartTakesTheWeightingOfItsWork) {
  Given(R"(
      [TB_LT_LTInclusive KorID=7 Visible=1 MdSparePart=1] WorkID | ItemMpID
      5 | 101
      [TB_COO_IntervalGroup_Items] ItemGroupID | ItemMpID
      2 | 101
  )");
  Given(Source::kCoo, R"(
      [TB_COO_Co_LT_Items] CompanyID | VK_ID | MakeID | RangeID | TypeID | Weigthing
      1 | 1 | 0 | 0 | 0 | 80
  )");
  const Invoice invoice({.skip_company = 0, .company = 1});
  EXPECT_EQ(invoice.Total("T139"), "58.00");  // 0.8 of the pads and of their filter.
  EXPECT_EQ(invoice.Total("T123"), "50.00");  // The filters of the services, in full.
}

TEST_F(CalculationStagesTest, WhichFillAmountHolds) {
  const auto add = [&](int qualifier, const char* amount) {
    Given(Format(R"(
        [TB_AD_AD] TypeID | ItemMpID | QualColID | TypeValueID
        1 | 901 | {0} | {0}
        [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID
        {0} | {0} | {0}
        [TB_AD_ADValue] ValueID | QuantityID
        {0} | 1
        [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
        {0} | {1})",
                 qualifier, amount));
    return Invoice({}).Field("Filter", 9);
  };
  Given(R"(
      [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
      101 | 901
      [TB_AD_ADQuantity] QuantityID | Conversion
      1 | 0.5
      [TB_COO_QualCol_Rules] QualColID | ChangeAmount
      6495 | 1
  )");
  EXPECT_EQ(add(22, "4"), "2.00");
  EXPECT_EQ(add(21, "2"), "1.00");    // The lower of two.
  EXPECT_EQ(add(20, "6"), "2.00");    // The middle of three.
  EXPECT_EQ(add(30, "9"), "4.50");    // The schedule's own.
  EXPECT_EQ(add(6495, "7"), "3.50");  // The amount for a change.
}

TEST_F(CalculationStagesTest, APartThatTwoSetsShareIsChargedWithEach) {
  // Neither kit has its work's qualifier.
  GivenTwoKits(20);
  const Invoice invoice({});
  EXPECT_EQ(invoice.Count("Bolt") + " " + invoice.Total("Bolt"), "5.00 20.00");
  // The filter is charged with the kit alone, not for the services as well.
  EXPECT_EQ(invoice.Count("Filter") + " " + invoice.Total("Filter"), "2.00 25.00");
  EXPECT_EQ(invoice.Total("T123"), "0.00");
  // The saved price holds in both kits, and the front kit is charged first.
  EXPECT_EQ(Invoice({.skip_company = 0, .calc = 1}).Total("Bolt"), "30.00");
}

// The front kit is the variant of its work (0), the rear kit is not: the rear kit keeps its bolts
// all the same, and they fall due 3 + 2 times, 2 at 2 each time.
TEST_F(CalculationStagesTest, ASharedPartStaysInASetBesideAnotherSetThatMatchesItsWork) {
  GivenTwoKits(0);
  const Invoice invoice({});
  EXPECT_EQ(invoice.Count("Bolt") + " " + invoice.Total("Bolt"), "5.00 20.00");
  EXPECT_EQ(invoice.Count("Filter") + " " + invoice.Total("Filter"), "2.00 25.00");
}

TEST_F(CalculationStagesTest, TyresAreSplitBySeason) {
  Given(Source::kCoo, "[TB_COO_Pa_TyreSetting] PackageID | TyreSummer | TyreWinter\n1 | 75 | 25");
  const Invoice invoice({.end_km = 120000, .skip_company = 0, .package = 1});
  EXPECT_EQ(invoice.Total("T275 T432"), "360.00");
  EXPECT_EQ(invoice.Total("T276 T432"), "150.00");
  EXPECT_THAT(invoice.Remark("T276 T432"), StartsWith("T122: 6.00 * 25.00%;"));
}

TEST_F(CalculationStagesTest, TheRearAxleHasItsOwnIntervalTyreAndPrice) {
  Given(R"(
      [TB_Topic_SubGRItem ItemMpID=3125] SGRID | SortNr
      11  | 7
      179 | 4
      [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
      3125 | Rear tyres
      [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | WorkTime
      8 | 3125 | 7 | 0.5
      [TB_COO_WearTear TypeID=1 KorID=7] ItemMpID | KmInterval
      3125 | 25000
      [TB_Tyre_RTyreCol] TyreColID | TyreID
      1 | 3
      [TB_Tyre_Tyre SpeedIndex=H Width=7 PresDepth=40] TyreID | TyreSize | Application
      3 | R16 | 41635
      [TB_Tyre_Price CountryID=1] TyreID | TyrePrice
      3 | 110
  )");
  const Invoice invoice({.interpolate = 1});
  EXPECT_EQ(invoice.Total("T275 T432"), "240.00");  // 1.5 pairs at 80.
  EXPECT_EQ(invoice.Total("T275 T431"), "528.00");  // 2.4 pairs at 110.
  EXPECT_THAT(invoice.Remark("T275 T431"), HasSubstr("R16 7.00 x 16"));
  EXPECT_EQ(invoice.Total("Rear tyres renew"), "120.00");
}

}  // namespace
}  // namespace vexa
