/*
 * Stores and reads the state and the result text of a calculation, both found by the caller's
 * result id. The writing functions each run one store query inside the frame that Call sets up.
 * Reading goes three ways: the state as a list, the same state as separate numbers, and the result
 * text with a status of its own.
 */
#include "VexaLibs/coo_store.h"
#include "coo/store/calc_state_queries.h"
#include "coo/store/store.h"
#include "core/frame.h"

using namespace vexa;

int Set_COO_CalcState(const char* result_id) {
  return Call("Set_COO_CalcState", result_id).Write([&] {
    WriteStore(Set_COO_CalcState_Query(result_id));
  });
}

int Upd_COO_CalcState(const char* result_id, int type) {
  return Call("Upd_COO_CalcState", result_id).Write([&] {
    WriteStore(Upd_COO_CalcState_Query(result_id, type));
  });
}

int Upd_COO_ErrorCalcState(const char* result_id, const char* parameters) {
  return Call("Upd_COO_ErrorCalcState", result_id, parameters).Write([&] {
    WriteStore(Upd_COO_ErrorCalcState_Query(result_id, parameters));
  });
}

int Res_COO_CalcState(const char* result_id) {
  return Call("Res_COO_CalcState", result_id).Write([&] {
    WriteStore(Res_COO_CalcState_Query(result_id));
  });
}

int Set_COO_CalcState_Result(const char* result_id, const char* result) {
  return Call("Set_COO_CalcState_Result", result_id, result).Write([&] {
    WriteStore(Set_COO_CalcState_Result_Query(result_id, result));
  });
}

int DeL_COO_CalcState(const char* result_id) {
  return Call("DeL_COO_CalcState", result_id).Write([&] {
    WriteStore(Del_COO_CalcState_Query(result_id));
  });
}

int Get_COO_CalcState(const char* result_id, char* buffer, int* length) {
  return Call("Get_COO_Calc_State(%s)", result_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_CalcState_Query(result_id), {5 * kIntField, kTextField});
  });
}

// Reads the same query as Get_COO_CalcState, so a change to that query's column order has to be
// followed here too.
int Get_COO_CalcState1(const char* result_id, int* max_position, int* position, int* type,
                       int* has_result, int* failed) {
  return Call("Get_COO_CalcState1", result_id, max_position, position, type, has_result, failed)
      .Run([&] {
        const RecordSet states = ReadStore(Get_COO_CalcState_Query(result_id));
        // An id without a state leaves the five outputs as the caller set them and is not reported
        // as an error, so a caller can tell only by values set beforehand.
        if (states.empty()) return;
        // The query gives the position before the maximum, while the parameters take the maximum
        // first.
        const Row state = states[0];
        *position = state.Int(0);
        *max_position = state.Int(1);
        *type = state.Int(2);
        *has_result = state.Int(3);
        *failed = state.Int(4);
      });
}

int Get_COO_CalcState_Result(const char* result_id, char* buffer, int* length) {
  return Call("Get_COO_CalcState_Result", result_id, length).DropsHeldResult().Status([&]() -> int {
    const RecordSet states = ReadStore(Get_COO_CalcState_Result_Query(result_id));
    // A state whose result is still empty gets the same status as an id with no row.
    if (states.empty() || states[0].View(0).empty()) return VEXA_NO_STORED_RESULT;
    // The text is a view into `states`, which therefore has to live until the copy is done.
    return CopyStoredText(states[0].View(0), {buffer, length});
  });
}
