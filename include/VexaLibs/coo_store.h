/*
 * The cost-of-ownership store: companies, users, packages, saved calculations, history and the
 * state of running calculations, in the database that SetupCOODBConnection names.
 *
 * No export here checks its ids, and changing or removing a row that does not exist succeeds. A
 * write takes effect wholly or not at all, and waits for other writers, also those of other
 * processes. Texts come back as they were given; a database file compares names without regard to
 * the case of A to Z. Amounts are stored with six decimals and listed with two. A country code that
 * the vehicle data does not know is stored as CountryID 0.
 */
#ifndef VEXALIBS_COO_STORE_H
#define VEXALIBS_COO_STORE_H

#include "api.h"

/* ---- Companies ---- */

/** Finds a company. Row: CompanyID, name, then the ten defaults of Set_COO_Company. */
VEXA_API int VEXA_CALL Get_COO_Company(const char* company, char* buffer, int* length);

/**
 * Adds a company with its default flags and grid. A name that exists gives that company's id and
 * changes nothing.
 */
VEXA_API int VEXA_CALL Set_COO_Company(const char* company, int automatic_calc,
                                       int interpolated_calc, int use_wear_parts, int use_tyres,
                                       int from_month, int to_month, int from_km, int to_km,
                                       int step_month, int step_km, int* company_id);

/** Changes a company's defaults. */
VEXA_API int VEXA_CALL Upd_COO_Company(const char* company, int automatic_calc,
                                       int interpolated_calc, int use_wear_parts, int use_tyres,
                                       int from_month, int to_month, int from_km, int to_km,
                                       int step_month, int step_km);

/** Removes a company. Its groups, users, packages, rates and labour-time items stay. */
VEXA_API int VEXA_CALL Del_COO_Company(const char* company);

/* ---- Groups ---- */

/** Lists a company's groups. Row: GroupID, name, then the six flags of Set_COO_Group. */
VEXA_API int VEXA_CALL Get_COO_Group(int company_id, char* buffer, int* length);

/** Finds one group. Row: as Get_COO_Group. */
VEXA_API int VEXA_CALL Get_COO_GroupByID(int group_id, char* buffer, int* length);

/** Adds a group. A name that the company has already gives that group's id and changes nothing. */
VEXA_API int VEXA_CALL Set_COO_Group(int company_id, const char* name, int use_tyres,
                                     int change_wear_parts, int show_details, int use_wear_parts,
                                     int enable_export, int enable_package, int* group_id);

/** Changes a group's flags. */
VEXA_API int VEXA_CALL Upd_COO_Group(int group_id, int use_tyres, int change_wear_parts,
                                     int show_details, int use_wear_parts, int enable_export,
                                     int enable_package);

/** Removes a group. Its users stay. */
VEXA_API int VEXA_CALL Del_COO_Group(int group_id);

/* ---- Users ---- */

/** Lists a group's users. Row: UserID, name, language, country, currency country. */
VEXA_API int VEXA_CALL Get_COO_Users(int group_id, char* buffer, int* length);

/**
 * Finds a user of a company. Row: UserID, language, country, currency country, the group's six
 * flags, CompanyID, GroupID, user name, company name.
 */
VEXA_API int VEXA_CALL Get_COO_User(const char* name, const char* company, char* buffer,
                                    int* length);

/**
 * Adds a user, who works in the currency of `currency_country`. A name that the company has already
 * changes nothing, and gives that user's id, or 0 when the user is in another group.
 */
VEXA_API int VEXA_CALL Set_COO_Users(int group_id, int company_id, const char* name,
                                     const char* language, const char* country,
                                     const char* currency_country, int* user_id);

/** Changes a user's language, country and currency. */
VEXA_API int VEXA_CALL Upd_COO_Users(int user_id, const char* language, const char* country,
                                     const char* currency_country);

/** Removes a user, with the user's saved calculations and history. */
VEXA_API int VEXA_CALL Del_COO_Users(int user_id);

/* ---- A company's exchange rates ---- */

/**
 * Lists the rates whose country has a name in the language. Row: country, its name, rate with five
 * decimals.
 */
VEXA_API int VEXA_CALL Get_COO_Currency(int company_id, const char* language, char* buffer,
                                        int* length);

/** Sets the amount of a country's currency for one euro. Calculations take 0 as no rate. */
VEXA_API int VEXA_CALL Set_COO_Currency(int company_id, const char* country, float rate);

/** Removes all rates of a company. */
VEXA_API int VEXA_CALL Del_COO_Currency(int company_id);

/** Removes the rate of one country. */
VEXA_API int VEXA_CALL Del_COO_Currency1(int company_id, const char* country);

/* ---- A company's intervals for labour-time items ---- */

/**
 * Lists the intervals. Row: item group, MakeID, RangeID, TypeID, km, months, deleted, weighting in
 * percent.
 */
VEXA_API int VEXA_CALL Get_COO_LT_Items(int company_id, char* buffer, int* length);

/**
 * Sets the interval of an item group for a make, range and type, where 0 and -1 stand for any. With
 * any for all three, `deleted` marks every row of the item group.
 */
VEXA_API int VEXA_CALL Set_COO_LT_Items(int company_id, int item_group_id, int make_id,
                                        int range_id, int type_id, int km, int months, int deleted,
                                        float weighting);

/** Removes all intervals of a company. */
VEXA_API int VEXA_CALL Del_COO_LT_Items(int company_id);

/**
 * Removes one interval. With any for make, range and type, the item group's other rows are no
 * longer marked as deleted.
 */
VEXA_API int VEXA_CALL Del_COO_LT_Items1(int company_id, int item_group_id, int make_id,
                                         int range_id, int type_id);

/* ---- Packages: named sets of calculation settings ---- */

/** Lists a company's packages. Row: PackageID, name, country. */
VEXA_API int VEXA_CALL Get_COO_Package(int company_id, char* buffer, int* length);

/** Adds a package without settings, also when the name is in use. */
VEXA_API int VEXA_CALL Set_COO_Package(int company_id, const char* name, const char* country,
                                       int* package_id);

/** Removes a package with all its settings. */
VEXA_API int VEXA_CALL Del_COO_Package(int package_id);

/** Copies a package with all its settings, within its company. Takes a CountryID, not a code. */
VEXA_API int VEXA_CALL Copy_COO_Package(int package_id, const char* name, int country_id);

/** Gives the general settings. Row: the seven values of Set_COO_Pa_Setting. */
VEXA_API int VEXA_CALL Get_COO_Pa_Setting(int package_id, char* buffer, int* length);

/** Sets the general settings: surcharges, tax and rises. */
VEXA_API int VEXA_CALL Set_COO_Pa_Setting(int package_id, float small_part_addition,
                                          float sales_tax, float wage_rise, float price_rise,
                                          float hard_work_condition, float soft_work_condition,
                                          float small_part_price);

/** Removes the general settings. */
VEXA_API int VEXA_CALL Del_COO_Pa_Setting(int package_id);

/** Lists the prices of fuels and fluids. Row: ItemMpID, item text, MakeID, RangeID, price. */
VEXA_API int VEXA_CALL Get_COO_Pa_FuelPrice(int package_id, const char* language, char* buffer,
                                            int* length);

/** Sets the price of a fuel or fluid for a make and range, where 0 stands for any. */
VEXA_API int VEXA_CALL Set_COO_Pa_FuelPrice(int package_id, int item_id, int make_id, int range_id,
                                            float price);

/** Removes an item's prices for all ranges of a make. */
VEXA_API int VEXA_CALL Del_COO_Pa_FuelPrice(int package_id, int item_id, int make_id);

/** Removes all prices of fuels and fluids. */
VEXA_API int VEXA_CALL Del_COO_Pa_FuelPrice1(int package_id);

/** Removes an item's price for one make and range. */
VEXA_API int VEXA_CALL Del_COO_Pa_FuelPrice2(int package_id, int item_id, int make_id,
                                             int range_id);

/** Lists the terms by make. Row: MakeID, RangeID, work cost, part discount, interval addition. */
VEXA_API int VEXA_CALL Get_COO_Pa_MakeSetting(int package_id, char* buffer, int* length);

/**
 * Sets the terms for a make and range, where 0 stands for any. A work cost or part discount of -1
 * leaves that value to a less specific row.
 */
VEXA_API int VEXA_CALL Set_COO_Pa_MakeSetting(int package_id, int make_id, int range_id,
                                              float work_cost, float part_discount,
                                              float interval_addition);

/** Removes the terms for all ranges of a make. */
VEXA_API int VEXA_CALL Del_COO_Pa_MakeSetting(int package_id, int make_id);

/** Removes the terms for all makes. */
VEXA_API int VEXA_CALL Del_COO_Pa_MakeSetting1(int package_id);

/** Removes the terms for one make and range. */
VEXA_API int VEXA_CALL Del_COO_Pa_MakeSetting2(int package_id, int make_id, int range_id);

/**
 * Lists the package's own services. Row: IntervallID, then the twelve values of
 * Set_COO_Pa_Intervall.
 */
VEXA_API int VEXA_CALL Get_COO_Pa_Intervall(int package_id, char* buffer, int* length);

/** Adds a service with a fixed price. Every call adds one. */
VEXA_API int VEXA_CALL Set_COO_Pa_Intervall(int package_id, int km, int months, int km_min,
                                            int months_min, int km_max, int months_max,
                                            const char* description, float price, float addition,
                                            const char* condition, int order_tag, int single_use);

/** Removes one of the package's services. */
VEXA_API int VEXA_CALL Del_COO_Pa_Intervall(int package_id, int interval_id);

/** Removes all of the package's services. */
VEXA_API int VEXA_CALL Del_COO_Pa_Intervall1(int package_id);

/** Gives the tyre settings. Row: the seven values of Set_COO_Pa_TyreSetting. */
VEXA_API int VEXA_CALL Get_COO_Pa_TyreSetting(int package_id, char* buffer, int* length);

/** Sets the tyre settings. The discount and the two shares are percentages. */
VEXA_API int VEXA_CALL Set_COO_Pa_TyreSetting(int package_id, float labour_cost, float small_parts,
                                              float storage_cost, float discount,
                                              float summer_share, float winter_share,
                                              int tyre_make_id);

/** Removes the tyre settings. */
VEXA_API int VEXA_CALL Del_COO_Pa_TyreSetting(int package_id);

/* ---- Saved calculations ---- */

/**
 * Finds a user's saved calculation. Row: CalcID, UserID, TypeID, COO group, body, country, vehicle
 * calculation id, session id.
 */
VEXA_API int VEXA_CALL Get_COO_Calculation(int user_id, int calc_id, char* buffer, int* length);

/** Saves the vehicle and choices of a calculation. Every call adds one, with an id of its own. */
VEXA_API int VEXA_CALL Set_COO_Calculation(int user_id, int type_id, int coo_group, int body_id,
                                           const char* country, const char* vehicle_calc_id,
                                           const char* session_id, int* calc_id);

/** Lists the saved parts. Row: PartPriceID, ItemMpID, selected, price. */
VEXA_API int VEXA_CALL Get_COO_Calc_PartPrices(int calc_id, char* buffer, int* length);

/** Saves a part for an item. The item's other parts lose their selection in any case. */
VEXA_API int VEXA_CALL Set_COO_Calc_PartPrices(int calc_id, int part_price_id, int item_id,
                                               int selected, float price);

/** Removes a saved part, for all items. */
VEXA_API int VEXA_CALL Del_COO_Calc_PartPrices(int calc_id, int part_price_id);

/** Lists the saved tyres. Row: TyreID, SeasonID, ItemMpID, price, selected. */
VEXA_API int VEXA_CALL Get_COO_Calc_TyrePrices(int calc_id, char* buffer, int* length);

/**
 * Saves a tyre in place of its rows of this season and of season 0. When `selected` is 1, the
 * item's other tyres of these two seasons lose their selection.
 */
VEXA_API int VEXA_CALL Set_COO_Calc_TyrePrices(int calc_id, int tyre_id, int season_id, int item_id,
                                               int selected, float price);

/** Removes a saved tyre, for this season only. */
VEXA_API int VEXA_CALL Del_COO_Calc_TyrePrices(int calc_id, int tyre_id, int season_id);

/** Lists the saved intervals. Row: the eleven values of Set_COO_Calc_Intervall. */
VEXA_API int VEXA_CALL Get_COO_Calc_Intervall(int calc_id, char* buffer, int* length);

/**
 * Saves the interval and time of a work, and marks the other saved works of its item and kind of
 * repair as deleted.
 */
VEXA_API int VEXA_CALL Set_COO_Calc_Intervall(int calc_id, int work_id, int item_id, int kor_id,
                                              int km, int months, int km_min, int months_min,
                                              int km_max, int months_max, float work_time,
                                              int deleted);

/** Removes the saved interval of a work. */
VEXA_API int VEXA_CALL Del_COO_Calc_Intervall(int calc_id, int work_id);

/**
 * Gives the flat rate. Row: km, months, minimum km and months, maximum km and months, price, single
 * use.
 */
VEXA_API int VEXA_CALL Get_COO_Calc_ServiceFlat(int calc_id, char* buffer, int* length);

/** Sets a flat rate, which takes the place of all services in the calculation. */
VEXA_API int VEXA_CALL Set_COO_Calc_ServiceFlat(int calc_id, float price, int single_use, int km,
                                                int months, int km_min, int months_min, int km_max,
                                                int months_max);

/** Removes the flat rate. */
VEXA_API int VEXA_CALL Del_COO_Calc_ServiceFlat(int calc_id);

/* ---- History ---- */

/** Lists a user's entries. Row: HistoryID, name, save date as "05.03.2012 14:30:07". */
VEXA_API int VEXA_CALL Get_COO_HistoryForUser(int user_id, char* buffer, int* length);

/**
 * Gives an entry's data as it was saved, without separators. `*length` changes only with status
 * 234. Without such an entry the status is 0 and the buffer is untouched.
 */
VEXA_API int VEXA_CALL Get_COO_History(int history_id, char* buffer, int* length);

/** `*has_history` becomes 1 when the user has an entry, else 0. */
VEXA_API int VEXA_CALL Has_COO_History(int user_id, int* has_history);

/**
 * Adds an entry under the first 199 characters of `name`. When the user has that name already,
 * nothing is stored, the status is 0 and the id -1, and `save_date` is not read. Else `save_date`
 * is read as "05.03.2012 14:30:07", "2012-03-05T14:30:07", "2012-03-05 14:30:07" or
 * "20120305 14:30:07", each also without its time or its seconds, and means the same under every
 * language of the server's login; an empty date is 01.01.1900 00:00:00. What is no date, or lies
 * before 1753, stores nothing and gives VEXA_BAD_ARGUMENT. The name is looked up first, so without
 * a usable store any date gives the store's failure instead: 7001 when none is set up, 7002 when
 * its file lacks the table.
 */
VEXA_API int VEXA_CALL Set_COO_History(int user_id, const char* name, const char* save_date,
                                       const char* data, int* history_id);

/** Removes an entry. */
VEXA_API int VEXA_CALL Del_COO_History(int history_id);

/** Finds the user of an entry. Row: 0, empty, 0, empty, UserID, empty. */
VEXA_API int VEXA_CALL Get_COO_UserDataByHistory(int history_id, char* buffer, int* length);

/* ---- The state of a running calculation ---- */

/**
 * Creates a state under a new id of the host's choice. A calculation that is given this id writes
 * its progress there, for any thread or process to poll.
 */
VEXA_API int VEXA_CALL Set_COO_CalcState(const char* result_id);

/** Sets the state's type, a number whose meaning is the host's. */
VEXA_API int VEXA_CALL Upd_COO_CalcState(const char* result_id, int type);

/** Marks the state as failed, with the parameters of the call that failed. */
VEXA_API int VEXA_CALL Upd_COO_ErrorCalcState(const char* result_id, const char* parameters);

/** Takes the mark of failure away. The parameters stay. */
VEXA_API int VEXA_CALL Res_COO_CalcState(const char* result_id);

/**
 * Stores a result text in the state. One that is empty or begins with a blank does not count for
 * "has result".
 */
VEXA_API int VEXA_CALL Set_COO_CalcState_Result(const char* result_id, const char* result);

/** Removes a state. */
VEXA_API int VEXA_CALL DeL_COO_CalcState(const char* result_id);

/**
 * Gives a state. Row: position, maximum position, type, has result, failed, parameters. A repeated
 * call is served the held result and sees no progress: poll with Get_COO_CalcState1.
 */
VEXA_API int VEXA_CALL Get_COO_CalcState(const char* result_id, char* buffer, int* length);

/** Reads a state from the database on every call. Without one, the five numbers are untouched. */
VEXA_API int VEXA_CALL Get_COO_CalcState1(const char* result_id, int* max_position, int* position,
                                          int* type, int* has_result, int* failed);

/**
 * Gives the stored result text, or status 6001 when there is none. `*length` changes only with
 * status 234.
 */
VEXA_API int VEXA_CALL Get_COO_CalcState_Result(const char* result_id, char* buffer, int* length);

#endif
