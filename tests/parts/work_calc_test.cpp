/*
 * Runs the work-time exports against small tables and compares what they charge, print and report
 * as missing. The constructor fills the common tables, and several tests add rows with a further
 * Given before they call. Calls by ID go through Lines, calls by position through DatasetDigest,
 * and Digest shrinks the long output lines to a text that fits a case table. The times are chosen
 * so that a sum shows which work kept a shared step, so changing one row can shift results in
 * several tests.
 */
#include "platform/format.h"
#include "platform/text.h"
#include "support/fixture.h"

namespace vexa {
namespace {

// Values for full_calc. The full calculation charges time that several works share to one of them;
// the simple one charges each work as if it stood alone.
constexpr int kSimple = 0;
constexpr int kFull = 1;

// Each work has the id of its item.
class WorkCalcTest : public HostTest {
 protected:
  // An exclusive row adds the step's time to the work, and steps can have steps of their own: work
  // 1 takes 1.7, plus 0.5 for step 3, plus 0.2 for step 4 below it, which makes 2.40. An inclusive
  // row adds nothing, because that time is already part of the work. Works 20 and 21 are
  // maintenance works and are asked for with a negative ID.
  WorkCalcTest() {
    Given(R"(
        [TB_TreeType] TypeID | RangeID
        1 | 1
        [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | WorkTime | WorkPosID | CompositeTime
        1  | 1  | 7 | 1.7 | 1    | 0
        2  | 2  | 7 | 2.1 | NULL | 0
        3  | 3  | 3 | 0.5 | 3    | 0
        4  | 4  | 3 | 0.2 | NULL | 0
        5  | 5  | 7 | 0.3 | NULL | 0
        6  | 6  | 7 | 0   | NULL | 0
        7  | 7  | 7 | 0.5 | NULL | 1
        8  | 8  | 7 | 0.9 | NULL | 0
        9  | 9  | 7 | 0.5 | NULL | 0
        10 | 10 | 3 | 0.2 | NULL | 0
        11 | 11 | 7 | 0.3 | NULL | 0
        13 | 13 | 7 | 3.0 | NULL | 0
        14 | 14 | 7 | 0.4 | NULL | 0
        [TB_LT_LT TypeID=1 KorID=4 OnlyMaintenance=1] WorkID | ItemMpID | WorkTime
        20 | 20 | 1.2
        21 | 21 | 1.9
        [TB_LT_LTExclusive] WorkID | ItemMpID | KorID
        1  | 3  | 3
        3  | 4  | 3
        2  | 3  | 3
        2  | 7  | 7
        8  | 10 | 3
        9  | 10 | 3
        11 | 4  | 3
        13 | 4  | 3
        14 | 4  | 3
        20 | 4  | 3
        21 | 4  | 3
        [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID | Visible | EssentialPart | MdSparePart
        1  | 5  | 1 | 1 | 0
        1  | 6  | 0 | 1 | 0
        8  | 9  | 1 | 0 | 0
        20 | 11 | 1 | 0 | 1
        21 | 11 | 1 | 0 | 1

        [TB_Application_Parameter] Parameter | ParameterValue
        ServiceSubGroup    | 1
        AdditionalSubGroup | 2
        [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
        1 | 20 | 1
        1 | 21 | 2
        2 | 11 | 1
        2 | 13 | 3
        2 | 14 | 2
        3 | 11 | 1
        [TB_Topic_ItemMp] ItemMpID | KindOfWorkID
        1 | 2
        3 | 5
        [TB_LT_WorkPos] WorkPosID | WorkPosText
        1 | E1
        3 | E3
        [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
        1  | Belt
        2  | Pump
        3  | Mount
        4  | Tray
        5  | Roller
        7  | Hose
        8  | Discs
        9  | Pads
        10 | Wheels
        11 | Oil
        20 | Service
        [TB_LT_Kor_TXT LangCode=en] KorID | TextStr
        3 | refit
        4 | perform
        7 | renew
        [TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
        1 | combined
        2 | Extra
    )");
  }

  // An empty list passes a count of 0 and possibly a null pointer, so the case "nothing" covers
  // that input too.
  template <typename Export>
  static std::vector<std::string> Lines(Export call, std::vector<int> ids, int full_calc,
                                        const char* country = "DE") {
    return Rows(call, 1, 0, 0, ids.data(), static_cast<int>(ids.size()), full_calc, "en", country);
  }

  // "1=1.70* +5 (3)": work 1 is charged 1.70 with the note, includes work 5 and excludes work 3.
  static std::string Digest(const std::vector<std::string>& long_lines) {
    // Needs the long lines, since the short ones end before field 14. Field 4 tells a charged work
    // (0) from an included (1) and an excluded step (2), and field 6 is the total with the steps.
    // The note in field 14 is shown for charged works alone.
    std::string digest;
    for (const std::string& line : long_lines) {
      const std::vector<std::string_view> field = Split(line, "|");
      if (field[4] == "0")
        Append(digest, "  {}={}{}", field[0], field[6], field[14] == "1" ? "*" : "");
      if (field[4] == "1") Append(digest, " +{}", field[0]);
      if (field[4] == "2") Append(digest, " ({})", field[0]);
    }
    // Each charged work starts with two blanks to set it apart from the one before; Trim takes
    // them off the first.
    return std::string(Trim(digest));
  }

  // One row of a case table: the IDs to ask for, in that order, and the digest expected of the
  // full calculation. A failure prints the first member.
  struct Job {
    const char* about;
    std::vector<int> ids;
    const char* digest;
  };
  static void ExpectJobs(std::initializer_list<Job> jobs) {
    for (const Job& job : jobs)
      EXPECT_EQ(Digest(Lines(GetInWorkCalcExt, job.ids, kFull)), job.digest) << job.about;
  }

  static std::string DatasetDigest(const char* dataset, int full_calc, int body_md = 0) {
    // Asks for the long lines, without which Digest would find no field 14.
    SetAdvancedLTOutput(1);
    return Digest(Rows(GetInWorkCalcByDataset, 1, 0, body_md, dataset, 1, full_calc, "en", "DE"));
  }
};

TEST_F(WorkCalcTest, ChargesEveryWorkOnce) {
  // A shared step stays with the work that leads, and the others lose its time. Work 2 (3.30) is
  // longer than work 1 (2.40), so it keeps steps 3 and 4, and work 1 drops by 0.7 to 1.70.
  // Services lead even when shorter: -20 with 1.40 keeps step 4, and work 1 drops by 0.2 to 2.20.
  // Between services SortNr decides: -21 comes to 2.10 and gives up work 11 with its step, 0.3 +
  // 0.2, which leaves 1.60.
  ExpectJobs({
      {"alone, repeated, unknown", {1, 1, 999}, "1=2.40 +5 (3) (4)"},
      {"contained in another", {9, 8}, "8=1.10 +9 (10)  9=0.00*"},
      {"shared steps stay with the longer", {1, 2}, "1=1.70* +5  2=3.30 (3) (4) (7)"},
      {"a service goes before a longer repair", {1, -20}, "-20=1.40 +11 (4)  1=2.20* +5 (3)"},
      {"a repair contained in a service", {11, -20}, "-20=1.40 +11 (4)  11=0.00*"},
      {"service work contained in a service", {-11, -20}, "-20=1.40 +11 (4)  -11=0.00*"},
      {"the same job of both kinds", {11, -11}, "-11=0.50 (4)  11=0.00*"},
      {"the first service leads", {-21, -20}, "-20=1.40 +11 (4)  -21=1.60*"},
      {"without a service, the longer", {-13, -14}, "-14=0.40*  -13=3.20 (4)"},
      {"a sign that does not fit the item", {20, -1}, ""},
      {"nothing", {}, ""},
  });
}

TEST_F(WorkCalcTest, EquallyLongWorksKeepASharedStepInAFixedOrder) {
  // Works 30, 31, 40 and 272 each come to 1.0 + 0.2 = 1.20 and share step 4, so length can't
  // decide between them. Work 50 is longer but doesn't have the step; adding it means that none of
  // the tied works is the longest of the job.
  Given(R"(
      [TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID | WorkTime
      30  | 30  | 1
      31  | 31  | 1
      40  | 40  | 1
      50  | 50  | 5
      272 | 272 | 1
      [TB_LT_LTExclusive ItemMpID=4 KorID=3] WorkID
      30
      31
      40
      272
  )");
  // The order of the input or of the IDs is not enough to predict the winner: with 50 in the job,
  // 40 wins over 30, but 272 does not. These cases pin the choice, because another one would move
  // 0.20 from one line to another.
  ExpectJobs({
      {"the first of the job's longest", {30, 40}, "30=1.20 (4)  40=1.00*"},
      {"else the last bucket", {30, 40, 50}, "30=1.00*  40=1.20 (4)  50=5.00"},
      {"buckets wrap around", {30, 272, 50}, "30=1.20 (4)  50=5.00  272=1.00*"},
      {"within a bucket, the first", {30, 31, 50}, "30=1.20 (4)  31=1.00*  50=5.00"},
  });
}

TEST_F(WorkCalcTest, TimeIsNeverTakenOffTwice) {
  // Work 60 comes to 1.0 + 0.8 = 1.80 through step 61, whose 0.8 already covers the 0.3 of work
  // 62. The inclusive rows leave Visible out, so the digests show no included works.
  Given(R"(
      [TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID | WorkTime
      60 | 60 | 1.0
      61 | 61 | 0.8
      62 | 62 | 0.3
      63 | 63 | 5.0
      64 | 64 | 4.0
      65 | 65 | 2.0
      66 | 66 | 1.5
      67 | 67 | 0.1
      68 | 68 | 2.0
      [TB_LT_LTExclusive KorID=7] WorkID | ItemMpID
      60 | 61
      68 | 61
      [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID
      61 | 62
      63 | 62
      64 | 65
      65 | 66
      66 | 61
      67 | 62
      68 | 62
  )");
  // In the first case 60 loses the whole 0.8 of step 61 and nothing more for 62 inside it: 1.80 -
  // 0.8 = 1.00. In the last, 67 takes 0.1 but contains 62 with 0.3, so the result stops at zero.
  ExpectJobs({
      {"a step takes its contents along", {60, 68}, "60=1.00*  68=2.80 (61)"},
      // 60 gives up 62 (0.3) to 63, then what is left of 61 (0.5) to 64, which gives up 62 as well.
      {"a step whose contents went first", {60, 63, 64}, "60=1.00*  63=5.00  64=3.70*"},
      {"a work twice in one tree", {68}, "68=2.80 (61)"},
      {"no time below zero", {63, 67}, "63=5.00  67=0.00*"},
  });
}

TEST_F(WorkCalcTest, ContentsThatTwoSharedStepsHaveInCommonAreTakenOffOnce) {
  // Work 102 can be reached from 110 through both 103 and 104, and from 105 both directly and
  // through 103. Taking off 103 and 104 in full would count 102 twice and leave 110 with 3.0 - 0.6
  // - 0.8 = 1.60 instead of 1.90.
  Given(R"(
      [TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID | WorkTime
      101 | 101 | 0.1
      102 | 102 | 0.3
      103 | 103 | 0.6
      104 | 104 | 0.8
      105 | 105 | 1.5
      106 | 106 | 1.6
      107 | 107 | 1.7
      110 | 110 | 3.0
      111 | 111 | 3.0
      112 | 112 | 5.0
      113 | 113 | 4.0
      114 | 114 | 4.0
      [TB_LT_LTInclusive KorID=7] WorkID | ItemMpID
      102 | 101
      103 | 102
      104 | 102
      105 | 102
      105 | 103
      106 | 105
      107 | 106
      110 | 103
      110 | 104
      111 | 105
      112 | 103
      113 | 104
      114 | 107
  )");
  ExpectJobs({
      // 110 gives up 103 (0.6) to 112, then 104 without 102 (0.8 - 0.3) to 113, which gives up 102.
      {"steps side by side", {110, 112, 113}, "110=1.90*  112=5.00  113=3.70*"},
      // 111 gives up 103 (0.6) to 112, then 105 without 102 and the rest of 103 (1.5 - 0.3 - 0.3)
      // to 114, which gives up 103.
      {"one step within the other", {111, 112, 114}, "111=1.50*  112=5.00  114=3.40*"},
  });
}

TEST_F(WorkCalcTest, LinesOfTheFullCalculation) {
  // Field 5 is the work's own time and field 6 the total, which is zero on the lines of steps and
  // included works. The position of an excluded step is in brackets, and they stay when it has
  // none.
  EXPECT_THAT(Lines(GetInWorkCalc, {1}, kFull),
              ElementsAre("1|E1|2|2|0|1.70|2.40|Belt renew", "5||0|2|1|0.00|0.00|Roller renew",
                          "3|(E3)|5|2|2|0.50|0.00|Mount refit", "4|()|0|2|2|0.20|0.00|Tray refit"));
  // Step 4 is missing below work 2 because the service took it: 2.1 + 0.5 + 0.5 = 3.10. The last
  // field names the charged work that a line belongs to.
  EXPECT_THAT(Lines(GetInWorkCalcExt, {2, 8, -20}, kFull),
              ElementsAre("-20||0|1|0|1.20|1.40|Service|20|4|0|Service|||0|-20",
                          "11||0|1|1|0.00|0.00|Oil renew|11|7|0|Oil|renew||0|-20",
                          "4|()|0|1|2|0.20|0.00|Tray refit|4|3|0|Tray|refit||0|-20",
                          "2||0|2|0|2.10|3.10|Pump renew (combined)|2|7|0|Pump|renew||1|2",
                          "3|(E3)|5|2|2|0.50|0.00|Mount refit|3|3|0|Mount|refit||0|2",
                          "7|()|0|2|2|0.50|0.00|Hose refit(combined)|7|7|0|Hose|refit||1|2",
                          "8||0|2|0|0.90|1.10|Discs renew|8|7|0|Discs|renew||0|8",
                          "9||0|2|1|0.00|0.00|Pads refit|9|3|0|Pads|refit||0|8",
                          "10|()|0|2|2|0.20|0.00|Wheels refit|10|3|0|Wheels|refit||0|8"));
}

TEST_F(WorkCalcTest, TheSimpleCalculationChargesEachWorkAsIfAlone) {
  // Work 8 is asked for twice but charged once, and the result is in the order of the signed IDs.
  // Step 4 counts in both -20 and 1, and work 9 keeps its 0.70 although work 8 contains it.
  EXPECT_EQ(Digest(Lines(GetInWorkCalcExt, {9, 8, 1, -20, 8}, kSimple)),
            "-20=1.40 +11 (4)  1=2.40 +5 (3) (4)  8=1.10 +9 (10)  9=0.70 (10)");
  // Field 14 marks the composite time here as well, but the text gets no "(combined)" as it does
  // in the full calculation.
  EXPECT_THAT(Lines(GetInWorkCalcExt, {2}, kSimple).back(),
              "7|()|0|2|2|0.50|0.00|Hose refit|7|3|0|Hose|renew||1|2");
  // Service 21 has no text: only the full calculation prints its line.
  EXPECT_EQ(Digest(Lines(GetInWorkCalcExt, {-21}, kSimple)), "+11 (4)");
}

TEST_F(WorkCalcTest, QualifiersAndTheCountryFactor) {
  // The factor is found by way of the type's range and the make of that range, here 1.5 for GB. It
  // applies to steps too: (1.0 + 0.6) * 1.5 = 2.40 for work 82. The jobs below use DE, which has
  // no row, and their times stay as they are.
  Given(R"(
      [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | QualColID | WorkTime
      80 | 80 | 4 | 5 | 0.3
      81 | 10 | 3 | 5 | 0.6
      82 | 9  | 7 | 5 | 1.0
      [TB_LT_LT TypeID=1 KorID=7 OnlyMaintenance=1] WorkID | ItemMpID | WorkTime
      83 | 9  | 0.4
      84 | 84 | 2.0
      [TB_LT_LTInclusive] WorkID | ItemMpID | KorID | Visible
      84 | 9 | 7 | 1
      [TB_Topic_SubGRItem] SGRID | ItemMpID | SortNr
      1 | 84 | 1
      2 | 9  | 1
      3 | 9  | 2
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID | ItemIsExclQualifier
      9  | 80 | 4 | 1
      82 | 10 | 3 | 0
      [TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr
      80 | Equipment
      [TB_Qual_Qual_TXT LangCode=en] QualColID | TextStr
      5 | armoured
      [TB_TreeRange] RangeID | MakeID
      1 | 1
      [TB_LT_CountryFactor] Make_ID | Country | Factor
      1 | GB | 1.5
  )");
  EXPECT_THAT(
      Lines(GetInWorkCalcExt, {80, 82}, kFull, "GB"),
      ElementsAre("82||0|2|0|1.50|2.40|Pads renew (armoured)|9|7|5|Pads|renew|armoured|0|82",
                  "81|()|0|2|2|0.90|0.00|Wheels refit|10|3|5|Wheels|refit|armoured|0|82",
                  "80||0|2|0|0.45|0.45|Extra armoured|80|4|5|||armoured|0|80"));
  // Work 80 is the extra of repair 9. It keeps its 0.30 when 9 itself is in the job, though 8
  // contains 9, but drops to zero when the job has maintenance work 83 for the same item.
  ExpectJobs({
      {"a contained work keeps its extra time", {8, 9, 80}, "8=1.10 +9 (10)  9=0.00*  80=0.30"},
      {"unless only its repair variant has it",
       {-83, -84, 80},
       "-84=2.00 +83  -83=0.00*  80=0.00*"},
  });
}

TEST_F(WorkCalcTest, DatasetsNamePositions) {
  // A dataset row gives item, KorID, qualifier and kind, where 1 asks for maintenance, and then a
  // flag; rows may end early. Work 91 comes to 1.0 + 0.1 + 0.2 = 1.30 through step 90 and step 4
  // below it.
  Given(R"(
      [TB_LT_LT TypeID=1] WorkID | ItemMpID | KorID | BodyQualColID | WorkTime
      90 | 90 | 18 | 0 | 0.1
      91 | 91 | 7  | 0 | 1.0
      92 | 92 | 7  | 6 | 2.0
      [TB_LT_LTExclusive] WorkID | ItemMpID | KorID
      91 | 90 | 18
      90 | 4  | 3
      [TB_LT_ServicePosition] ServicePositionID | ItemMpID | KorID | WorkTime
      1 | 95 | 4 | 0.25
      [TB_LT_ServicePositionExcl] ServicePositionID | ItemMpID | KorID
      1 | 4 | 3
      [TB_LT_ServicePositionIncl] ServicePositionID | ItemMpID | KorID | Visible
      1 | 5 | 7 | 1
  )");
  // More rows than the count says, with fields left out.
  const char* const job = "9\t7\t0\t2\t0\t\n\n20\t4\t0\t1\n8\t7";
  EXPECT_EQ(DatasetDigest(job, kFull), "-20=1.40 +11 (4)  8=1.10 +9 (10)  9=0.00*");
  // Unlike a list of IDs, the rows of a dataset keep their order in the simple calculation.
  EXPECT_EQ(DatasetDigest(job, kSimple), "9=0.70 (10)  -20=1.40 +11 (4)  8=1.10 +9 (10)");

  // The flag in the fifth field leaves out the 0.1 of step 90 but still counts step 4 below it,
  // giving 1.20. When the same position comes with and without the flag, the full 1.30 is charged.
  EXPECT_EQ(DatasetDigest("91\t7\t0\t0\t0\n91\t7\t0\t0\t1", kFull), "91=1.30 (90) (4)");
  EXPECT_EQ(DatasetDigest("91\t7\t0\t0\t1", kFull), "91=1.20 (4)");
  EXPECT_EQ(DatasetDigest("92\t7", kFull, /*body_md=*/6), "92=2.00");
  // The time comes from the service position table. The ID printed for it is left open, so the
  // test looks at the end alone.
  EXPECT_THAT(DatasetDigest("95\t4", kFull), EndsWith("=0.25 +5"));

  // The first row is known. Item 20 exists as maintenance only, which kind 0 does not ask for, and
  // item 8 has no work with qualifier 5. One unknown row is enough to fail the calculation.
  const char* const partly_unknown = "8\t7\t0\t0\t0\t\n20\t4\t0\t0\t0\t\n8\t7\t5\t1\t0\t\n";
  EXPECT_EQ(Status(GetInWorkCalcByDataset, 1, 0, 0, partly_unknown, 3, kFull, "en", "DE"),
            VEXA_UNKNOWN_POSITION);
  // The missing rows come back with their tabs but without line breaks between them.
  EXPECT_EQ(Text(GetInMissinWorkPosByDataset, 1, 0, 0, partly_unknown, 3, kFull, "en", "DE"),
            "20\t4\t0\t0\t0\t8\t7\t5\t1\t0\t");
  EXPECT_EQ(Status(GetInMissinWorkPosByDataset, 1, 0, -1, job, 3, kFull, "en", "DE"), VEXA_BAD_ID);
}

}  // namespace
}  // namespace vexa
