// The check list of a service as HTML.
#pragma once

#include <string>

#include "maintenance/service_plan.h"

namespace vexa {

// The page's body: the service and its plan and, with add-ons, those works, their plans, the
// closing checks and the tyre table. Empty when no vehicle has the work.
std::string WriteMdManualHtml(const ServiceRequest& request, bool with_add_ons,
                              PlanOptions options);

}  // namespace vexa
