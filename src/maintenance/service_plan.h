// A service, its add-on works and the plans of what is to be done in them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/adjustment_texts.h"
#include "maintenance/service_plan_queries.h"

namespace vexa {

// Work ids count with either sign.
struct ServiceRequest {
  int work_id;
  std::span<const int> add_on_ids;
  std::string_view language;
  int country_id;
};

struct ServiceWork {
  int manual_id;         // Of the work's plan; 0 when it has none.
  int fill_item_id;      // The adjustment item of the amount to fill in.
  int grade_item_id;     // The adjustment item of the fluid's grade.
  int manual_item_id;    // The item of the technical manual on the work.
  bool has_fill_amount;  // These say which of those three the vehicle has.
  bool has_grade;
  bool has_manual;
  std::string item_text;
  std::string kor_text;
};

struct Service {
  const ServiceWork* Find(int work_id) const;

  ServiceVehicle vehicle;
  std::string qualifier_text;
  std::map<int, ServiceWork> works;
};

// Nothing when no vehicle has the work.
std::optional<Service> LoadServiceManualMainData(const ServiceRequest& request);

struct PlanOptions {
  bool without_field_action = false;
  // A fill amount links to the fluid's grade.
  bool with_grade_links = false;
};

struct PlanElement {
  int kind;
  int format_id = 0;
  std::string pre_text;
  std::string text;
  // The target of the element's link, if the vehicle has the manual that it leads to.
  std::string link;
  // The values that an adjustment element cites, if the vehicle has any.
  std::optional<QualifierText> citation;

  std::string WholeText() const;
};

std::vector<PlanElement> LoadServicePlan(const ServiceVehicle& vehicle, int manual_id,
                                         PlanOptions options);

// The plans of the service and its add-on works. A row for each line: WorkID, text, link.
std::string ListServicePlans(const ServiceRequest& request);

}  // namespace vexa
