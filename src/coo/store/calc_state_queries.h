// Statements on the row through which a calculation shows its progress.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// Columns: CurrentPos, MaxPos, CurrentType, whether a result is stored, ExOccured, ExParams.
Sql Get_COO_CalcState_Query(std::string_view result_id);
Sql Set_COO_CalcState_Query(std::string_view result_id);
Sql Upd_COO_CalcState_Query(std::string_view result_id, int type);
Sql Del_COO_CalcState_Query(std::string_view result_id);

Sql setCalcState(int position, int max_position, std::string_view result_id);
Sql updCalcState(std::string_view result_id, int position);

Sql Upd_COO_ErrorCalcState_Query(std::string_view result_id, std::string_view parameters);
Sql Res_COO_CalcState_Query(std::string_view result_id);

Sql Get_COO_CalcState_Result_Query(std::string_view result_id);
Sql Set_COO_CalcState_Result_Query(std::string_view result_id, std::string_view result);

}  // namespace vexa
