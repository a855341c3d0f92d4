/*
 * Builds the statements for the one row that tracks a calculation, from its creation through
 * progress, error and result to its removal. Set_COO_CalcState_Query inserts the row and the later
 * changes are updates by its id, which affect nothing if the row is absent. So the insert has to
 * come first.
 */
#include "coo/store/calc_state_queries.h"

namespace vexa {
namespace {

// Callers supply only the assignments; the condition on the id is added here, which confines each
// update to one calculation.
Sql UpdateState(std::string_view result_id, const Sql& assignments) {
  return Fragment("UPDATE TB_COO_Calc_Result SET {} WHERE CalcResultID = {}", assignments,
                  result_id);
}

}  // namespace

// The length of the first character says whether there is a result, without sending it.
Sql Get_COO_CalcState_Query(std::string_view result_id) {
  // In T-SQL a substring from position 0 with length 2 covers positions 0 and 1, and text starts
  // at 1, so at most one character is measured. A null result gives a null length.
  return MakeQuery("Get_COO_CalcState_Query", R"(
      SELECT CurrentPos, MaxPos, CurrentType, LEN(SUBSTRING(CalcData, 0, 2)) AS CalcData,
        ExOccured, ExParams
      FROM TB_COO_Calc_Result
      WHERE CalcResultID = {})",
                   result_id);
}

Sql Set_COO_CalcState_Query(std::string_view result_id) {
  // The result column is not named in the insert, so a new row starts without a result of its own.
  return MakeQuery("Set_COO_CalcState_Query", R"(
      INSERT INTO TB_COO_Calc_Result
        (CalcResultID, CurrentPos, MaxPos, CurrentType, ExOccured, ExParams)
      VALUES ({}, 0, 0, 0, 0, ''))",
                   result_id);
}

Sql Upd_COO_CalcState_Query(std::string_view result_id, int type) {
  return UpdateState(result_id, Fragment("CurrentType = {}", type));
}

Sql Del_COO_CalcState_Query(std::string_view result_id) {
  return MakeQuery("Del_COO_CalcState_Query",
                   "DELETE FROM TB_COO_Calc_Result WHERE CalcResultID = {}", result_id);
}

Sql setCalcState(int position, int max_position, std::string_view result_id) {
  // Sets the end of the scale together with the position, while updCalcState moves only the
  // position and relies on the end set here.
  return UpdateState(result_id, Fragment("CurrentPos = {}, MaxPos = {}", position, max_position));
}

Sql updCalcState(std::string_view result_id, int position) {
  return UpdateState(result_id, Fragment("CurrentPos = {}", position));
}

Sql Upd_COO_ErrorCalcState_Query(std::string_view result_id, std::string_view parameters) {
  return UpdateState(result_id, Fragment("ExOccured = 1, ExParams = {}", parameters));
}

Sql Res_COO_CalcState_Query(std::string_view result_id) {
  // Only the flag is cleared. The parameters of the last error stay in the row, so they mean
  // something only while the flag is 1.
  return UpdateState(result_id, "ExOccured = 0"_sql);
}

Sql Get_COO_CalcState_Result_Query(std::string_view result_id) {
  return MakeQuery("Get_COO_CalcState_Result_Query",
                   "SELECT CalcData FROM TB_COO_Calc_Result WHERE CalcResultID = {}", result_id);
}

Sql Set_COO_CalcState_Result_Query(std::string_view result_id, std::string_view result) {
  // Storing the result leaves position and error flag as they are.
  return UpdateState(result_id, Fragment("CalcData = {}", result));
}

}  // namespace vexa
