#include "VexaLibs/coo_lists.h"
#include "coo/calculation/job_compare.h"
#include "coo/calculation/work_parts.h"
#include "coo/calculation/work_steps.h"
#include "core/frame.h"
#include "core/lookups.h"

using namespace vexa;

int Get_COO_Parts(int type_id, int schedule_id, int body_id, const char* country,
                  const char* language, int work_id, float factor, int ignore_stored, int calc_id,
                  int package_id, char* buffer, int* length) {
  return Call("GetCOOServices(%d;%d;%d;%s;%s;%d;%f;%d;%d;%d)", type_id, schedule_id, body_id,
              country, language, work_id, factor, ignore_stored, calc_id, package_id)
      .Text(buffer, length, [&] {
        return FormatCooWorkParts({type_id, schedule_id, body_id, GetCountryId(country), language},
                                  {ignore_stored != 0, calc_id, package_id}, work_id, factor);
      });
}

int Get_COO_JobCompareWorks(int type_id, int schedule_id, int body_id, const char* country,
                            const char* language, char* buffer, int* length) {
  return Call("Get_COO_JobCompareWorks(%d;%d;%d;%s;%s)", type_id, schedule_id, body_id, country,
              language)
      .Text(buffer, length, [&] {
        return FormatJobCompareWorks(
            {type_id, schedule_id, body_id, GetCountryId(country), language});
      });
}

int Get_COO_JobCompareParts(int type_id, int schedule_id, int body_id, const char* country,
                            const char* language, char* buffer, int* length) {
  return Call("Get_COO_JobCompareParts(%d;%d;%d;%s;%s)", type_id, schedule_id, body_id, country,
              language)
      .Text(buffer, length, [&] {
        return FormatJobCompareParts(
            {type_id, schedule_id, body_id, GetCountryId(country), language});
      });
}

int Get_COO_WorkStepsList(int type_id, int schedule_id, int body_id, const char* country,
                          const char* language, int end_km, int start_km, int end_month,
                          int start_month, int skip_company, int interpolate, int calc_id,
                          int package_id, int company_id, char* buffer, int* length) {
  return Call("Get_COO_WorkStepsList(%d;%d;%d;%s;%s;%d;%d;%d;%d;%d;%d;%d;%d;%d)", type_id,
              schedule_id, body_id, country, language, end_km, start_km, end_month, start_month,
              skip_company, interpolate, calc_id, package_id, company_id)
      .Text(buffer, length, [&] {
        return FormatWorkSteps({type_id, schedule_id, body_id, GetCountryId(country), language},
                               {skip_company != 0, calc_id, package_id, company_id},
                               {end_km, end_month, start_km, start_month, interpolate != 0});
      });
}

int Get_COO_IntervallHistory(int type_id, int schedule_id, int body_id, int reserved,
                             const char* country, const char* language, int end_km, int end_month,
                             int without_wear_parts, int without_tyres, char* buffer, int* length) {
  return Call("Get_COO_IntervallHistory(%d;%d;%d;%d;%s;%s;%d;%d;%d;%d)", type_id, schedule_id,
              body_id, reserved, country, language, end_km, end_month, without_wear_parts,
              without_tyres)
      .Text(buffer, length, [&] {
        return FormatDueWorks({type_id, schedule_id, body_id, GetCountryId(country), language},
                              {without_tyres != 0, without_wear_parts != 0}, {end_km, end_month},
                              DueWorks::kAll);
      });
}

int Get_COO_IntervallWorkList(int type_id, int schedule_id, int body_id, int reserved,
                              const char* country, const char* language, int end_km, int end_month,
                              int without_wear_parts, int without_tyres, char* buffer,
                              int* length) {
  return Call("Get_COO_IntervallWorkList(%d;%d;%d;%d;%s;%s;%d;%d;%d;%d)", type_id, schedule_id,
              body_id, reserved, country, language, end_km, end_month, without_wear_parts,
              without_tyres)
      .Text(buffer, length, [&] {
        return FormatDueWorks({type_id, schedule_id, body_id, GetCountryId(country), language},
                              {without_tyres != 0, without_wear_parts != 0}, {end_km, end_month},
                              DueWorks::kCalculated);
      });
}
