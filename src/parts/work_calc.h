// The work calculation: which of the selected works are charged, and with how much time.
// A negative work id selects the work of its absolute value as a maintenance work.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace vexa {

struct LtLists;

enum WorkType { kMaintenanceWork = 1, kLabourTimeWork = 2 };

enum LineKind {
  kChargedLine = 0,
  kIncludedLine = 1,  // The charged work's own time contains this work.
  kExcludedLine = 2,  // This work's time has been added to the charged line.
};

// A line of the result. The texts are deciphered.
struct WorkCalcRow {
  int work_id = 0;  // Signed on a charged line, else positive.
  std::string work_pos;
  int kind_of_work_id = 0;
  int work_type = 0;
  int line_kind = kChargedLine;
  double own_time = 0;  // Hours; 0 on an included line.
  double time = 0;      // The hours to charge; 0 but on a charged line.
  std::string text;
  int item_id = 0;
  int kor_id = 0;
  int parent_work_id = 0;  // The signed id of the charged line to which this one belongs.
  int qualifier_id = 0;
  std::string item_text;
  std::string kor_text;
  std::string qual_text;
  bool reduced = false;  // Time was taken off, or the time is a composite one.
};

// Each charged line is followed by its included and then its excluded works.
using CTbWorkCalc = std::vector<WorkCalcRow>;

// The items of the type's services, with counts above 0.
using ItemCntMap = std::map<int, int>;
ItemCntMap FillItemCntMap(int type_id, int country_id);

// The application texts that mark a reduced time and that head the line of an exclusion qualifier.
inline constexpr int kReducedNoteTextId = 1;
inline constexpr int kQualifierHeadingTextId = 2;

// What stays the same from one run to the next. A run costs what it selects, however long the
// lists.
struct WorkCalcInput {
  // Loaded with the inclusions, the exclusion-qualifier items and the kinds of work.
  const LtLists& lists;
  const ItemCntMap& item_counts;
  std::string reduced_note;
  std::string qualifier_heading;
  int body_lt = 0;  // The body for labour-time works,
  int body_md = 0;  // and for maintenance works.
  // Lets the database order the works as on a job sheet; those it cannot place are left out.
  bool sort = false;
};

// Signed work ids, each with whether its walks apply the kind check.
using WorkIdMap = std::map<int, bool>;

// The full calculation: what several works share is charged once. Unsorted, the works stand in the
// order of their signed ids.
CTbWorkCalc CalcInWorkCore(const WorkCalcInput& input, const WorkIdMap& works);
CTbWorkCalc RunInWorkCalcCore(const WorkCalcInput& input, std::span<const int> work_ids);

// The simple calculation: each work is charged as if it were alone. Unsorted, the works stand in
// the given order.
CTbWorkCalc RunInWorkCalcSimple(const WorkCalcInput& input, std::span<const int> work_ids);

std::string FormatWorkCalc(const CTbWorkCalc& lines, bool long_form);

}  // namespace vexa
