/*
 * The cost-of-ownership calculations: what services, wear parts, fluids and tyres cost over a
 * period of use. They need the parts-price and the cost-of-ownership database, and check no id.
 * Without a parts-price database, and after SetupPPDBConnection(""), they give 7002.
 *
 * `schedule_id` is the qualifier of one of the type's service schedules. Times, wages and prices
 * are those of `country`, and the amounts are in the currency of `target_country`. The company's
 * intervals and exchange rates, the package and the saved calculation apply unless `skip_company`
 * is set. With `interpolate`, an interval that is still running at the end counts with the part of
 * it that has passed. With `core`, what the works of one visit share is charged once.
 *
 * Progress goes into the state row `result_id`, if the host created one with Set_COO_CalcState.
 * Another thread can poll it with Get_COO_CalcState1: the run is finished when the position has
 * reached its maximum. An amount beyond the range of a float gives 87.
 */
#ifndef VEXALIBS_COO_CALCULATION_H
#define VEXALIBS_COO_CALCULATION_H

#include "api.h"

/** As `hourly_wage`: the package's wage, else that of the make's workshops. */
#define VEXA_WAGE_OF_PACKAGE (-1.0f)

/**
 * Calculates the bill of one period, given by the vehicle's mileage and age in months. An end of 0
 * gives 1013, and every failure is recorded in the state row.
 *
 * `prices` holds `price_count` rows of an ItemMpID and the price that replaces its own; it may be
 * null when there are none. Like `hourly_wage`, it is ignored with `skip_company`. With
 * `parts_option`, part variants that have a Kelmaro rule are left out and the economy line is not
 * preferred.
 *
 * Row: label, quantity, factor or qualifier, total, times due, unit price, group, kind, 1 when it
 * is part of a subtotal, quantity each time, position, remark, ItemMpID, KorID, style, then 1 for
 * each of: the company's interval, a saved or package interval, a saved time, the package's fluid
 * price, any other changed price; then part number, an empty field, supplier, sort code.
 *
 * Groups: 1 service, 2 wear, 3 tyres, 5 additions, 6 totals, 7 work conditions. Kinds: 0 labour,
 * 1 part, 2 fluid, 3 addition, 4 total. Styles: 0 plain, 1 header, 2 subtotal, 3 addition, 4 group
 * total, 5 gross total, 6 cost per kilometre or month, 7 work condition. Show the rows by position
 * and sort code: position 9998 is the total, 9999 the cost per kilometre and 10000 that per month.
 *
 * The last row is a summary: its label is the period, its third field "type;schedule;body;country;
 * currency", and its remark the number of mileages at which something falls due, "|" and a token.
 */
VEXA_API int VEXA_CALL Get_COO_SingleCalculation(
    int type_id, int schedule_id, int body_id, const char* country, const char* language,
    int end_km, int start_km, int end_month, int start_month, int skip_company, int interpolate,
    int calc_id, int package_id, int company_id, int without_tyres, int without_wear_parts,
    const char* target_country, const char* result_id, int core, const char* prices,
    int price_count, float hourly_wage, char* buffer, int* length, int parts_option);

/**
 * Calculates a table of yearly mileages by ages, both in multiples of their steps. A step or
 * maximum that is not above 0 gives 1013, and an unexpected failure 6; none is recorded in the
 * state row.
 *
 * The first row is a caption and the ages, and the second a legend, "type|country|currency / unit".
 * Each further row is a yearly mileage and a cell for every age whose total mileage stays within
 * `max_km`. A cell is the cost per kilometre, "|" and the rows of its bill, each with the first 14
 * fields of the single calculation.
 */
VEXA_API int VEXA_CALL Get_COO_ScenarioCalculation(
    int type_id, int schedule_id, int body_id, const char* country, const char* language,
    int km_step, int max_km, int month_step, int max_months, int skip_company, int interpolate,
    int calc_id, int package_id, int company_id, int without_tyres, int without_wear_parts,
    const char* target_country, const char* result_id, int core, char* buffer, int* length);

/**
 * Calculates every total mileage at every age, for the type's first body and without a package,
 * into the cost-of-ownership database: the sums of each point that has service labour through
 * dbo.WriteCalcStep, the last point's parts into TB_Tmp_Parts, and `languages` ("de;en") into
 * TB_Tmp_Languages. `gearbox_code` is 'M' for manual, a blank for the schedule's own, and anything
 * else for automatic.
 *
 * A step that is not above 0 gives 1013. After a part without a price or number all points still
 * run, and the status is 6002, or 6003 when such a point could not be stored.
 */
VEXA_API int VEXA_CALL Get_COO_Compact_Calc(int type_id, int schedule_id, const char* step_text,
                                            char gearbox_code, int country_id,
                                            const char* languages, int max_km, int km_step,
                                            int max_months, int month_step, int skip_company,
                                            int company_id);

/** Does nothing and gives 0. Saved calculations are deleted with their user. */
VEXA_API int VEXA_CALL Del_COO_Calculation(int user_id, int calc_id);

#endif
