// Statements over services and their plans. A plan is field 1 of panel 1 of a work's manual.
#pragma once

#include <span>
#include <string_view>

#include "dataaccess/sql.h"
#include "maintenance/adjustment_queries.h"
#include "vehicle/auto_type.h"

namespace vexa {

// The vehicle of a service, with what selects the manuals written for its kind.
struct ServiceVehicle : AdScope {
  AutoTypeKey key;
};

// ManualID.
Sql GetWorkAddOnManualQuery(int work_id);

// WorkID, ManualID, FillItemMpId, SpecItemMpId, item text, text of the kind of repair, AdFillExist,
// AdSpecExist, LinkExist, TmItemMpID, qualifier text. There must be at least one id. A work whose
// item is tied to several amounts, grades or manuals has several rows, and the first of them names
// those that the vehicle has.
Sql GetServiceManualMainData(const ServiceVehicle& vehicle, std::span<const int> work_ids);

// ContentID, KindOfContentID, KindOfLinkID, LinkID, pre-text, FormatID, text, and LinkID twice more
// as far as the vehicle has a manual on that item: one of its own, one for its kind.
Sql GetServiceManualQuery4(const ServiceVehicle& vehicle, int manual_id);

// The same without that text and a new line that follows it.
Sql GetServiceManualQuery5(const ServiceVehicle& vehicle, int manual_id, int text_id);

}  // namespace vexa
