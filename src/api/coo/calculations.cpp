/*
 * Turns the flat argument lists of the exported calculation functions into the nested structures
 * that the calculation code takes, and runs that code inside a Call. The single and scenario
 * calculations look up countries by their text, report through a Progress made from `result_id`,
 * and write text to the caller's buffer. The compact one takes a country id and hands back a
 * status instead.
 */
#include "coo/calculation/calculations.h"

#include "VexaLibs/coo_calculation.h"
#include "core/frame.h"
#include "core/state.h"
#include "platform/format.h"

using namespace vexa;

int Get_COO_SingleCalculation(int type_id, int schedule_id, int body_id, const char* country,
                              const char* language, int end_km, int start_km, int end_month,
                              int start_month, int skip_company, int interpolate, int calc_id,
                              int package_id, int company_id, int without_tyres,
                              int without_wear_parts, const char* target_country,
                              const char* result_id, int core, const char* prices, int price_count,
                              float hourly_wage, char* buffer, int* length, int parts_option) {
  // With no prices to read, the pointer is replaced, so a caller may pass null together with a
  // count of 0. This has to come before Call and the parsing, which both use `prices`.
  if (price_count < 1) prices = "";
  // Defined here but run inside the Text callback, so that errors from the country lookups and the
  // price parsing take the same path as those of the calculation. Any flag other than 0 counts as
  // set. A wage equal to VEXA_WAGE_OF_PACKAGE is passed on as no wage, while any other number, 0
  // included, is passed as given.
  const auto calculate = [&](const Progress& progress) {
    // The second argument is filled by position and groups both ends before both starts, unlike
    // the parameters: end 60000 km and 48 months, start 0 and 0 becomes {60000, 48, 0, 0}. Swapped
    // integers would still compile.
    return CalculateSingle(
        {.vehicle = {type_id, schedule_id, body_id, GetCountryId(country), language},
         .customer = {skip_company != 0, calc_id, package_id, company_id},
         .filter = {without_tyres != 0, without_wear_parts != 0},
         .core = core != 0,
         .prices = {ParseKeyValueList(prices, price_count), parts_option != 0}},
        {end_km, end_month, start_km, start_month, interpolate != 0},
        hourly_wage == VEXA_WAGE_OF_PACKAGE ? std::nullopt : std::optional(hourly_wage),
        GetCountryId(target_country), progress);
  };
  return Call("GetCOOCalcPoint", type_id, schedule_id, body_id, country, language, end_km, start_km,
              end_month, start_month, skip_company, interpolate, calc_id, package_id, company_id,
              without_tyres, without_wear_parts, target_country, result_id, core, prices,
              price_count, hourly_wage, parts_option)
      .Text(buffer, length, [&] {
        // Made outside the try block, because the handler needs it to record the failure.
        const Progress progress(result_id);
        try {
          return calculate(progress);
        } catch (...) {
          // Records the call with its arguments up to `result_id`, in parameter order; the values
          // and the placeholders have to be changed together.
          progress.RecordFailure(
              Format("GetCOOCalcPoint({};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{})",
                     type_id, schedule_id, body_id, country, language, end_km, start_km, end_month,
                     start_month, skip_company, interpolate, calc_id, package_id, company_id,
                     without_tyres, without_wear_parts, target_country, result_id));
          // Passes the error on after recording it, so that the caller of the function still
          // learns of the failure.
          throw;
        }
      });
}

// Takes a step and a maximum for kilometres and for months in place of one end point, for example
// {{15000, 60000}, {12, 48}}. Prices are not set here and keep their defaults. The temporary
// Progress lives until CalculateScenario has returned.
int Get_COO_ScenarioCalculation(int type_id, int schedule_id, int body_id, const char* country,
                                const char* language, int km_step, int max_km, int month_step,
                                int max_months, int skip_company, int interpolate, int calc_id,
                                int package_id, int company_id, int without_tyres,
                                int without_wear_parts, const char* target_country,
                                const char* result_id, int core, char* buffer, int* length) {
  return Call("GetCOOCalcSteps", type_id, schedule_id, body_id, country, language, km_step, max_km,
              month_step, max_months, skip_company, interpolate, calc_id, package_id, company_id,
              without_tyres, without_wear_parts, target_country, result_id, core)
      .FailsWith(VEXA_COO_FAILED)
      .Text(buffer, length, [&] {
        return CalculateScenario(
            {.vehicle = {type_id, schedule_id, body_id, GetCountryId(country), language},
             .customer = {skip_company != 0, calc_id, package_id, company_id},
             .filter = {without_tyres != 0, without_wear_parts != 0},
             .core = core != 0},
            {{km_step, max_km}, {month_step, max_months}}, interpolate != 0,
            GetCountryId(target_country), Progress(result_id));
      });
}

// Body 0 and the default language go into the vehicle, while `languages` is handed over
// separately. Fields not named here, such as the calculation and package ids, keep their defaults.
int Get_COO_Compact_Calc(int type_id, int schedule_id, const char* step_text, char gearbox_code,
                         int country_id, const char* languages, int max_km, int km_step,
                         int max_months, int month_step, int skip_company, int company_id) {
  return Call("Get_COO_Compact_Calc", step_text, languages).Status([&] {
    return CalculateCompact(
        {.vehicle = {type_id, schedule_id, 0, country_id, g_DefaultLanguage.Get()},
         .customer = {.skip_company = skip_company != 0, .company_id = company_id},
         .sort_works = false,
         .gearbox_code = gearbox_code},
        {{km_step, max_km}, {month_step, max_months}}, languages, step_text);
  });
}

int Del_COO_Calculation(int /*user_id*/, int /*calc_id*/) { return VEXA_OK; }
