// Statements on companies, groups and users. An insert does nothing when its name is taken.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

struct CompanyDefaults {
  int automatic_calc, interpolated_calc, use_wear_parts, use_tyres;
  int from_month, to_month, from_km, to_km, step_month, step_km;
};

struct GroupOptions {
  int use_tyres, change_wear_parts, show_details, use_wear_parts, enable_export, enable_package;
};

struct UserLocale {
  std::string_view language;
  int country_id, currency_country_id;
};

Sql Get_COO_Company_Query(std::string_view company);
Sql Set_COO_Company_Query(std::string_view company, const CompanyDefaults& defaults);
Sql Upd_COO_Comapny_Query(std::string_view company, const CompanyDefaults& defaults);
Sql Del_COO_Company_Query(std::string_view company);

Sql Get_COO_Groups_Query(int company_id);
Sql Get_COO_GroupByID_Query(int group_id);
Sql Get_COO_GroupID_Query(int company_id, std::string_view name);
Sql Set_COO_Group_Query(int company_id, std::string_view name, const GroupOptions& options);
Sql Upd_COO_Groups_Query(int group_id, const GroupOptions& options);
Sql Del_COO_Group_Query(int group_id);

Sql Get_COO_Users_Query(int group_id);
Sql Get_COO_UserID_Query(int group_id, std::string_view name);
Sql Get_COO_UserID_Query1(std::string_view name, std::string_view company);
Sql Set_COO_User_Quer(int group_id, int company_id, std::string_view name,
                      const UserLocale& locale);
Sql Upd_COO_Users_Query(int user_id, const UserLocale& locale);
// With the user's saved calculations and history.
Sql Del_COO_Users_Query(int user_id);

}  // namespace vexa
