/*
 * Reads a service, its add-on works and their plans from the database and decrypts their texts.
 * LoadServiceManualMainData first finds the vehicle through the service's work id, then loads all
 * requested works into a map keyed by the id without its sign. LoadServicePlan turns a manual's
 * records into elements in plan order. ListServicePlans combines the two and writes the plans as
 * rows of text.
 */
#include "maintenance/service_plan.h"

#include "core/cipher.h"
#include "core/row_writer.h"
#include "core/state.h"
#include "maintenance/lookups.h"
#include "maintenance/manual_content.h"
#include "platform/format.h"
#include "platform/text.h"
#include "vehicle/type_queries.h"

namespace vexa {
namespace {

std::optional<ServiceVehicle> FindVehicle(const ServiceRequest& request) {
  enum Column { kTypeId, kClassId, kBuildFrom, kFuelTypeId };
  const RecordSet types = g_VexaData.OpenSet(
      GetAutoTypesByWorkIdQuery(AbsoluteId(request.work_id), request.country_id, request.language));
  // The first type found stands for the vehicle, and a type id of 0 counts as none.
  if (types.empty() || types[0].Int(kTypeId) == 0) return std::nullopt;
  const Row type = types[0];
  return ServiceVehicle{{type.Int(kTypeId), request.language, request.country_id},
                        {type.Int(kClassId), type.Int(kBuildFrom), type.Int(kFuelTypeId)}};
}

// The positions are those of the SELECT list in GetServiceManualMainData, and both must change
// together. Columns 6 to 8 are counts there and are read as flags here.
ServiceWork ReadWork(const Row& row) {
  return {.manual_id = row.Int(1),
          .fill_item_id = row.Int(2),
          .grade_item_id = row.Int(3),
          .manual_item_id = row.Int(9),
          .has_fill_amount = row.Bool(6),
          .has_grade = row.Bool(7),
          .has_manual = row.Bool(8),
          .item_text = DecryptText(row.View(4)),
          .kor_text = DecryptText(row.View(5))};
}

// Follows the SELECT list of PlanStatement, whose last column, OrderID, is there for sorting and
// is not read.
enum PlanColumn {
  kContentId,
  kKind,
  kKindOfLink,
  kLinkId,
  kPreText,
  kFormatId,
  kText,
  kOwnManualItem,
  kKindManualItem
};

PlanElement ReadElement(const Row& row) {
  PlanElement element;
  element.kind = row.Int(kKind);
  if (element.kind == kTextContent) {
    element.format_id = row.Int(kFormatId);
    element.pre_text = DecryptText(row.View(kPreText));
    element.text = DecryptText(row.View(kText));
  }
  // The statement repeats the link's item id in the last two columns only where the vehicle has
  // such a manual; with neither of them the element stays without a link.
  if (row.Bool(kKindOfLink) && (row.Bool(kOwnManualItem) || row.Bool(kKindManualItem)))
    element.link = Format("{0}i{1}{0}", g_LinkMarker, row.Int(kLinkId));
  return element;
}

// A line counts only once it has been ended.
void AddPlanRows(RowWriter& rows, const ServiceVehicle& vehicle, int manual_id, int work_id) {
  std::string line, link;
  for (const PlanElement& element : LoadServicePlan(vehicle, manual_id, {})) {
    // A row has room for one link, so the last one in the line wins, including one on the element
    // that ends the line.
    if (!element.link.empty()) link = element.link;
    if (element.kind == kLineEndContent || element.kind == kNewLineContent) {
      rows.Add(work_id, line, link);
      line.clear();
      link.clear();
    } else if (element.citation) {
      // Elements follow each other without a separator: the text "Oil" and the citation "4.5" give
      // "Oil(4.5)".
      Append(line, "({})", element.citation->text);
    } else {
      line += element.WholeText();
    }
  }
}

}  // namespace

const ServiceWork* Service::Find(int work_id) const {
  const auto found = works.find(AbsoluteId(work_id));
  // An id of 0 gives null whatever the map holds.
  return work_id != 0 && found != works.end() ? &found->second : nullptr;
}

std::optional<Service> LoadServiceManualMainData(const ServiceRequest& request) {
  enum Column { kWorkId = 0, kQualifierText = 10 };
  const std::optional<ServiceVehicle> vehicle = FindVehicle(request);
  if (!vehicle) return std::nullopt;

  const int service_id = AbsoluteId(request.work_id);
  // The service's own id comes first, so the list is never empty, as the statement requires.
  std::vector<int> work_ids = {service_id};
  for (const int id : request.add_on_ids) work_ids.push_back(AbsoluteId(id));

  Service service{*vehicle, {}, {}};
  for (const Row& row : g_VexaData.OpenSet(GetServiceManualMainData(*vehicle, work_ids))) {
    // A work can have several rows. try_emplace keeps the first, which the statement's sort order
    // makes the one with an amount, a grade and a manual where they exist.
    service.works.try_emplace(row.Int(kWorkId), ReadWork(row));
    if (row.Int(kWorkId) == service_id)
      service.qualifier_text = DecryptText(row.View(kQualifierText));
  }
  return service;
}

std::string PlanElement::WholeText() const {
  // Trimming the left side removes the blank that is left when there is no pre-text.
  return std::string(TrimLeft(Format("{} {}", pre_text, text)));
}

std::vector<PlanElement> LoadServicePlan(const ServiceVehicle& vehicle, int manual_id,
                                         PlanOptions options) {
  const Sql query = options.without_field_action
                        ? GetServiceManualQuery5(vehicle, manual_id, kFieldActionTextId)
                        : GetServiceManualQuery4(vehicle, manual_id);
  std::vector<PlanElement> plan;
  QualifierTextMap citations;
  for (const Row& row : g_VexaData.OpenSet(query)) {
    PlanElement& element = plan.emplace_back(ReadElement(row));
    if (element.kind != kAdjustmentContent) continue;
    // The citations are read at the first adjustment element, so a plan without any does not ask
    // for them.
    if (citations.empty()) {
      citations = LoadContentQualifierMap(vehicle, ContentContainer::kManual, manual_id,
                                          options.with_grade_links);
    }
    if (const auto found = citations.find(row.Int(kContentId)); found != citations.end())
      element.citation = found->second;
  }
  return plan;
}

std::string ListServicePlans(const ServiceRequest& request) {
  const std::optional<Service> service = LoadServiceManualMainData(request);
  if (!service) return "";

  RowWriter rows;
  if (const ServiceWork* work = service->Find(request.work_id))
    AddPlanRows(rows, service->vehicle, work->manual_id, AbsoluteId(request.work_id));
  for (const int id : request.add_on_ids) {
    // An add-on work without a plan adds no rows.
    if (const ServiceWork* work = service->Find(id); work && work->manual_id != 0)
      AddPlanRows(rows, service->vehicle, GetWorkAddOnManualIds(id), id);
  }
  return rows.Take();
}

}  // namespace vexa
