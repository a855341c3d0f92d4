#pragma once

#include <string_view>

#include "dataaccess/sql.h"
#include "vehicle/auto_type.h"

namespace vexa {

// The rows of the error-code tables that stand directly on the panels of a type's manuals, its own
// manuals first: ManualID, MID, PID, FMI (the three enciphered), EcTableID, ItemMpID, Row.
Sql GetTmErrorCodesQuery(int type_id, const AutoTypeKey& auto_type);

// The enciphered texts of the item and the qualifier under which a type has the manual.
Sql GetTmErrorCodesLinkTextQuery(int manual_id, std::string_view language);

}  // namespace vexa
