#include "parts/job.h"

#include <optional>

#include "core/lookups.h"
#include "core/state.h"
#include "maintenance/maintenance_works.h"
#include "parts/work_calc.h"
#include "platform/text.h"

namespace vexa {
namespace {

struct Position {
  std::string_view row;
  ItemKor item_kor;
  int qualifier_id;
  bool maintenance;
  bool kind_check;
};

std::vector<Position> ParseDataset(std::string_view dataset) {
  constexpr size_t kFields = 5;
  const std::string field_separator = g_FieldSeparator.Get();
  std::vector<Position> positions;
  for (const std::string_view row : Tokens(dataset, g_RowSeparator.Get())) {
    std::vector<std::string_view> fields = Tokens(row, field_separator);
    fields.resize(kFields);
    positions.push_back({.row = row,
                         .item_kor = {ToInt(fields[0]), ToInt(fields[1])},
                         .qualifier_id = ToInt(fields[2]),
                         .maintenance = ToInt(fields[3]) == 1,
                         .kind_check = ToInt(fields[4]) == 1});
  }
  return positions;
}

// The signed id of the position's first work.
std::optional<int> FindWork(const LtLists& lists, int body_id, const Position& position) {
  const WorkChoice choice = {body_id, position.item_kor, position.qualifier_id};
  const CTbLtLt works = position.maintenance ? CTbMdLt::Fill(lists, choice, /*suffix=*/"")
                                             : CTbLtLt::Fill(lists, choice, /*suffix=*/"");
  return works.empty() ? std::nullopt : std::optional(works[0].work_id);
}

LtScope ScopeOf(const JobRequest& request, bool service_positions) {
  return {.type_id = request.type_id,
          .country_id = GetCountryId(request.country),
          .language = std::string(request.language),
          .service_positions = service_positions};
}

// All that FindWork needs.
LtLists LoadPositionLists(const LtScope& scope, double time_factor) {
  LtLists lists;
  lists.works = CTbLtTmp::Fill(scope, time_factor);
  lists.country_excluded = FillLtExcludesWorks(scope.type_id, scope.country_id);
  return lists;
}

// A service position brings its inclusions along, but not its exclusions.
void AddCalculationLists(LtScope scope, LtLists& lists) {
  lists.inclusions = CTbInclTmp::Fill(scope);
  scope.service_positions = false;
  lists.exclusions = CTbExclTmp::Fill(scope);
  lists.excl_qual_items = ItemSet(GetExclQualItemsQuery(scope.type_id, scope.country_id));
  lists.kinds_of_work = CTbKindOfWorkTmp::Fill();
}

struct Selection {
  std::vector<int> in_order;
  WorkIdMap kind_checks;

  void Add(int work_id, bool kind_check) {
    if (kind_checks.emplace(work_id, kind_check).second) in_order.push_back(work_id);
  }
};

CTbWorkCalc Calculate(const JobRequest& request, const LtScope& scope, const LtLists& lists,
                      const Selection& selection, bool sort) {
  const ItemCntMap item_counts =
      request.full_calc ? FillItemCntMap(scope.type_id, scope.country_id) : ItemCntMap();
  AppTextMap texts =
      LoadAppTexts(request.language, std::array{kReducedNoteTextId, kQualifierHeadingTextId});
  const WorkCalcInput input = {.lists = lists,
                               .item_counts = item_counts,
                               .reduced_note = texts[kReducedNoteTextId],
                               .qualifier_heading = texts[kQualifierHeadingTextId],
                               .body_lt = request.body_lt,
                               .body_md = request.body_md,
                               .sort = sort};
  if (request.full_calc) return CalcInWorkCore(input, selection.kind_checks);

  CTbWorkCalc lines = RunInWorkCalcSimple(input, selection.in_order);
  std::erase_if(lines, [](const WorkCalcRow& line) { return line.text.empty(); });
  return lines;
}

}  // namespace

std::string CalculateJob(const JobRequest& request, std::span<const int> work_ids, bool long_form) {
  const LtScope scope = ScopeOf(request, /*service_positions=*/false);
  const LtLists lists = LoadLtLists(scope, GetTimeFactor(request.type_id, request.country),
                                    kWithInclusions | kWithExclQualItems | kWithKindsOfWork);
  Selection selection;
  for (const int work_id : work_ids) selection.Add(work_id, /*kind_check=*/false);
  return FormatWorkCalc(Calculate(request, scope, lists, selection, /*sort=*/true), long_form);
}

std::string CalculateDataset(const JobRequest& request, std::string_view dataset, bool long_form) {
  const LtScope scope = ScopeOf(request, /*service_positions=*/true);
  LtLists lists = LoadPositionLists(scope, GetTimeFactor(request.type_id, request.country));
  Selection selection;
  for (const Position& position : ParseDataset(dataset)) {
    const std::optional<int> work_id = FindWork(lists, request.body_md, position);
    if (!work_id) throw CVexaException(VEXA_UNKNOWN_POSITION, "a position yields no work");
    selection.Add(*work_id, position.kind_check);
  }
  AddCalculationLists(scope, lists);
  return FormatWorkCalc(Calculate(request, scope, lists, selection, /*sort=*/false), long_form);
}

std::string FindMissingPositions(const JobRequest& request, std::string_view dataset) {
  const LtLists lists =
      LoadPositionLists(ScopeOf(request, /*service_positions=*/true), /*time_factor=*/1);
  std::string missing;
  for (const Position& position : ParseDataset(dataset)) {
    if (!FindWork(lists, request.body_md, position)) missing += position.row;
  }
  return missing;
}

}  // namespace vexa
