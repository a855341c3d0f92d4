/*
 * Checks the diagnostics calls: which measured values apply to a vehicle, what one value consists
 * of, and the lists of classes, units and connectors. A linkage group ties a type, and if set a
 * component and a system, to content rows that name an item, a value and a country. The fixture
 * holds the texts, and each test enters the groups or values it needs.
 */
#include "support/fixture.h"

namespace vexa {
namespace {

class DiagnosticsTest : public HostTest {
 protected:
  DiagnosticsTest() {
    Given(R"(
        [TB_TreeCountry] CountryID | Country
        1 | DE
        2 | AT
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        100 | Sensor
        101 | Coolant
        [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
        0 | all
        5 | warm
        [TB_AD_Diagnostics_TXT LangCode=en] TextID | TextStr
        1 | Note
        2 | Pin 1
        3 | Pin 2
    )");
  }
};

TEST_F(DiagnosticsTest, GroupsApplyByComponentSystemAndCountry) {
  // NULL in a group's component or system means that it applies whatever the caller passes.
  // Country 0 in a content row stands for no limit, and the exclusion table then takes content 1
  // out of AT.
  Given(R"(
      [TB_AD_Diagnostics_LinkageGroup] LinkageGroupId | TypeId | ComponentTypeId | SystemQualColId
      1 | 7 | NULL | NULL
      2 | 7 | 5    | NULL
      3 | 7 | NULL | 6
      4 | 8 | NULL | NULL
      [TB_AD_Diagnostics_LinkageGroupContent ItemMpId=100] LinkageGroupContentId | LinkageGroupId | ValueId | CountryId
      1 | 1 | 1 | 0
      2 | 2 | 2 | 0
      3 | 3 | 3 | 0
      4 | 4 | 4 | 2
      [TB_AD_Diagnostics_LinkageGroupContent_CountryExclusion] LinkageGroupContentId | CountryId
      1 | 2
  )");
  const auto values = [](int type_id, const char* component, const char* system,
                         const char* country) {
    return Rows(GetDiagnosticsValueSelection, type_id, component, system, 100, "en", country);
  };
  EXPECT_THAT(values(7, nullptr, nullptr, "DE"), ElementsAre("1|100|Sensor|0|all"));
  // The component is read as its leading number, 5, and the rest of the text has no effect: groups
  // 1 and 2 apply, but not group 3, which needs system 6.
  EXPECT_THAT(values(7, " 5 OR 1=1", "", "DE"),
              UnorderedElementsAre(StartsWith("1|"), StartsWith("2|")));
  // Group 1 is excluded in AT and group 2 wants component 5, so the one for system 6 remains.
  EXPECT_THAT(values(7, "9", "6", "AT"), ElementsAre(StartsWith("3|")));
  EXPECT_THAT(values(8, "", "", "AT"), ElementsAre(StartsWith("4|")));
  EXPECT_THAT(values(8, "", "", "DE"), IsEmpty());

  // The answer is 1 although the selection for type 8 in DE is empty: this call does not go by the
  // country of the content row. The exclusion does count, as type 7 shows in AT, where it has data
  // only once component 5 brings in group 2.
  EXPECT_EQ(Number(GetDiagnosticsHasVehicleInt, 8, "", "", "DE"), 1);
  EXPECT_EQ(Number(GetDiagnosticsHasVehicleInt, 7, "", nullptr, "AT"), 0);
  EXPECT_EQ(Number(GetDiagnosticsHasVehicleInt, 7, "5", nullptr, "AT"), 1);
}

TEST_F(DiagnosticsTest, ValueAndItsConditions) {
  // A table may be entered in several blocks with different columns. Value 42 and its measurement
  // leave most columns out, and these come back as empty fields.
  Given(R"(
      [TB_AD_Diagnostics_LinkageGroup] LinkageGroupId | TypeId
      1 | 7
      [TB_AD_Diagnostics_LinkageGroupContent LinkageGroupId=1 ItemMpId=100] LinkageGroupContentId | ValueId | QualColId
      1 | 41 | 0
      2 | 42 | 5
      [TB_AD_Diagnostics_Value] ValueId | MeasurementValueId | ConnectorConditionId | AdditionalTextId | ManualId | ImageId | MeasurementSourceTextId | MeasurementDestinationTextId | AdditionalConditionQualColId
      41 | 1 | 31 | 1 | 32 | 1 | 2 | 3 | 5
      [TB_AD_Diagnostics_Value] ValueId | MeasurementValueId
      42 | 2
      [TB_AD_Diagnostics_MeasurementValue] MeasurementValueId | MeasurementValueClassID | MeasuringUnitID | MinLimitValue | MinLimitBound | MinWarnValue | MinWarnBound | MinIndicateValue | MinIndicateBound | TargetValue | TargetBound | MaxIndicateValue | MaxIndicateBound | MaxWarnValue | MaxWarnBound | MaxLimitValue | MaxLimitBound
      1 | 21 | 22 | -0.5 | 1 | 1.5 | 2 | 2.5 | 3 | 3.125 | 4 | 4.5 | 5 | 5.5 | 6 | 6.5 | 7
      [TB_AD_Diagnostics_MeasurementValue] MeasurementValueId | TargetValue
      2 | 20
      [TB_Image] ImageID | ImageName
      1 | plug.gif
      [TB_AD_Diagnostics_Value_MeasurementCondition] ValueId | MeasurementConditionID
      41 | 9
      [TB_AD_Diagnostics_MeasurementCondition] MeasurementConditionID | MeasurementValueID | ItemMpID | QualColID
      9 | 2 | 101 | 5
  )");
  // After class 21 and unit 22 come seven pairs of value and bound, from the lower limit to the
  // upper. The bounds run from 1 to 7 so that a swapped pair would show. The last field, warm, is
  // the additional condition, while the qualifier of the content itself is 0.
  EXPECT_THAT(Rows(GetDiagnosticsValue, 7, "", "", 100, 0, "en", "DE"),
              ElementsAre("21|22|-0.5|1|1.5|2|2.5|3|3.125|4|4.5|5|5.5|6|6.5|7|"
                          "31|Note|32|plug.gif|Pin 1|Pin 2|41|100|Sensor|0|all|warm"));
  EXPECT_THAT(Rows(GetDiagnosticsValue, 7, "", "", 100, 5, "en", "DE"),
              ElementsAre("||||||||20||||||||||||||42|100|Sensor|5|warm|"));
  EXPECT_THAT(Rows(GetDiagnosticsValue, 7, "", "", 100, 5, "de", "DE"), IsEmpty());
  // The condition's number comes first and moves the other fields by one: the target of 20 is the
  // tenth field here and the ninth in the row of value 42. Item and qualifier are those of the
  // condition, not of the measured value.
  EXPECT_THAT(Rows(GetMeasurementConditions, 41, "en"),
              ElementsAre("9|||||||||20||||||||101|5|Coolant|warm"));
  EXPECT_THAT(Rows(GetMeasurementConditions, 42, "en"), IsEmpty());
}

TEST_F(DiagnosticsTest, ClassesUnitsAndConnectors) {
  Given(R"(
      [TB_AD_Diagnostics_MeasurementValueClass] MeasurementValueClassId | Name | GradientDirection | AllowedMinLimitBounds | AllowedMinWarnBounds | AllowedMinIndicateBounds | AllowedTargetBounds | AllowedMaxIndicateBounds | AllowedMaxWarnBounds | AllowedMaxLimitBounds
      3 | Upper limit | -1 | 1 | 2 | 3 | 4 | 5 | 6 | 7
      [TB_AD_Diagnostics_MeasurementValueClass] MeasurementValueClassId | Name
      0 | None
      7 | Range
      [TB_AD_Diagnostics_MeasuringUnit] MeasuringUnitId | UnitToken | TextID
      4 | V | 1
      [TB_AD_Diagnostics_ConnectorCondition] ConnectorConditionID | TextID
      8 | 2
  )");
  const char* const upper = "3|Upper limit|-1|1|2|3|4|5|6|7";
  const int ids[] = {3, 7};
  EXPECT_THAT(Rows(GetMeasurementValueClass, 3), ElementsAre(upper));
  // RLIM finds class 3 although no row entered here holds that text.
  EXPECT_THAT(Rows(GetMeasurementValueClass1, "RLIM"), ElementsAre(upper));
  // The caller passes the count along with the array, and the order of the answer is left open. A
  // null array with count 0 is a valid request that gives no rows.
  EXPECT_THAT(Rows(GetMeasurementValueClasses, ids, 2),
              UnorderedElementsAre(upper, "7|Range||||||||"));
  EXPECT_THAT(Rows(GetMeasurementValueClasses, nullptr, 0), IsEmpty());
  EXPECT_EQ(Rows(GetMeasurementValueClasses1).size(), 3u);
  EXPECT_THAT(Rows(GetMeasuringUnits, "en"), ElementsAre("4|V|Note"));
  EXPECT_THAT(Rows(GetConnectorConditions, "en"), ElementsAre("8|Pin 1"));
}

}  // namespace
}  // namespace vexa
