// A car whose running cost can be worked out by hand.
#pragma once

#include <map>

#include "core/state.h"
#include "platform/format.h"
#include "platform/text.h"
#include "support/fixture.h"

namespace vexa {

// The arguments of a single calculation.
struct Single {
  // Designated initialisers must follow the order of these fields, so moving one breaks tests that
  // name several. Schedule 30 is the one that kSchedule describes.
  int schedule = 30;
  int end_km = 60000, end_month = 36;
  int start_km = 0, start_month = 0;
  // At 1 the wage and prices below have no effect, nor has a company's exchange rate. Tests of
  // those must set it to 0.
  int skip_company = 1, interpolate = 0;
  int calc = 0, package = 0, company = 0;
  // Each flag removes the lines of its group, and what remains is worked out afresh: without wear
  // parts the tyres take over the time for the wheels.
  int without_tyres = 0, without_wear_parts = 0;
  const char* target = "DE";
  // At 1 the pads and tyres share one removal of the wheels; at 0 each job is billed for it.
  int core = 1;
  // One line per item: its number, a tab and a price with a decimal comma, as in "140\t70,5". Only
  // the first price_count lines are used.
  const char* prices = nullptr;
  int price_count = 0;
  // The default leaves the wage to the stored data: 100 for make 3, or 90 from the package.
  float wage = VEXA_WAGE_OF_PACKAGE;
  int parts_option = 0;

  // Taking just the buffer and its length lets a Single be passed to Text, Rows and Status like
  // one of the library's own functions.
  int operator()(char* buffer, int* length) const {
    // The ends of the spans go before their starts, and parts_option comes after the buffer. Type
    // 1, "DE", "en" and the state "run" are fixed, so a test that wants to read the state must
    // first create "run".
    return Get_COO_SingleCalculation(1, schedule, 0, "DE", "en", end_km, start_km, end_month,
                                     start_month, skip_company, interpolate, calc, package, company,
                                     without_tyres, without_wear_parts, target, "run", core, prices,
                                     price_count, wage, buffer, length, parts_option);
  }
};

// The lines of a single calculation, by their labels.
class Invoice {
 public:
  // Runs the calculation once. The pieces that Tokens and Split return are views into text, so the
  // fields are copied into strings before it goes out of scope. If a label occurs twice, the later
  // line replaces the earlier one.
  explicit Invoice(const Single& call) {
    const std::string text = Text(call);
    for (const std::string_view line : Tokens(text, "\n")) {
      const std::vector<std::string_view> fields = Split(line, "\t");
      lines_[std::string(fields[0])].assign(fields.begin(), fields.end());
    }
  }

  // "none" when there is no such line.
  std::string Field(const std::string& label, int index) const {
    // Index 0 is the label itself. An index beyond the end of an existing line throws instead of
    // giving "none".
    return lines_.contains(label) ? lines_.at(label).at(index) : "none";
  }
  // The oil line shows how the numbers belong together: a quantity of 18.00 is 4.5 litres on each
  // of 4 occasions, and at a price of 10.00 the total is 180.00.
  std::string Quantity(const std::string& label) const { return Field(label, 1); }
  // Amounts stay text, so a comparison also covers the number of decimals: "0.0145" per km, but
  // "24.17" per month.
  std::string Total(const std::string& label = "T143") const { return Field(label, 3); }
  std::string Count(const std::string& label) const { return Field(label, 4); }
  std::string Price(const std::string& label) const { return Field(label, 5); }
  std::string Remark(const std::string& label) const { return Field(label, 11); }

 private:
  // Sorted by label, so the order of the bill is lost; tests that care about it compare Rows.
  std::map<std::string, std::vector<std::string>> lines_;
};

// Type 1 of range 2 and make 3, at a wage of 100. Under schedule 30 it has an oil service every
// 15,000 km and an inspection, which includes that, every 30,000 km; both take 4.5 l of oil and a
// filter. Brake pads and front tyres last 40,000 km, and for both the wheels come off. Application
// text n reads "Tn".
class SmallCarTest : public HostTest {
 protected:
  SmallCarTest() {
    std::string texts = "[TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr\n";
    // Text 144 needs its slash, since both lines of unit costs, "Cost / km" and "Cost  / T424",
    // take their beginning from it.
    for (int id = 1; id <= 440; ++id)
      Append(texts, "{} | {}\n", id, id == 144 ? "Cost/km" : Format("T{}", id));
    Given(texts + kVehicle + kWorks + kSchedule);
    // Part numbers and prices live in a database of their own, apart from the vehicle, work and
    // schedule data.
    Given(Source::kPpdb, kParts);
  }

  // The rows of a statement on the cost-of-ownership database, with "|" between the fields.
  static std::vector<std::string> Stored(const Sql& query) {
    // Reads the table directly instead of through an exported function. NULL is spelt out, which
    // keeps it apart from an empty text.
    std::vector<std::string> rows;
    const RecordSet set = g_VexaData.OpenSet(query, Source::kCoo);
    for (const Row& row : set) {
      std::string& text = rows.emplace_back();
      for (int i = 0; i < std::ssize(set.column_names()); ++i)
        text += (i ? "|" : "") + (row.IsNull(i) ? "NULL" : row.Text(i));
    }
    return rows;
  }

  // Renewing the pads also takes a litre of brake fluid, which is shown as a fluid: B-1 at 8.
  void GivenBrakeFluid() {
    // Work 8 has 0.1 hours of its own, but it is included in work 5, renewing the pads, so only
    // the fluid's price reaches the bill. The row in TB_COO_DisplayedFluidItems is what makes it a
    // fluid beside the oil.
    Given(R"(
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        11 | 128 | 7
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        128 | Brake fluid
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | WorkTime | OnlyMaintenance
        8 | 128 | 7 | 0.1 | 0
        [TB_LT_LTInclusive KorID=7 Visible=1 MdSparePart=1] WorkID | ItemMpID
        5 | 128
        [TB_COO_DisplayedFluidItems] ItemMpID
        128
    )");
    Given(Source::kPpdb, R"(
        [TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | PartNr
        4 | 128 | B-1
        [TB_Part_Price MakeID=3 CountryID=1 SupplierName=Works] PartNr | PartPrice
        B-1 | 8
    )");
  }

  // Company 1 and its package 1, which has one of everything.
  void GivenPackage() {
    // The values are chosen so that each rule shows. Of the three fuel prices the one for both
    // make 3 and range 2 wins, 7.50. Test requires 102, which the car has, and falls due three
    // times in 36 months; Petrol requires 101 and is left out; Admin has no condition and is
    // charged once.
    Given(Source::kCoo, R"(
        [TB_COO_Company] CompanyID | Company
        1 | Fleet
        [TB_COO_Package] PackageID | CompanyID | PackageName
        1 | 1 | Full
        [TB_COO_Pa_Setting PackageID=1] SmallPartAddition | SalesTax | WageRise | PriceRise | HardWorkCondition | SoftWorkCondition | SmallPartPrice
        2 | 19 | 12 | 6 | 10 | 10 | 7
        [TB_COO_Pa_MakeSetting PackageID=1] MakeID | RangeID | WorkCost | PartDiscount
        3 | 0 | 90 | 10
        [TB_COO_Pa_FuelPrice PackageID=1 ItemMpID=100] MakeID | RangeID | FuelPrice
        0 | 0 | 9
        3 | 2 | 7.5
        3 | 0 | 8
        [TB_COO_Pa_TyreSetting PackageID=1] TyreLabourCost | TyreSmallPart | TyreStorageCost | TyreDiscount
        20 | 2.5 | 40 | 10
        [TB_COO_Pa_Intervall PackageID=1] IntervallID | MonthInt | MonthMin | Description | Price | Addition | SingleUse | OrderTag | Condition
        1 | 12 |  0 | Test   | 50 | 0 | 0 | 1 | 102
        2 | 12 | 12 | Admin  | 10 | 5 | 1 | 0 |
        3 | 12 |  0 | Petrol | 99 | 0 | 0 | 1 | 101
    )");
  }

 private:
  // In a table's heading, "Name=value" gives that column the same value in every row. The car has
  // a summer tyre at 80 and a winter tyre at 100, and the bill uses two of the summer ones.
  // AddInfo value 102 is what the package's conditions are compared with.
  static constexpr const char* kVehicle = R"(
      [TB_TreeCountry] CountryID | Country | Currency | ExchangeRate
      1 | DE | EUR | 1
      2 | GB | GBP | 0.8
      [TB_TreeMake] MakeID
      3
      [TB_TreeRange] RangeID | MakeID
      2 | 3
      [TB_TreeType] TypeID | RangeID
      1 | 2
      [TB_TreeAddInfo] TypeID | AddInfoKeyID | KeyValueTextID
      1 | 10 | 102
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      0     | any
      20    | sport
      21    | heavy
      22    | light
      30    | Fixed
      1499  | Long life
      6495  | kit
      42269 | economy
      [TB_Tyre_TType] TTypeID | TypeID
      1 | 1
      [TB_Tyre_TTypeEquipment TTypeID=1] TyreColID
      1
      2
      [TB_Tyre_FTyreCol] TyreColID | TyreID
      1 | 1
      2 | 2
      [TB_Tyre_Tyre TyreSize=R15 SpeedIndex=H Width=6 PresDepth=40] TyreID | Application
      1 | 41635
      2 | 41634
      [TB_Tyre_Tyre_TXT LangCode=en] TextID | TextStr
      41634 | Winter
      41635 | Summer (wet)
      [TB_Tyre_Price CountryID=1] TyreID | TyrePrice
      1 | 80
      2 | 100
  )";

  // Work 7, the wheels, is tied to works 5 and 6: pads take 0.6 + 0.2 hours. Oil and filter are
  // included in works 1 and 2, so their 0.3 and 0.2 hours are not added. The 4.5 litres come from
  // the text "4,5", found through item 900. The clutch has no work and so never appears.
  static constexpr const char* kWorks = R"(
      [TB_Application_Parameter] Parameter | ParameterValue
      MaintenanceGroup   | 10
      ServiceSubGroup    | 72
      AdditionalSubGroup | 73
      [TB_Topic_MainGR DomainID=1] MGID | SortNr
      1  | 1
      10 | 2
      [TB_Topic_MainGRSubGR] MGID | SGRID | SortNr
      1  | 11  | 1
      10 | 72  | 1
      10 | 179 | 3
      [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
      11  | 100  | 1
      11  | 101  | 2
      11  | 127  | 3
      11  | 140  | 4
      11  | 150  | 5
      11  | 3124 | 6
      72  | 190  | 1
      72  | 191  | 2
      179 | 140  | 1
      179 | 127  | 2
      179 | 3124 | 3
      [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
      100  | Oil
      101  | Filter
      127  | Clutch
      140  | Pads
      150  | Wheels
      190  | Oil service
      191  | Inspection
      3124 | Tyres
      [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
      3 | refit
      4 | do
      7 | renew
      [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | WorkTime | OnlyMaintenance
      1 | 190  | 4 | 0.5 | 1
      2 | 191  | 4 | 1.0 | 1
      3 | 100  | 7 | 0.3 | 0
      4 | 101  | 7 | 0.2 | 0
      5 | 140  | 7 | 0.6 | 0
      6 | 3124 | 7 | 0.4 | 0
      7 | 150  | 3 | 0.2 | 0
      [TB_LT_LTExclusive ItemMpID=150 KorID=3] WorkID
      5
      6
      [TB_LT_LTInclusive KorID=7 Visible=1 MdSparePart=1] WorkID | ItemMpID
      1 | 100
      1 | 101
      2 | 100
      2 | 101
      [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
      100 | 900
      [TB_AD_AD] TypeID | ItemMpID | TypeValueID
      1 | 900 | 1
      [TB_AD_TypeValueCol] TypeValueColID | TypeValueID | ValueID
      1 | 1 | 1
      [TB_AD_ADValue] ValueID
      1
      [TB_AD_ADValue_TXT LangCode=en] ValueID | TextStr
      1 | 4,5
  )";

  // Service 15 includes service 5, so at 30,000 and 60,000 km only the inspection is billed. Wear
  // at 40,000 km falls due once, as the second time would be at 80,000.
  static constexpr const char* kSchedule = R"(
      [TB_COO_COO] COOID
      30
      [TB_COO_COOType] TypeID | QualColID | COOID
      1 | 30 | 30
      [TB_COO_COOGearbox] COOID | GearboxCode
      30 | M
      [TB_COO_Service KorID=4] ServiceID | ServiceInclusive | ItemMpID | KmInterval
      5  | 0 | 190 | 15000
      15 | 5 | 191 | 30000
      [TB_COO_COOService COOID=30] ServiceID
      5
      15
      [TB_COO_WearTear TypeID=1 KorID=7 KmInterval=40000] ItemMpID
      140
      3124
      [TB_COO_IntervalGroup_Items] ItemGroupID | ItemMpID
      1 | 140
      [TB_COO_DisplayedFluidItems] ItemMpID
      100
      [TB_COO_CostOfLabor] MakeID | CountryID | HourlyWageRate
      3 | 1 | 100
  )";

  // The quote in F'1 must survive being used in a query, and its missing date leaves an empty
  // place in the remark, "F'1; ; Works;". Tyres have no part here, as their price is in
  // TB_Tyre_Price.
  static constexpr const char* kParts = R"(
      [TB_Part_Part Type_ID=1 MakeID=3] PartID | ItemMpID | PartNr
      1 | 100 | O-1
      2 | 101 | F'1
      3 | 140 | P-1
      [TB_Part_Price MakeID=3 CountryID=1 SupplierName=Works] PartNr | PartPrice | PriceDate
      O-1 | 10   | 2025-02-01
      F'1 | 12.5 | NULL
      P-1 | 60   | 2025-02-01
  )";
};

}  // namespace vexa
