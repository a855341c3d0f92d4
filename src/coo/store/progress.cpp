#include "coo/store/progress.h"

#include "coo/store/calc_state_queries.h"
#include "coo/store/store.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr size_t kRecordedSignatureLength = 254;

}  // namespace

void Progress::Start(int max_position) const {
  WriteStore(setCalcState(0, max_position, result_id_));
}

void Progress::MoveTo(int position) const { WriteStore(updCalcState(result_id_, position)); }

void Progress::RecordFailure(std::string_view signature) const noexcept {
  try {
    WriteStore(Upd_COO_ErrorCalcState_Query(result_id_,
                                            FirstCharacters(signature, kRecordedSignatureLength)));
  } catch (...) {
    return;
  }
}

}  // namespace vexa
