// Statements for the small questions about labour times.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// BodyQualColID, text: the bodies that the type's repairs name in any country, lowest first.
Sql GetLtBodiesQuery(int type_id, std::string_view language);

// WorkID, TypeID, ItemMpID, KorID, BodyQualColID, item text, kind-of-repair text, qualifier text,
// time, position, the make's factor in the country.
Sql GetLtItemQuery(int work_id, int country_id, std::string_view language);

// ItemMpID, KorID, QualColID, the texts of those three, the QualColID of a part and its text.
Sql GetLtServicePositionsQuery(std::string_view language);

// QualColID: the given one when it names a schedule of the type, else those that name this
// schedule.
Sql Get_Ctrl_CheckedCOOGroupQualColIDQuery(int type_id, int qualifier_id, int schedule_id);

}  // namespace vexa
