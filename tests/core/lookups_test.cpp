/*
 * Checks the functions that look up languages, countries, the topic tree and single texts. Each
 * test fills small tables with Given and compares what comes back, either through Rows, which
 * shows a row as its fields joined by a bar, or through Text, which shows the raw result with its
 * separators. The tables are linked by ids, so an expected text can be followed from one table to
 * the next. The topic tree is set up once in a fixture because both topic tests read it.
 */
#include "support/fixture.h"

namespace vexa {
namespace {

using LookupsTest = HostTest;

// Text 9999 of TB_Application_Text_Txt holds the data key. It must not turn up among the
// application texts, and asking for it by number gives an empty text.
TEST_F(LookupsTest, LanguagesAndApplicationTextsNeverShowTheDataKey) {
  Given(R"(
      [TB_Application_Text_Txt] ApplicationTxtID | LangCode | TextStr
      1 | en | Driver's side
      1 | de | Fahrerseite
      2 | de | Tür
      [TB_TreeLanguages] LangCode | LangTextID | LangCompleteFilled
      en | 1 | 1
      de | 2 | 0
      [TB_TreeLanguages_TXT] LangTextID | LangCode | TextStr
      1 | en | English
      1 | de | Englisch
      2 | en | German
      2 | de | Deutsch
      [TB_Application_Parameter] Parameter | ParameterValue
      DateOfDbUpdate | 01.03.2024
  )");
  EXPECT_THAT(Rows(GetLanguages), UnorderedElementsAre("en", "de"));
  // The language is matched without regard to case, but as a whole: EN finds the en rows, while
  // english finds nothing although it starts with the same letters.
  EXPECT_THAT(Rows(GetAppTexts, "EN"), ElementsAre("1|Driver's side"));
  EXPECT_THAT(Rows(GetAppTexts, "english"), IsEmpty());
  EXPECT_EQ(Text(GetVexaText, 2, "App", "de"), "Tür");
  EXPECT_EQ(Text(GetVexaText, 9999, "App", "en"), "");
  EXPECT_EQ(Text(GetDatabaseUpdateDate), "01.03.2024");

  // With int each language is named in itself, so de gives Deutsch. An empty language means the
  // default one: de is German while en is the default, and en becomes Englisch once the default is
  // de. The last field is LangCompleteFilled.
  EXPECT_THAT(Rows(GetLanguageList, "int"), UnorderedElementsAre("en|English|1", "de|Deutsch|0"));
  EXPECT_THAT(Rows(GetLanguageList, ""), UnorderedElementsAre("en|English|1", "de|German|0"));
  ASSERT_EQ(SetDefaultLanguage("de"), VEXA_OK);
  EXPECT_THAT(Rows(GetLanguageList, ""), UnorderedElementsAre("en|Englisch|1", "de|Deutsch|0"));
}

TEST_F(LookupsTest, Countries) {
  Given(R"(
      [TB_TreeCountry] CountryID | Country | Currency | ExchangeRate | ISO3CountryCode | ISO3CurrencyCode | IBANNumberFormat
      0 | XX | -   | 0    | -   | -   | -
      1 | DE | Eur | 1    | DEU | EUR | DEkk
      2 | CH | Fr  | 0.95 | CHE | CHF | NULL
      [TB_TreeCountry_TXT LangCode=en] CountryID | CountryName
      0 | World
      1 | Germany
      2 | Switzerland
      [TB_COO_Finish] TypeID | CountryID | Finish | IsNew
      7 | 1 | 1 | 0
      8 | 1 | 1 | 0
      7 | 2 | 0 | 1
  )");
  // Country 0 is left out. CH comes before DE, so the rows follow neither the ids nor the names.
  EXPECT_THAT(Rows(GetCountries, "en"), ElementsAre("2|CH|Switzerland|Fr", "1|DE|Germany|Eur"));
  // Each of the eight fields ends in a slash, so an empty field still shows as a lone slash. For
  // CH the IBAN format is NULL and the last field is empty, which gives two of them in a row.
  EXPECT_EQ(Text(GetCountriesEx, "en"),
            "2/\tCH/\tSwitzerland/\tFr/\tCHE/\tCHF/\t/\t/\n"
            "1/\tDE/\tGermany/\tEur/\tDEU/\tEUR/\tDEkk/\t/\n");
  // Country 1 has two finished types, 7 and 8, but appears once. COO selects by Finish and COONEW
  // by IsNew, which only country 2 has set.
  EXPECT_THAT(Rows(GetCountriesForModul, "COO", "en"), ElementsAre("1|Germany|DE|Eur|1.00000"));
  EXPECT_THAT(Rows(GetCountriesForModul, "COONEW", "en"),
              ElementsAre("2|Switzerland|CH|Fr|0.95000"));
  // Module names are matched by case. The lower-case coo filters nothing, so all three countries
  // come back, country 0 included.
  EXPECT_EQ(Rows(GetCountriesForModul, "coo", "en").size(), 3U);
  EXPECT_THAT(Rows(GetCountriesForModul, "coo", "fr"), IsEmpty());
}

class TopicsTest : public HostTest {
 protected:
  // Main groups lead to subgroups, subgroups to items, and items to classes and work. Some links
  // are left open on purpose of the checks: subgroup 20 has no items, and item 110 has a class but
  // no text.
  TopicsTest() {
    Given(R"(
        [TB_Topic_MainGR] MGID | DomainID | MGTextID
        1 | 1 | 51
        2 | 1 | 52
        3 | 2 | 51
        [TB_Topic_MainGR_TXT LangCode=en] MGTextID | TextStr
        51 | Brakes
        52 | Cab
        [TB_Topic_MainGRSubGR] MGID | SGRID
        1 | 10
        1 | 11
        2 | 20
        3 | 30
        [TB_Topic_SubGR] SGRID | SGRTextID
        10 | 60
        11 | 61
        [TB_Topic_SubGR_TXT LangCode=en] SGRTextID | TextStr
        60 | Discs
        61 | Air
        [TB_Topic_SubGRItem] SGRID | ItemMpID
        10 | 100
        10 | 101
        11 | 110
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        100 | Pads
        101 | Retarder
        [TB_LT_VT_ItemMpClasses] ItemMpID | ClassID
        100 | 1
        101 | 2
        110 | 2
        [TB_LT_LT TypeID=7] WorkID | ItemMpID | KorID
        17 | 100 | 4
        18 | 100 | 1
        19 | 101 | 1
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        1 | renew
        4 | carry out
    )");
  }
};

TEST_F(TopicsTest, ClassIdsNarrowEachLevel) {
  // Only item 100 is in class 1, and it sits in main group 1 under subgroup 10. Group 2 and
  // subgroup 11 therefore disappear from the narrowed lists, and item 101 with them.
  const int cars[] = {1};
  // Main group 3 belongs to domain 2 and is missing for that reason, although its text exists.
  EXPECT_THAT(Rows(GetMainGroups, 1, "en"), ElementsAre("1|Brakes", "2|Cab"));
  EXPECT_THAT(Rows(GetMainGroups1, 1, "en", cars, 1), ElementsAre("1|Brakes"));
  EXPECT_THAT(Rows(GetSubGroups, 1, 1, "en"), ElementsAre("1|10|Discs", "1|11|Air"));
  EXPECT_THAT(Rows(GetSubGroups1, 1, 1, "en", cars, 1), ElementsAre("1|10|Discs"));
  // There is one row for each pair of item and KorID. They are sorted by these ids and not by
  // WorkID: work 18 with KorID 1 comes before work 17 with KorID 4.
  EXPECT_THAT(Rows(GetItems, 1, 1, 10, "en"),
              ElementsAre("1|10|100|1|Pads|renew", "1|10|100|4|Pads|carry out",
                          "1|10|101|1|Retarder|renew"));
  EXPECT_EQ(Rows(GetItems1, 1, 1, 10, "en", cars, 1).size(), 2U);

  // Item 110 has no text, yet its ids are found, because this lookup returns no text that could be
  // missing.
  EXPECT_THAT(Rows(GetTopicIDs, 1, 110), ElementsAre("1|11|110"));
  EXPECT_THAT(Rows(GetTopicItemTexts, 101, "en"), ElementsAre("1|Brakes|10|Discs|101|Retarder"));
  EXPECT_THAT(Rows(GetTopicSubGroupTexts, 11, "en"), ElementsAre("1|Brakes|11|Air"));
}

TEST_F(TopicsTest, SingleTextsOfEveryKind) {
  // Names are stored by country, with country 0 as the fallback. The make has no row for country
  // 1, so Alder from country 0 is used, while the type has one and gives 1,6 D. The quantity of
  // item 300 runs through type value 1, value 2 and quantity 3 to its conversion 4, so the text is
  // litres and not ml.
  Given(R"(
      [TB_TreeCountry] CountryID | Country
      1 | DE
      2 | GB
      [TB_TreeMake] MakeID
      5
      [TB_TreeMakeText MakeID=5] CountryID | MakeName
      0 | Alder
      2 | Birch
      [TB_TreeRange] RangeID | MakeID
      6 | 5
      [TB_TreeRangeText] RangeID | CountryID | RangeName
      6 | 0 | Sprite
      [TB_TreeType] TypeID | RangeID
      7 | 6
      [TB_TreeTypeText TypeID=7] CountryID | TypeName
      0 | 1.6
      1 | 1,6 D
      [TB_TreeAddInfo TypeID=7 AddInfoKeyID=5] CountryID | KeyValueTextID
      0 | 1
      2 | 2
      [TB_TreeAddInfoKey] AddInfoKeyID | KeyTextID | KeyDataType
      5 | 3 | I
      [TB_TreeAddInfoText] TextID | LangCode | TextStr
      1 | 0  | 85
      2 | 0  | 88
      3 | en | kW
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      0 | all
      [TB_TM_Manual] ManualID | ItemMpID
      40 | 100
      [TB_TM_TypeManuals] ManualID | Type_ID | QualColID
      40 | 7 | 0
      [TB_AD_AD] TypeID | ItemMpID | TypeValueID
      7 | 300 | 1
      [TB_AD_TypeValueCol] TypeValueID | ValueID
      1 | 2
      [TB_AD_ADValue] ValueID | QuantityID
      2 | 3
      [TB_AD_ADQuantity] QuantityID | ConvQuantityID
      3 | 4
      [TB_AD_ADQuantity_TXT LangCode=en] QuantityID | TextStr
      3 | ml
      4 | litres
      [TB_Topic_ItemLT_ItemADFill] LtItemMpID | AdItemMpID
      100 | 300
  )");
  // Item 100 and manual 40 exist in both sources with different texts, so Starter can only come
  // from the wiring data and Pads only from the vehicle data.
  Given(Source::kWiring, R"(
      [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
      100 | Starter
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      9 | diesel
      [TB_TM_Manual] ManualID | ItemMpID
      40 | 100
      [TB_TM_TypeManuals] ManualID | Type_ID | QualColID
      40 | 8 | 9
  )");
  // A negative WorkId asks for the item alone: 18 gives Pads renew, but -17 gives just Pads.
  // PartQuantity 100 reaches the litres of item 300 through TB_Topic_ItemLT_ItemADFill. Kinds are
  // matched by case, so itemmpid gives an empty text, as does the unknown work 99.
  const struct {
    const char* kind;
    int id;
    const char* text;
  } cases[] = {
      {"AdMg", 2, "Cab"},
      {"AdSg", 11, "Air"},
      {"ItemMpId", 100, "Pads"},
      {"KorId", 4, "carry out"},
      {"QualColId", 0, "all"},
      {"WorkId", 18, "Pads renew"},
      {"WorkId", -17, "Pads"},
      {"WorkId", 99, ""},
      {"MakeId", 5, "Alder"},
      {"RangeId", 6, "Sprite"},
      {"MakeRange", 6, "Alder; Sprite"},
      {"TypeId", 7, "Alder; Sprite; 1,6 D"},
      {"TypeIdExt", 7, "Alder; Sprite; 1,6 D; (85 kW)"},
      {"AdQuantity", 300, "litres"},
      {"PartQuantity", 100, "litres"},
      {"TmManual", 40, "Pads"},
      {"TmManualQual", 40, "7\tall\t\n"},
      {"WdItemMpId", -100, "Starter"},
      {"WdManual", -40, "Starter"},
      {"WdManualQual", 40, "8\tdiesel\t\n"},
      {"itemmpid", 100, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(GetVexaText, c.id, c.kind, "en"), c.text) << c.kind;
  // GB is country 2, and each part falls back on its own. Make and power have rows for it, giving
  // Birch and 88, while range and type do not and use country 0, giving Sprite and 1.6.
  EXPECT_EQ(Text(GetVexaTextInt, 7, "TypeIdExt", "en", "GB"), "Birch; Sprite; 1.6; (88 kW)");
}

}  // namespace
}  // namespace vexa
