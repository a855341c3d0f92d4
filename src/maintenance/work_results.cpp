/*
 * Answers requests for the times, exclusions and qualifiers of maintenance works. Each public
 * function builds an LtVehicle from the request, settles on the choices of body and item, and
 * passes them to Times, Exclusives or Qualifiers, which fill the results from the vehicle's lists
 * and format them as one text. The Of functions make the choices from a statement or from the
 * loaded works, except in MdItemTimes, which makes its own. Finding no work gives no choices and
 * so no result rows.
 */
#include "maintenance/work_results.h"

#include "core/state.h"
#include "labourtime/choice_queries.h"
#include "maintenance/maintenance_works.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr LtVariant kServiceLists{.maintenance = true};
// For the qualifier results only; times and exclusions use the variant above.
constexpr LtVariant kQualifierLists{.maintenance = true, .generic_qualifier_text = true};

using Choices = std::vector<WorkChoice>;

// These choices keep the requested body, and their order is that of the statement, which matters
// where only the first one is used.
Choices OfAllItems(const LtVehicle& vehicle) {
  const LtScope& scope = vehicle.scope();
  Choices choices;
  for (const ItemKor item :
       ReadItemKors(GetMdLtItemsQuery(scope.type_id, vehicle.body_id(), scope.country_id)))
    choices.push_back({vehicle.body_id(), item});
  return choices;
}

// These two answer for the body of the work that they find, which may be body 0.
Choices OfWork(const LtVehicle& vehicle, int work_id) {
  const LtTmpItem* work = vehicle.lists().works.FindWork(AbsoluteId(work_id));
  return work ? Choices{{work->body_id, work->item_kor()}} : Choices();
}

// Takes the first listed work of the item that holds for the requested body; a request for body 0
// accepts the first of any body. If body 5 is requested and the work found is stored under body 0
// and holds for 5, the choice names body 0.
Choices OfItem(const LtVehicle& vehicle, ItemKor item_kor) {
  for (const LtTmpItem& work : vehicle.lists().works.RowsOf(item_kor)) {
    if (vehicle.body_id() == 0 || work.HoldsFor(vehicle.body_id()))
      return {{work.body_id, item_kor}};
  }
  return {};
}

std::string Times(const LtVehicle& vehicle, const LtColumns& columns, const Choices& choices,
                  std::string_view position = {}) {
  RowWriter rows;
  for (const WorkChoice& choice : choices)
    CTbMdLt::Fill(vehicle.lists(), choice, vehicle.suffix()).Format(rows, columns, position);
  return rows.Take();
}

std::string Exclusives(const LtVehicle& vehicle, const Choices& choices,
                       std::optional<int> only_work = {}) {
  // One writer serves all choices. With `only_work` set, its form is limited to that work.
  ExclusionWriter rows({PlainColumns(), only_work});
  for (const WorkChoice& choice : choices)
    rows.Format(CTbMdLtExclusive::Fill(vehicle.lists(), choice, vehicle.suffix()));
  return rows.Take();
}

// Those of the first choice only.
std::string Qualifiers(const LtVehicle& vehicle, const ExclusionWriter::Form& form,
                       const Choices& choices) {
  // Must come before the call of front(), which needs at least one choice.
  if (choices.empty()) return "";
  ExclusionWriter rows(form);
  rows.Format(CTbMdLtExclusiveQualifier::Fill(vehicle.lists(), choices.front(),
                                              {vehicle.suffix(), vehicle.ReadQualifierBaseText()}));
  return rows.Take();
}

}  // namespace

std::string MdItemTimes(const LtRequest& request, const LtColumns& columns, ItemKor item_kor,
                        const ItemFilter& filter) {
  const LtVehicle vehicle(request, kServiceLists);
  // The item is taken as requested, without looking it up among the works first.
  WorkChoice choice{request.body_id, item_kor};
  // For such a filter the text is a number that goes into the statement, and the value found there
  // selects the qualifier. Otherwise the choice keeps its default qualifier.
  if (filter.by_cost_of_ownership()) {
    choice.qualifier_id = g_VexaData.GetIntValue(GetCOOServiceQualColsQuery(
        request.type_id, request.body_id, item_kor.item_id, item_kor.kor_id, ToInt(filter.text),
        vehicle.scope().country_id));
  }
  return Times(vehicle, columns, {choice}, filter.position());
}

std::string AllMdTimes(const LtRequest& request) {
  const LtVehicle vehicle(request, kServiceLists);
  return Times(vehicle, ExColumns(), OfAllItems(vehicle));
}

std::string MdWorkExclusives(const LtRequest& request, int work_id) {
  const LtVehicle vehicle(request, kServiceLists);
  return Exclusives(vehicle, OfWork(vehicle, work_id), work_id);
}

std::string MdItemExclusives(const LtRequest& request, ItemKor item_kor) {
  const LtVehicle vehicle(request, kServiceLists);
  return Exclusives(vehicle, OfItem(vehicle, item_kor));
}

std::string AllMdExclusives(const LtRequest& request) {
  const LtVehicle vehicle(request, kServiceLists);
  return Exclusives(vehicle, OfAllItems(vehicle));
}

std::string MdWorkQualifiers(const LtRequest& request, const LtColumns& columns, int work_id) {
  const LtVehicle vehicle(request, kQualifierLists);
  // The form carries the work id as well, because the choice itself names only a body and an item,
  // which other works can share.
  return Qualifiers(vehicle, {columns, work_id}, OfWork(vehicle, work_id));
}

std::string MdItemQualifiers(const LtRequest& request, const LtColumns& columns, ItemKor item_kor) {
  // The variants of every body decide whether only maintenance-only ones are candidates. A work of
  // body 0 then has the candidates of every body, of which those of other bodies are not written.
  const LtVehicle vehicle(request, kQualifierLists);
  ExclusionWriter::Form form{columns};
  // With body 0 the form stays without a body, so rows are not limited to one.
  if (request.body_id != 0) form.of_body = request.body_id;
  return Qualifiers(vehicle, form, OfItem(vehicle, item_kor));
}

std::string FirstMdItemQualifiers(const LtRequest& request) {
  const LtVehicle vehicle(request, kQualifierLists);
  // All items are read, but Qualifiers uses only the first of them.
  return Qualifiers(vehicle, {ExColumns()}, OfAllItems(vehicle));
}

}  // namespace vexa
