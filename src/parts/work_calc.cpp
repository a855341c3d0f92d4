/*
 * Turns selected works into the lines of a calculation: the work that is charged, what it includes
 * and what it excludes. The full calculation collects the trees of all works in one table,
 * reconciles them and only then writes lines. The simple one handles each work by itself, from its
 * inclusions and the selected exclusions. Both choose their works through OrderWorks and return a
 * CTbWorkCalc, which FormatWorkCalc writes out. A negative work id stands for maintenance, and the
 * sign has to survive from the input to the charged line.
 */
#include "parts/work_calc.h"

#include <set>

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/sql_fragments.h"
#include "core/state.h"
#include "labourtime/choice_queries.h"
#include "labourtime/selection.h"
#include "parts/work_trees.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa {
namespace {

// Refers to the work inside the input's list and does not own it, so the input must outlive it.
// The sign of the id is split off into `maintenance`, and signed_id puts it back.
struct SelectedWork {
  const LtTmpItem& work;
  bool maintenance;

  int signed_id() const { return maintenance ? -work.work_id : work.work_id; }
};

// The works to calculate, each once. An id that names no work of the vehicle is left out.
std::vector<SelectedWork> OrderWorks(const WorkCalcInput& input, std::span<const int> work_ids) {
  std::vector<SelectedWork> works;
  std::set<int> done;
  const auto add = [&](int id) {
    // The lookup needs the plain id, but duplicates are judged with the sign: 5, -5, 5 gives the
    // labour time work 5 and the maintenance work 5, each once.
    const LtTmpItem* work = input.lists.works.FindWork(AbsoluteId(id));
    if (work && done.insert(id).second) works.push_back({*work, id < 0});
  };
  // An empty selection skips the database, so the sort query never gets an empty list.
  if (input.sort && !work_ids.empty()) {
    for (const Row& row : g_VexaData.OpenSet(GetWorkIdSortQuery(work_ids))) add(row.Int(0));
  } else {
    for (const int id : work_ids) add(id);
  }
  return works;
}

// ---- Lines ----

bool IsSilent(int kor_id, bool maintenance) { return maintenance && kor_id == kSilentKorId; }

// A part that need not be renewed is only removed and refitted.
int ShownKor(int kor_id, bool renewed) {
  return kor_id == kPartItemKorId && !renewed ? kRefitKorId : kor_id;
}

// Fills what all kinds of line have in common. parent_work_id is the signed id of the selected
// work, which ties included and excluded lines to the charged line they belong to.
WorkCalcRow NewLine(const WorkCalcInput& input, const SelectedWork& selected, LineKind kind,
                    int item_id) {
  WorkCalcRow line;
  line.kind_of_work_id = input.lists.kinds_of_work.KindOf(item_id);
  line.work_type = selected.maintenance ? kMaintenanceWork : kLabourTimeWork;
  line.line_kind = kind;
  line.item_id = item_id;
  line.parent_work_id = selected.signed_id();
  return line;
}

WorkCalcRow ChargedLine(const WorkCalcInput& input, const SelectedWork& selected, double time,
                        bool reduced) {
  // own_time is the time stored for the work, while `time` is what the caller worked out for
  // charging, so the two can differ.
  const LtTmpItem& work = selected.work;
  WorkCalcRow line = NewLine(input, selected, kChargedLine, work.item_id);
  line.work_id = selected.signed_id();
  line.work_pos = DecryptText(work.work_pos);
  line.own_time = work.work_time;
  line.time = time;
  line.kor_id = work.kor_id;
  line.qualifier_id = work.qualifier_id;
  line.item_text = DecryptText(work.item_text);
  line.kor_text = DecryptText(work.kor_text);
  line.qual_text = DecryptText(work.qual_text);
  line.reduced = reduced;

  // For these items the heading and the qualifier replace item and kind of repair in the text.
  // Elsewhere a work reads "item kor (qualifier) (note)", and the parts that do not apply are left
  // out.
  if (input.lists.excl_qual_items.Contains(work.item_id)) {
    line.text = input.qualifier_heading + " " + line.qual_text;
  } else {
    const bool silent = IsSilent(work.kor_id, selected.maintenance);
    if (silent) line.kor_text.clear();
    line.text = silent ? line.item_text : line.item_text + " " + line.kor_text;
    if (work.qualifier_id != 0) Append(line.text, " ({})", line.qual_text);
  }
  if (reduced) Append(line.text, " ({})", input.reduced_note);
  return line;
}

// Without item and kind of repair in its texts.
WorkCalcRow ExcludedLine(const WorkCalcInput& input, const SelectedWork& selected,
                         const LtTmpItem& work) {
  // Unlike a charged line, this one carries the plain work id; only parent_work_id shows the sign.
  // `time` is not set, and the stored time goes into own_time alone.
  WorkCalcRow line = NewLine(input, selected, kExcludedLine, work.item_id);
  line.work_id = work.work_id;
  line.work_pos = Format("({})", DecryptText(work.work_pos));
  line.own_time = work.work_time;
  line.qualifier_id = work.qualifier_id;
  line.qual_text = input.lists.works.GetQualText(work.qualifier_id, /*with_zero=*/false);
  return line;
}

// ---- The lines of the full calculation ----

std::string KorText(const WorkCalcInput& input, const LtTmpItem& work, int shown_kor) {
  // The text stored with the work fits only its own kind of repair. When ShownKor has replaced
  // that, the text must be looked up by the new id.
  return shown_kor == work.kor_id ? DecryptText(work.kor_text)
                                  : input.lists.works.GetKorText(shown_kor);
}

WorkCalcRow TopLine(const WorkCalcInput& input, const SelectedWork& selected,
                    const CompositeRow& top) {
  WorkCalcRow line = ChargedLine(input, selected, top.time, top.reduced);
  // Only the separate texts are cleared. `text` was put together before and keeps its heading and
  // qualifier.
  if (input.lists.excl_qual_items.Contains(line.item_id)) line.item_text = line.kor_text = "";
  return line;
}

WorkCalcRow IncludedTreeLine(const WorkCalcInput& input, const SelectedWork& selected,
                             const CompositeRow& row) {
  WorkCalcRow line = NewLine(input, selected, kIncludedLine, row.work->item_id);
  line.work_id = row.work_id();
  // The kind of repair is replaced first, and silence is then judged by the one shown, so a part
  // that is only refitted is named by that.
  line.kor_id = ShownKor(row.work->kor_id, row.essential_part || row.md_spare_part);
  line.text = line.item_text = DecryptText(row.work->item_text);
  if (!IsSilent(line.kor_id, row.is_maintenance)) {
    line.kor_text = KorText(input, *row.work, line.kor_id);
    line.text += " " + line.kor_text;
  }
  line.reduced = row.reduced;
  return line;
}

WorkCalcRow ExcludedTreeLine(const WorkCalcInput& input, const SelectedWork& selected,
                             const CompositeRow& row) {
  WorkCalcRow line = ExcludedLine(input, selected, *row.work);
  // Here kor_id stays as stored and only the text shows the replacement; an included line changes
  // both.
  line.kor_id = row.work->kor_id;
  line.item_text = DecryptText(row.work->item_text);
  line.kor_text = KorText(input, *row.work, ShownKor(line.kor_id, row.essential_part));
  line.text = line.item_text + " " + line.kor_text;
  if (row.reduced) Append(line.text, "({})", input.reduced_note);
  line.reduced = row.reduced;
  return line;
}

void AddTreeLines(const WorkCalcInput& input, const CompositeRow& top, const CTbCompositeTmp& rows,
                  CTbWorkCalc& lines) {
  const SelectedWork selected = {*top.work, top.is_maintenance};
  // The work id alone does not identify a tree, since a work can be selected for labour time and
  // for maintenance at once. Only rows of level 1 get a line; deeper ones do not appear.
  const auto is_shown = [&](const CompositeRow& row) {
    return row.top_work_id == top.top_work_id && row.is_maintenance == top.is_maintenance &&
           row.level == 1 && row.visible && row.listed;
  };
  lines.push_back(TopLine(input, selected, top));
  // Two passes over the same rows put all included lines before the excluded ones, however the
  // rows are mixed.
  for (const CompositeRow& row : rows) {
    if (is_shown(row) && !row.is_exclusion) lines.push_back(IncludedTreeLine(input, selected, row));
  }
  for (const CompositeRow& row : rows) {
    if (is_shown(row) && row.is_exclusion) lines.push_back(ExcludedTreeLine(input, selected, row));
  }
}

// ---- The lines of the simple calculation ----

// The line's text tells what is done with the part; its kor_text is that of the work as it is
// stored.
void NameSimpleLine(const CTbLtTmp& works, int kor_id, bool renewed, WorkCalcRow& line) {
  // Reads work_type and item_id from the line, so NewLine must have filled them before.
  const bool maintenance = line.work_type == kMaintenanceWork;
  line.kor_id = ShownKor(kor_id, renewed);
  line.item_text = works.GetItemMpText(line.item_id);
  line.kor_text = works.GetKorTextOptional(kor_id, maintenance);
  line.text = line.item_text + " " + works.GetKorTextOptional(line.kor_id, maintenance);
}

void AddSimpleLines(const WorkCalcInput& input, const SelectedWork& selected, CTbWorkCalc& lines) {
  const CTbLtTmp& works = input.lists.works;
  const LtTmpItem& work = selected.work;
  // Exclusions are looked for in the body that belongs to the kind of work, with the qualifier of
  // the selected work.
  const Walk walk = {selected.maintenance ? input.body_md : input.body_lt, work.qualifier_id,
                     selected.maintenance};
  const CTbExclSelection exclusions = CTbExclSelection::Select(input.lists, walk, work.work_id);
  // The charged time starts from the work's own time, and the selected exclusions add theirs to
  // it.
  lines.push_back(
      ChargedLine(input, selected, exclusions.AddTimesTo(work.work_time), work.composite_time));

  for (const InclTmpItem& included : input.lists.inclusions.OfWork(work.work_id)) {
    if (!included.visible) continue;
    // The search starts with the qualifier of the selected work, but the variant brings its own,
    // which may differ. The line therefore takes id and qualifier from the variant.
    const CTbLtTmp::Variant variant = works.FindWorkId(included.item_kor(), work.qualifier_id);
    // The reference is valid only until the next emplace_back, which may move the lines, so each
    // line is completed before another is added.
    WorkCalcRow& line =
        lines.emplace_back(NewLine(input, selected, kIncludedLine, included.item_id));
    line.work_id = variant.work_id;
    line.qualifier_id = variant.qualifier_id;
    line.qual_text = works.GetQualText(variant.qualifier_id, /*with_zero=*/false);
    NameSimpleLine(works, included.kor_id, included.essential_part || included.md_spare_part, line);
  }
  for (const ExclSelectionItem& excluded : exclusions) {
    WorkCalcRow& line = lines.emplace_back(ExcludedLine(input, selected, *excluded.work));
    line.reduced = excluded.work->composite_time;
    NameSimpleLine(works, excluded.work->kor_id, excluded.essential_part, line);
  }
}

}  // namespace

ItemCntMap FillItemCntMap(int type_id, int country_id) {
  ItemCntMap counts;
  for (const Row& row : g_VexaData.OpenSet(FillItemCntMapQuery(type_id, country_id)))
    counts.emplace(row.Int(0), row.Int(1));
  return counts;
}

CTbWorkCalc CalcInWorkCore(const WorkCalcInput& input, const WorkIdMap& works) {
  std::vector<int> work_ids;
  for (const auto& [id, kind_check] : works) work_ids.push_back(id);

  // All trees go into one table, because a work may lie in several of them and that shows only
  // when they are together. works.at throws for an id that the map does not hold, so the sort
  // query has to return the ids with the sign they were given.
  CTbCompositeTmp rows;
  for (const SelectedWork& selected : OrderWorks(input, work_ids))
    AddWorkTree(input, selected.work, selected.maintenance, works.at(selected.signed_id()), rows);
  // Must follow the last AddWorkTree and precede the first line, since the lines copy times and
  // flags from the rows.
  ReconcileWorkTrees(input, rows);

  CTbWorkCalc lines;
  for (const CompositeRow& row : rows) {
    if (row.is_top()) AddTreeLines(input, row, rows, lines);
  }
  return lines;
}

CTbWorkCalc RunInWorkCalcCore(const WorkCalcInput& input, std::span<const int> work_ids) {
  WorkIdMap works;
  // The map drops repeated ids. Its order, not that of work_ids, is what CalcInWorkCore passes on,
  // whereas the simple calculation hands work_ids over as they come.
  for (const int id : work_ids) works.emplace(id, false);
  return CalcInWorkCore(input, works);
}

CTbWorkCalc RunInWorkCalcSimple(const WorkCalcInput& input, std::span<const int> work_ids) {
  CTbWorkCalc lines;
  for (const SelectedWork& selected : OrderWorks(input, work_ids))
    AddSimpleLines(input, selected, lines);
  return lines;
}

std::string FormatWorkCalc(const CTbWorkCalc& lines, bool long_form) {
  RowWriter rows;
  for (const WorkCalcRow& line : lines) {
    rows.Fields(line.work_id, line.work_pos, line.kind_of_work_id, line.work_type, line.line_kind,
                Fixed{line.own_time}, Fixed{line.time}, line.text);
    // The long form appends its eight fields behind the eight of the short form, so the first
    // eight keep their positions in both.
    if (long_form) {
      rows.Fields(line.item_id, line.kor_id, line.qualifier_id, line.item_text, line.kor_text,
                  line.qual_text, line.reduced, line.parent_work_id);
    }
    rows.Add();
  }
  return rows.Take();
}

}  // namespace vexa
