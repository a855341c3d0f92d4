#include "coo/small_car.h"

namespace vexa {
namespace {

using GridCalculationsTest = SmallCarTest;

struct Scenario {
  int km_step, max_km, month_step, max_months;
  int skip_company = 1;
  int package = 1;

  int operator()(char* buffer, int* length) const {
    return Get_COO_ScenarioCalculation(1, 30, 0, "DE", "en", km_step, max_km, month_step,
                                       max_months, skip_company, 1, 0, package, 1, 0, 0, "GB",
                                       "run", 1, buffer, length);
  }
};

// The cell that the single calculation implies: its lines but the summary, cut to 14 fields.
std::string CellOf(const Single& call) {
  const std::string text = Text(call);
  std::vector<std::string_view> lines = Tokens(text, "\n");
  lines.pop_back();
  std::string cell = Format("{:.2f}|", ToDouble(Invoice(call).Total()) / call.end_km);
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> fields = Split(line, "\t");
    for (int i = 0; i < 14; ++i) {
      const std::string field =
          i == 3 ? Format("{:.2f}", ToDouble(fields[i])) : std::string(fields[i]);
      // Only the single calculation marks a package's wage.
      cell += ReplaceAll(field, "#; ", "") + '\t';
    }
    cell += '\n';
  }
  return cell + '\t';
}

TEST_F(GridCalculationsTest, EveryScenarioCellAgreesWithItsSingleCalculation) {
  GivenPackage();
  ASSERT_EQ(Set_COO_CalcState("run"), VEXA_OK);
  for (const int skip_company : {1, 0}) {
    const auto cell = [&](int km, int months) {
      return CellOf({.end_km = km,
                     .end_month = months,
                     .skip_company = skip_company,
                     .interpolate = 1,
                     .package = 1,
                     .company = 1,
                     .target = "GB"});
    };
    const std::string expected = "KM / p.a. // T424\t12\t24\t\n Fixed||GBP / T193\t\t\t\n25000\t" +
                                 cell(25000, 12) + cell(50000, 24) + "\n50000\t" + cell(50000, 12) +
                                 "\n";
    EXPECT_EQ(Text(Scenario{25000, 50000, 12, 30, skip_company}), expected);
    EXPECT_THAT(Rows(Get_COO_CalcState, "run"), ElementsAre(StartsWith("24|24|")));
  }
}

// Package 2 keeps winter tyres all year: the front ones, 2 at 100, fall due once in 60,000 km.
TEST_F(GridCalculationsTest, WinterTyresAllYearCostTheSameInBothCalculations) {
  GivenPackage();
  Given(Source::kCoo, R"(
      [TB_COO_Package] PackageID | CompanyID | PackageName
      2 | 1 | Winter
      [TB_COO_Pa_TyreSetting PackageID=2] TyreSummer | TyreWinter
      100 | 100
  )");
  const Single single = {.skip_company = 0, .package = 2, .company = 1};
  const Invoice invoice(single);
  EXPECT_EQ(invoice.Count("T276 T432") + " " + invoice.Total("T276 T432"), "1.00 200.00");
  EXPECT_EQ(invoice.Count("T275 T432") + " " + invoice.Total("T275 T432"), "0.00 0.00");
  EXPECT_EQ(invoice.Total("T131"), "200.00");

  ASSERT_EQ(Set_COO_CalcState("run"), VEXA_OK);
  // 20,000 km a year for 36 months.
  const Scenario scenario = {20000, 60000, 36, 36, 0, 2};
  EXPECT_THAT(Text(scenario), HasSubstr("\n20000\t" + CellOf({.end_km = 60000,
                                                              .end_month = 36,
                                                              .skip_company = 0,
                                                              .interpolate = 1,
                                                              .package = 2,
                                                              .company = 1,
                                                              .target = "GB"})));
}

TEST_F(GridCalculationsTest, ScenarioLimits) {
  ASSERT_EQ(Set_COO_CalcState("run"), VEXA_OK);
  for (const Scenario& call : {Scenario{0, 1, 1, 1}, Scenario{1, 0, 1, 1}, Scenario{1, 1, -1, 1},
                               Scenario{1, 1, 1, -1}, Scenario{1, INT_MAX, 1, INT_MAX}})
    EXPECT_EQ(Status(call), VEXA_BAD_CALCULATION_RANGE);
  EXPECT_THAT(Rows(Get_COO_CalcState, "run"), ElementsAre("0|0|0|0|0|"));

  // One month of 1 km a year is no whole kilometre.
  EXPECT_THAT(Text(Scenario{1, 1, 1, 1}), HasSubstr("\n1\t0.00|"));
}

int Compact(int max_km, int km_step, const char* languages = "de;;e'n") {
  return Get_COO_Compact_Calc(1, 30, "it's", 'M', 1, languages, max_km, km_step, 36, 36, 1, 0);
}

Sql StoredParts() {
  return R"(SELECT ItemMpId, Quantity, IsFuel, PartNr, PartPrice, ServicePart, PartPriceDate,
              PartPriceSource, MissingPart
            FROM TB_Tmp_Parts WHERE TypeId = 1 AND QualColId = 30 AND CountryId = 1)"_sql;
}

TEST_F(GridCalculationsTest, CompactCalculationStoresEachStepAndTheLastParts) {
  ASSERT_EQ(Compact(60000, 30000), VEXA_OK);
  EXPECT_THAT(Stored("SELECT * FROM TB_Tmp_CalcSteps ORDER BY CalcStepId"_sql),
              ElementsAre("1|1|30|1|2|1.5|115|0|0|0|0|30000|36|M|DE|it's",
                          "2|1|30|1|4|3|230|0.8|60|1|0|60000|36|M|DE|it's"));
  EXPECT_THAT(Stored(StoredParts()),
              UnorderedElementsAre("100|18|1|O-1|10|1|2025-02-01 00:00:00|Works|0",
                                   "101|4|0|F'1|12.5|1|NULL|Works|0",
                                   "140|1|0|P-1|60|0|2025-02-01 00:00:00|Works|0"));
  EXPECT_THAT(Stored("SELECT * FROM TB_Tmp_Languages"_sql),
              UnorderedElementsAre("de|1|30|1", "e'n|1|30|1"));

  // No service falls due in 10,000 km.
  ASSERT_EQ(Compact(10000, 10000, "fr"), VEXA_OK);
  EXPECT_THAT(Stored(StoredParts()), IsEmpty());
  EXPECT_THAT(Stored("SELECT COUNT(*) FROM TB_Tmp_CalcSteps"_sql), ElementsAre("2"));
  EXPECT_THAT(Stored("SELECT LangCode FROM TB_Tmp_Languages"_sql), ElementsAre("fr"));

  EXPECT_EQ(Compact(60000, 0), VEXA_BAD_CALCULATION_RANGE);
  EXPECT_EQ(Del_COO_Calculation(1, 1), VEXA_OK);
}

// The brake fluid of the pads: 8 more for the wear parts, and stored as a fluid that no service
// needs.
TEST_F(GridCalculationsTest, CompactCalculationStoresAFluidOfAWearPart) {
  GivenBrakeFluid();
  ASSERT_EQ(Compact(60000, 60000), VEXA_OK);
  EXPECT_THAT(Stored("SELECT WearHours, WearPartCosts FROM TB_Tmp_CalcSteps"_sql),
              ElementsAre("0.8|68"));
  EXPECT_THAT(Stored(StoredParts()), ::testing::Contains("128|1|1|B-1|8|0|NULL|Works|0"));

  // A variant without a price is charged in its place.
  Given(Source::kPpdb,
        "[TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | QualColID | PartNr\n"
        "9 | 128 | 42269 | Unpriced");
  EXPECT_EQ(Compact(60000, 60000), VEXA_PART_MISSING);
  EXPECT_THAT(Stored(StoredParts()), ::testing::Contains("128|NULL|1|NULL|NULL|0|NULL|NULL|1"));
}

TEST_F(GridCalculationsTest, AServiceBeyondTheEndIsNoVisit) {
  Given(R"(
      [TB_COO_Service KorID=4] ServiceID | ItemMpID | KmMinimum
      25 | 191 | 100000
      [TB_COO_COOService] COOID | ServiceID
      30 | 25
  )");
  ASSERT_EQ(Compact(120000, 60000), VEXA_OK);
  EXPECT_THAT(Stored("SELECT ServiceVisits, ServiceHours FROM TB_Tmp_CalcSteps ORDER BY Km"_sql),
              ElementsAre("4|3", "9|7"));
}

TEST_F(GridCalculationsTest, StepTextIsStoredAsGiven) {
  ASSERT_EQ(Get_COO_Compact_Calc(1, 30, "C:\\\r\nD:\\\n", 'M', 1, "de", 30000, 30000, 36, 36, 1, 0),
            VEXA_OK);
  EXPECT_THAT(Stored("SELECT StepText FROM TB_Tmp_CalcSteps"_sql), ElementsAre("C:\\\r\nD:\\\n"));
}

TEST_F(GridCalculationsTest, CompactCalculationGoesOnAfterAMissingPart) {
  const auto with_last_statement_failing = [] {
    Compact(60000, 30000);
    TakeStatements();
    Compact(60000, 30000);
    FailStatementAfter(static_cast<int>(TakeStatements().size()) - 1);
    return Compact(60000, 30000);
  };
  EXPECT_EQ(with_last_statement_failing(), VEXA_DB_STATEMENT_FAILED);

  Given(Source::kPpdb,
        "[TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | QualColID | PartNr\n"
        "9 | 101 | 42269 | Unpriced");
  EXPECT_EQ(Compact(60000, 30000), VEXA_PART_MISSING);
  EXPECT_THAT(Stored(StoredParts()),
              UnorderedElementsAre(StartsWith("100|18|"), "101|NULL|0|NULL|NULL|1|NULL|NULL|1",
                                   StartsWith("140|1|")));
  EXPECT_EQ(with_last_statement_failing(), VEXA_PARTS_COPY_FAILED);
}

}  // namespace
}  // namespace vexa
