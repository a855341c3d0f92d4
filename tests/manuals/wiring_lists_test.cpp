/*
 * Checks the lists of wiring manuals, with the shared manual data stored in the wiring source.
 * Groups, sub-groups and manuals may carry negated ids, and a caller passes an id on to the next
 * list with the sign it came with, so the tests follow both signs from main groups down to items.
 * Further tests cover the item left out as cable colour legend and repeated schemes.
 */
#include "manuals/list_world.h"

namespace vexa {
namespace {

class WiringListTest : public ManualListTest {
 protected:
  WiringListTest() { GivenManuals(Source::kWiring); }
};

TEST_F(WiringListTest, GroupsComeWithNegatedIds) {
  EXPECT_THAT(Rows(GetWdMainGroups, 7, "en", "DE"),
              ElementsAre("-2|Brakes|", "-1|Engine|engine.png", "-4|Electrics|"));
  EXPECT_THAT(Rows(GetWdSubGroups, 7, "en", "AT"),
              ElementsAre("-4|1|-30|Cables|", "-1|2|-10|Belts|belts.png"));
  // The sign of the argument matters: -1 gives sub-groups with negated ids, 1 finds nothing, and 4
  // gives sub-group 30 with a positive id.
  EXPECT_THAT(Rows(GetWdSubGroups1, 7, -1, "en", "DE"), ElementsAre("-10|Belts|belts.png"));
  EXPECT_THAT(Rows(GetWdSubGroups1, 7, 1, "en", "DE"), IsEmpty());
  EXPECT_THAT(Rows(GetWdSubGroups1, 7, 4, "en", "DE"), ElementsAre("30|Cables|"));
}

TEST_F(WiringListTest, EachManualIsListedUnderItsOwnQualifier) {
  // The pulley's type manual is also its auto-type manual, under the same qualifier.
  Given(Source::kWiring, R"(
      [TB_TM_AutoTypeManuals] ItemMpID | QualColID | ManualID | Class_ID | Build_From | FuelTypeID
      101 | 2 | 43 | 1 | 200001 | 0
  )");
  // Manual 92 stands beside 42 under the same qualifier here, while the list for a single item
  // below leaves 92 out. Manual 43 comes once although it is now stored in both tables.
  EXPECT_THAT(Rows(GetWdItems, 7, "en", "DE"),
              ElementsAre("-30|1|-45|Loom|two", "-20|1|-93|Disc|more", "-10|2|-42|Belt|twelve",
                          "-10|2|-41|Belt|thirty", "-10|2|-91|Belt|two", "-10|2|-92|Belt|twelve",
                          "-10|1|-43|Pulley|two"));
  EXPECT_THAT(Rows(GetWdManualsInt, 7, 100, "en", "DE"),
              ElementsAre("42|Belt - twelve|12", "41|Belt - thirty|30", "91|Belt - two|2"));
}

TEST_F(WiringListTest, TheSignOfASubGroupChoosesItsKind) {
  // Within a negated sub-group the manuals of the type itself have negated ids, and 91, an
  // auto-type manual, keeps its own.
  EXPECT_THAT(Rows(GetWdItems1, 7, -10, "en", "DE"),
              ElementsAre("Belt|two|91", "Belt|twelve|-42", "Belt|thirty|-41", "Pulley|two|-43"));
  EXPECT_THAT(Rows(GetWdItems1, 8, -10, "en", "DE"), IsEmpty());
  EXPECT_THAT(Rows(GetWdItems1, 7, 30, "en", "DE"), ElementsAre("Loom|two|45"));
  // The hint about other languages comes for either sign, with 0 as manual id.
  for (const int sub_group_id : {10, -10}) {
    EXPECT_THAT(Rows(GetWdItems1, 7, sub_group_id, "fr", "DE"),
                ElementsAre("Manuals available in other languages||0"))
        << sub_group_id;
  }
}

TEST_F(WiringListTest, TheLegendOfTheCableColoursIsLeftOut) {
  Given(R"(
      [TB_Application_Parameter] Parameter | ParameterValue
      CableColorItemMpID | 200
  )");
  // Item 200 already has an auto-type manual; with a type manual too, it must vanish from both
  // kinds.
  Given(Source::kWiring, R"(
      [TB_TM_TypeManuals] Type_ID | ItemMpID | QualColID | ManualID
      7 | 200 | 2 | 46
  )");
  const auto lacks = [](const char* text) { return Not(HasSubstr(text)); };
  // The disc is the only item of Brakes with a manual, so the group goes with it.
  EXPECT_THAT(Text(GetWdMainGroups, 7, "en", "DE"), lacks("Brakes"));
  EXPECT_THAT(Text(GetWdSubGroups, 7, "en", "DE"), lacks("Disc"));
  EXPECT_THAT(Text(GetWdItems, 7, "en", "DE"), lacks("Disc"));
  EXPECT_THAT(Rows(GetWdSubGroups1, 7, -2, "en", "DE"), IsEmpty());
  EXPECT_THAT(Rows(GetWdItems1, 7, -20, "en", "DE"), IsEmpty());
}

TEST_F(WiringListTest, ListsEachSchemeOfATypeOnce) {
  // The two rows are equal in every column and must give one.
  Given(Source::kWiring, R"(
      [TB_TreeTypeWiringScheme] TypeID | WiringSchemeID | MakeName | RangeName | TypeName | MCode
      7 | 3 | Make | Range | 1.6 D | D16
      7 | 3 | Make | Range | 1.6 D | D16
  )");
  EXPECT_THAT(Rows(GetTmWiringDiagram, 7), ElementsAre("3|Make|Range|1.6 D|D16"));
  EXPECT_THAT(Rows(GetTmWiringDiagram, 8), IsEmpty());
}

}  // namespace
}  // namespace vexa
