/*
 * Runs the single cost calculation on the car of SmallCarTest and compares the outcome with
 * amounts worked out by hand. A test changes a few arguments of Single and reads the answer as
 * whole rows, as an Invoice searched by label, or as a bare status. The bill of 870.00 for the
 * default arguments is the starting point from which many other totals follow by one difference.
 * Results are held between calls and every call reports to the state "run", so the tests on
 * statements and progress depend on the order of their calls.
 */
#include <cmath>
#include <thread>

#include "coo/small_car.h"

namespace vexa {
namespace {

using ::testing::IsSupersetOf;
using SingleCalculationTest = SmallCarTest;

// In 60,000 km: oil services at 15,000 and 45,000, inspections at 30,000 and 60,000, and pads and
// tyres at 40,000, where the longer job pays for the wheels. The other loses its note of that.
TEST_F(SingleCalculationTest, ASmallCarToTheCent) {
  std::vector<std::string> rows;
  std::thread([&] { rows = Rows(Single()); }).join();  // A new thread draws the first token.
  // The order of the rows counts as well as their text. Services are 300 of work, 50 of filters
  // and 180 of oil, together 530; tyres are 40 + 160 and pads 80 + 60. That makes 870.00, which is
  // 0.0145 for each of 60,000 km and 24.17 for each of 36 months.
  EXPECT_THAT(
      rows,
      ElementsAre(
          "Tyres renew |0.40||40.00|1.00|100.00|3|0|1|0.40|12|T310: ;  T20: 40000 KM / 0 "
          "T193;|3124|7|0|0|0|0|0|0||||102003003",
          "Pads renew|0.80||80.00|1.00|100.00|2|0|1|0.60|20|T310: ;  T20: 40000 KM / 0 "
          "T193;|140|7|0|0|0|0|0|0||||102003001",
          "Inspection|2.00||200.00|2.00|100.00|1|0|1|1.00|2|T310: ;  T20: 30000 KM / 0 "
          "T193;|191|4|0|0|0|0|0|0||||102001002",
          "Oil service|1.00||100.00|2.00|100.00|1|0|1|0.50|2|T310: ;  T20: 15000 KM / 0 "
          "T193;|190|4|0|0|0|0|0|0||||102001001",
          "Oil|18.00|any|180.00|4.00|10.00|1|2|1|4.50|8|T312: O-1; 01.02.2025; "
          "Works;|100|0|0|0|0|0|0|0|O-1||Works|102001001001",
          "Filter|4.00|any|50.00|4.00|12.50|1|1|1|1.00|5|T312: F'1; ; "
          "Works;|101|0|0|0|0|0|0|0|F'1||Works|102001001003",
          "Pads|1.00|any|60.00|1.00|60.00|2|1|1|1.00|23|T312: P-1; 01.02.2025; "
          "Works;|140|0|0|0|0|0|0|0|P-1||Works|102003001002",
          "T275 T432|2.00||160.00|1.00|80.00|3|1|1|2.00|15|T122: 2.00 * 100.00%;; R15 6.00 x 15 ET "
          "40.0 Summer wet|3124|-2|0|0|0|0|0|0|0|||102003003000",
          "T119 T120|0.00||0.00|0.00|0.00|1|0|0|0.00|1||-1|-3|1|0|0|0|0|0||||0",
          StartsWith("T121|3.00||300.00|0.00|0.00|1|0|0|0.00|3||-3|-3|2|"),
          StartsWith("T126 T122|"), StartsWith("T123|0.00||50.00|"), StartsWith("T124 T122|"),
          StartsWith("T125|0.00||180.00|"), StartsWith("T128 T120|"),
          StartsWith("T129|0.40||40.00|"), StartsWith("T130 T122|"),
          StartsWith("T131|0.00||160.00|"), StartsWith("T136 T120|"),
          StartsWith("T137|0.80||80.00|"), StartsWith("T138 T122|"),
          StartsWith("T139|0.00||60.00|"),
          StartsWith("T127|0.00||530.00|0.00|0.00|1|4|0|0.00|10||-10|-3|4|"),
          StartsWith("T145|0.00||200.00|"), StartsWith("T140|0.00||140.00|"),
          StartsWith("T143|0.00||870.00|0.00|0.00|6|4|0|0.00|9998||-9998|-3|5|"),
          StartsWith("Cost / km|0.00||0.0145|"), StartsWith("Cost  / T424|0.00||24.17|"),
          "0 / 0 | 60000 / 36 | "
          "|0.00|;Fixed;any;;EUR|0.00|0.00|0.00|0|0|0|0.00|0|5|6334757147|0|-3|1|0|0|0|0|0||||0"));

  // With core at 0 both jobs pay for the wheels, so 0.2 hours at 100 add 20 to the 870.
  const Invoice simple({.core = 0});
  EXPECT_EQ(simple.Total(), "890.00");
  EXPECT_EQ(simple.Total("0 / 0 | 60000 / 36 | T437"), "0.00");
  EXPECT_EQ(Invoice({.without_tyres = 1}).Total(), "670.00");
  // Not 870 - 140: with the pads gone the tyres must pay for the wheels themselves, so 530 + 160 +
  // 60 remain.
  EXPECT_EQ(Invoice({.without_wear_parts = 1}).Total(), "750.00");
  const Invoice services({.without_tyres = 1, .without_wear_parts = 1});
  EXPECT_EQ(services.Total(), "530.00");
  // A group that is left out has no line at all, rather than one of 0.00.
  EXPECT_EQ(services.Total("T145") + services.Total("T140"), "nonenone");
}

// In pounds at 0.8, although the country has no name: the wage is 72, oil 6, a tyre change 32.
TEST_F(SingleCalculationTest, APackageInAnotherCurrencyToTheCent) {
  GivenPackage();
  const Single call = {.skip_company = 0, .package = 1, .company = 1, .target = "GB"};
  const Invoice invoice(call);
  // The lines from T127 to T313 that enter the net sum are 364 + 247.20 + 105.60 + 120 + 23.48 + 7
  // + 1.76 - 19.60 + 127.31 + 59.73 = 1036.48. Tax of 19 % adds 196.93 and gives T143; T309 and
  // T308 are that total less and plus 10 %.
  const std::pair<const char*, const char*> totals[] = {
      {"T121", "216.00"}, {"T123", "40.00"},   {"T125", "108.00"},  {"T127", "364.00"},
      {"T129", "32.00"},  {"T131", "128.00"},  {"T132", "4.00"},    {"T133", "96.00"},
      {"T134", "-12.80"}, {"T145", "247.20"},  {"T137", "57.60"},   {"T140", "105.60"},
      {"Test", "120.00"}, {"Petrol", "none"},  {"T141", "7.00"},    {"T37", "1.76"},
      {"T142", "-19.60"}, {"T314", "127.31"},  {"T313", "59.73"},   {"T439", "319.68"},
      {"T42", "196.93"},  {"T143", "1233.41"}, {"T309", "1110.07"}, {"T308", "1356.75"}};
  for (const auto& [label, total] : totals) EXPECT_EQ(invoice.Total(label), total) << label;
  // Admin is 5 % of the services and wear parts, 364 + 105.60. The tyre change and the oil, both
  // priced by the package, carry "#;" in their remark.
  EXPECT_THAT(Rows(call),
              IsSupersetOf<::testing::Matcher<std::string>>(
                  {"Admin "
                   "(5.0000%)|1.00|0.0500|23.48|1.00|23.48|5|3|1|1.00|8990|T231|-2|-1|3|0|1|1|0|1||"
                   "||200000006",
                   "Tyres renew|1.00||32.00|1.00|32.00|3|0|1|1.00|12|T310: *; #;  T20: 40000 KM / "
                   "0 T193;|3124|7|0|0|0|0|0|1||||102003003",
                   "T42|0.00|0.190000|196.93|0.00|0.00|6|4|0|0.00|9997||-9997|-3|3|0|0|0|0|1||||0",
                   HasSubstr("Works; #;|100|0|0|0|0|0|1|0|")}));

  // The company's own rate for country 2 replaces 0.8, so pads at 60 cost 30. The second call
  // skips the company and gets the general rate again.
  Given(Source::kCoo, "[TB_COO_Co_Currency CompanyID=1] CountryID | ExchangeRate\n1 | 0\n2 | 0.5");
  EXPECT_EQ(Invoice(call).Price("Pads"), "30.00");
  EXPECT_EQ(Invoice({.package = 1, .company = 1, .target = "GB"}).Price("Pads"), "48.00");
}

// The brake fluid of the pads falls due with them, once: 8 more for the wear parts, 148 for the
// group and 878 in all.
TEST_F(SingleCalculationTest, AFluidOfAWearPartIsBilledWithTheWearParts) {
  GivenBrakeFluid();
  // Fields 6, 7, 8 and 10 place a line on the bill. The fluid shares 2 and 23 with the pads in
  // fields 6 and 10, but has the 2 of the oil in field 7.
  const auto layout = [](const Invoice& invoice) {
    return Format("{}|{}|{}|{}", invoice.Field("Brake fluid", 6), invoice.Field("Brake fluid", 7),
                  invoice.Field("Brake fluid", 8), invoice.Field("Brake fluid", 10));
  };
  const Invoice invoice({});
  EXPECT_EQ(layout(invoice), "2|2|1|23");
  EXPECT_EQ(invoice.Total("Brake fluid"), "8.00");
  EXPECT_EQ(invoice.Total("T139"), "68.00");
  EXPECT_EQ(invoice.Total("T140"), "148.00");
  EXPECT_EQ(invoice.Total(), "878.00");

  EXPECT_EQ(Invoice({.without_wear_parts = 1}).Total(), "750.00");

  // At 0.8 the wear parts are 48 + 6.40; the discount of 10 % takes 40 + 108 + 54.40, and the
  // addition of 2 % 40 + 54.40.
  GivenPackage();
  const Invoice package({.skip_company = 0, .package = 1, .company = 1, .target = "GB"});
  EXPECT_EQ(package.Total("T139"), "54.40");
  EXPECT_EQ(package.Total("T142"), "-20.24");
  EXPECT_EQ(package.Total("T37"), "1.89");
}

TEST_F(SingleCalculationTest, TheHeldResultDependsOnEveryArgument) {
  Single call = {.skip_company = 0};
  const std::string text = Text(call);
  // Empties the log, so that the next check sees only what the repeated call sends: nothing, as
  // its answer is held.
  TakeStatements();
  EXPECT_EQ(Text(call), text);
  EXPECT_THAT(TakeStatements(), IsEmpty());

  // From here each step changes one argument and must move the total. The 4.2 hours at half the
  // wage save 210 of 870; billing the wheels twice then adds 10.
  call.wage = 50;
  EXPECT_EQ(Invoice(call).Total(), "660.00");
  call.core = 0;
  EXPECT_EQ(Invoice(call).Total(), "670.00");
  // The price has a decimal comma, and a count of 1 stops before the filter's line. Only the pads
  // change, from 60 to 70.50.
  call.prices = "140\t70,5\n101\t1";
  call.price_count = 1;
  EXPECT_EQ(Invoice(call).Total(), "680.50");
  EXPECT_THAT(Invoice(call).Remark("Pads"), EndsWith("Works; ~;"));
  // Skipping the company also drops the wage and prices given here, which leaves 870 and the 20
  // for core at 0.
  call.skip_company = 1;
  EXPECT_EQ(Invoice(call).Total(), "890.00");
}

TEST_F(SingleCalculationTest, EmptySpansCostNothingPerUnitAndNoAmountIsInfinite) {
  // The start belongs to the span: the inspection due at 60,000 is still billed, 100 + 45 of oil +
  // 12.50 for the filter. The cost per km is then 0 instead of a division by zero.
  const Invoice no_km({.start_km = 60000});
  EXPECT_EQ(no_km.Total(), "157.50");
  EXPECT_EQ(no_km.Total("Cost / km"), "0.0000");
  EXPECT_EQ(Invoice({.start_month = 36}).Total("Cost  / T424"), "0.00");
  EXPECT_EQ(Status(Single{.skip_company = 0, .wage = INFINITY}), VEXA_BAD_ARGUMENT);
}

TEST_F(SingleCalculationTest, AScheduleWithoutBaseDataKeepsItsTimes) {
  // Nothing supplies a wage for schedule 99, so work costs nothing and just the parts are left, 60
  // + 160. The hours are still shown.
  const Invoice invoice({.schedule = 99});
  EXPECT_EQ(invoice.Quantity("Pads renew"), "0.80");
  EXPECT_EQ(invoice.Total(), "220.00");
}

TEST_F(SingleCalculationTest, ProgressRisesToItsMaximumOnlyAtTheEnd) {
  const auto positions = [](const Single& call) {
    Text(call);
    std::vector<int> written;
    // The state row would show the last position alone; the statements show each one in turn.
    for (const std::string& statement : TakeStatements()) {
      if (const auto pieces = Split(statement, "SET CurrentPos ="); pieces.size() == 2)
        written.push_back(ToInt(pieces[1]));
    }
    return written;
  };
  EXPECT_THAT(positions({}),
              ElementsAre(0, 1, 2, 11, 20, 26, 29, 38, 39, 48, 57, 63, 66, 75, 76, 77, 78, 79));
  // Fewer kilometres than months, and positions far beyond the end.
  EXPECT_THAT(positions({.end_km = 10, .interpolate = 1}),
              ElementsAre(0, 1, 2, 38, 39, 75, 76, 77, 78, 79));
}

TEST_F(SingleCalculationTest, EveryFailureIsReportedAndRecorded) {
  ASSERT_EQ(Set_COO_CalcState("run"), VEXA_OK);
  // The record keeps the arguments as text, in the order of the call, with the end of each span
  // before its start.
  EXPECT_EQ(Status(Single{.end_km = 0, .end_month = 24}), VEXA_BAD_CALCULATION_RANGE);
  EXPECT_THAT(
      Rows(Get_COO_CalcState, "run"),
      ElementsAre("0|55|0|0|1|GetCOOCalcPoint(1;30;0;DE;en;0;0;24;0;1;0;0;0;0;0;0;DE;run)"));

  GivenPackage();
  int status = VEXA_FAILED;
  for (int passing = 0; status != VEXA_OK; ++passing) {
    // Clears the failure mark of the round before, which would otherwise hide a round that records
    // nothing.
    ASSERT_EQ(Res_COO_CalcState("run"), VEXA_OK);
    // Lets one more statement through each round, so the failure moves along the whole calculation
    // until a round ends without meeting it. A failed round must not leave a held result, or the
    // next would succeed too early.
    FailStatementAfter(passing);
    status = Status(Single{.skip_company = 0, .package = 1, .company = 1, .target = "GB"});
    FailStatementAfter(-1);
    ASSERT_THAT(status, ::testing::AnyOf(VEXA_OK, VEXA_DB_STATEMENT_FAILED));
    ASSERT_THAT(Stored("SELECT ExOccured FROM TB_COO_Calc_Result"_sql),
                ElementsAre(status == VEXA_OK ? "0" : "1"));
  }
  EXPECT_THAT(Rows(Get_COO_CalcState, "run"), ElementsAre(StartsWith("79|79|")));
}

}  // namespace
}  // namespace vexa
