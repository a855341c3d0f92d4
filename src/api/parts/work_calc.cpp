/*
 * Calculates jobs for a vehicle type and finds missing work positions, from either an array of
 * work ids or a dataset string. Each export packs its arguments into a Job and calls Text with the
 * works and a callback. Text makes the Call, builds the JobRequest and runs the callback for the
 * caller's buffer.
 */
#include "VexaLibs/work_calc.h"

#include "core/frame.h"
#include "core/state.h"
#include "parts/job.h"

using namespace vexa;

namespace {

// The arguments that the four exports share, as the host passed them.
struct Job {
  // Five ints in a row, filled by position, so this order must match the braces in each export.
  int type_id, body_lt, body_md, count, full_calc;
  const char* language;
  const char* country;

  // A template, so that works can be an Array of ids or a dataset string. It is used only for
  // Call; the callback brings along the works it calculates with.
  template <typename Works>
  int Text(const char* signature, const Works& works, Buffer buffer,
           FunctionRef<std::string(const JobRequest&)> compute) const {
    return Call(signature, type_id, body_lt, body_md, works, count, full_calc, language, country)
        .Ids(type_id, body_lt, body_md)
        .Text(buffer.data, buffer.length, [&] {
          // The integer flag becomes a bool, so 2 means a full calculation just like 1. The count
          // is not part of the request.
          return compute({type_id, body_lt, body_md, full_calc != 0, language, country});
        });
  }
};

}  // namespace

int GetInWorkCalc(int type_id, int body_lt, int body_md, const int* work_ids, int count,
                  int full_calc, const char* language, const char* country, char* buffer,
                  int* length) {
  const Array ids{work_ids, count};
  // g_AdvancedLtOutput is read when the callback runs; GetInWorkCalcExt passes true instead and
  // ignores the setting.
  return Job{type_id, body_lt, body_md, count, full_calc, language, country}.Text(
      "GetInWorkCalc(%d,%d,%d,{%s},%d,%d,%s,%s)", ids, {buffer, length},
      [&](const JobRequest& job) { return CalculateJob(job, ids, g_AdvancedLtOutput != 0); });
}

int GetInWorkCalcExt(int type_id, int body_lt, int body_md, const int* work_ids, int count,
                     int full_calc, const char* language, const char* country, char* buffer,
                     int* length) {
  const Array ids{work_ids, count};
  return Job{type_id, body_lt, body_md, count, full_calc, language, country}.Text(
      "GetInWorkCalcExt(%d,%d,%d,{%s},%d,%d,%s,%s)", ids, {buffer, length},
      [&](const JobRequest& job) { return CalculateJob(job, ids, /*long_form=*/true); });
}

int GetInWorkCalcByDataset(int type_id, int body_lt, int body_md, const char* dataset, int count,
                           int full_calc, const char* language, const char* country, char* buffer,
                           int* length) {
  // With a dataset, count goes no further than Call; CalculateDataset does not receive it.
  return Job{type_id, body_lt, body_md, count, full_calc, language, country}.Text(
      "GetInWorkCalcByDataset(%d,%d,%d,{%s},%d,%d,%s,%s)", dataset, {buffer, length},
      [&](const JobRequest& job) {
        return CalculateDataset(job, dataset, g_AdvancedLtOutput != 0);
      });
}

int GetInMissinWorkPosByDataset(int type_id, int body_lt, int body_md, const char* dataset,
                                int count, int full_calc, const char* language, const char* country,
                                char* buffer, int* length) {
  return Job{type_id, body_lt, body_md, count, full_calc, language, country}.Text(
      "GetInMissinWorkPosByDataset(%d,%d,%d,{%s},%d,%d,%s,%s)", dataset, {buffer, length},
      [&](const JobRequest& job) { return FindMissingPositions(job, dataset); });
}
