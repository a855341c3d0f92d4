#include "VexaLibs/coo_store.h"
#include "coo/store/organisation_queries.h"
#include "coo/store/store.h"
#include "core/frame.h"
#include "core/lookups.h"

using namespace vexa;

namespace {

std::string ListGroups(const Sql& query) {
  return ListStore(query, {kIntField, kTextField, 6 * kIntField});
}

UserLocale LocaleOf(const char* language, const char* country, const char* currency_country) {
  return {language, GetCountryId(country), GetCountryId(currency_country)};
}

}  // namespace

int Get_COO_Company(const char* company, char* buffer, int* length) {
  return Call("Get_COO_Company(%s)", company).Text(buffer, length, [&] {
    return ListStore(Get_COO_Company_Query(company), {kIntField, kTextField, 10 * kIntField});
  });
}

int Set_COO_Company(const char* company, int automatic_calc, int interpolated_calc,
                    int use_wear_parts, int use_tyres, int from_month, int to_month, int from_km,
                    int to_km, int step_month, int step_km, int* company_id) {
  const CompanyDefaults defaults{
      automatic_calc, interpolated_calc, use_wear_parts, use_tyres,  from_month,
      to_month,       from_km,           to_km,          step_month, step_km};
  return Call("Set_COO_Company", company, company_id).Write([&] {
    *company_id =
        InsertIntoStore(Set_COO_Company_Query(company, defaults) + Get_COO_Company_Query(company));
  });
}

int Upd_COO_Company(const char* company, int automatic_calc, int interpolated_calc,
                    int use_wear_parts, int use_tyres, int from_month, int to_month, int from_km,
                    int to_km, int step_month, int step_km) {
  const CompanyDefaults defaults{
      automatic_calc, interpolated_calc, use_wear_parts, use_tyres,  from_month,
      to_month,       from_km,           to_km,          step_month, step_km};
  return Call("Upd_COO_Company", company).Write([&] {
    WriteStore(Upd_COO_Comapny_Query(company, defaults));
  });
}

int Del_COO_Company(const char* company) {
  return Call("Del_COO_Company", company).Write([&] {
    WriteStore(Del_COO_Company_Query(company));
  });
}

int Get_COO_Group(int company_id, char* buffer, int* length) {
  return Call("Get_COO_Group(%d)", company_id).Text(buffer, length, [&] {
    return ListGroups(Get_COO_Groups_Query(company_id));
  });
}

int Get_COO_GroupByID(int group_id, char* buffer, int* length) {
  return Call("Get_COO_GroupByID(%d)", group_id).Text(buffer, length, [&] {
    return ListGroups(Get_COO_GroupByID_Query(group_id));
  });
}

int Set_COO_Group(int company_id, const char* name, int use_tyres, int change_wear_parts,
                  int show_details, int use_wear_parts, int enable_export, int enable_package,
                  int* group_id) {
  const GroupOptions options{use_tyres,      change_wear_parts, show_details,
                             use_wear_parts, enable_export,     enable_package};
  return Call("Set_COO_Group", name, group_id).Write([&] {
    *group_id = InsertIntoStore(Set_COO_Group_Query(company_id, name, options) +
                                Get_COO_GroupID_Query(company_id, name));
  });
}

int Upd_COO_Group(int group_id, int use_tyres, int change_wear_parts, int show_details,
                  int use_wear_parts, int enable_export, int enable_package) {
  const GroupOptions options{use_tyres,      change_wear_parts, show_details,
                             use_wear_parts, enable_export,     enable_package};
  return Call("Upd_COO_Group").Write([&] { WriteStore(Upd_COO_Groups_Query(group_id, options)); });
}

int Del_COO_Group(int group_id) {
  return Call("Del_COO_Group").Write([&] { WriteStore(Del_COO_Group_Query(group_id)); });
}

int Get_COO_Users(int group_id, char* buffer, int* length) {
  return Call("Get_COO_Users(%d)", group_id).Text(buffer, length, [&] {
    return ListStore(Get_COO_Users_Query(group_id), {kIntField, 2 * kTextField, 2 * kCountryField});
  });
}

int Get_COO_User(const char* name, const char* company, char* buffer, int* length) {
  return Call("Get_COO_User(%s,%s)", name, company).Text(buffer, length, [&] {
    return ListStore(Get_COO_UserID_Query1(name, company),
                     {kIntField, kTextField, 2 * kCountryField, 8 * kIntField, 2 * kTextField});
  });
}

int Set_COO_Users(int group_id, int company_id, const char* name, const char* language,
                  const char* country, const char* currency_country, int* user_id) {
  return Call("Set_COO_Users", name, language, country, currency_country, user_id).Write([&] {
    const UserLocale locale = LocaleOf(language, country, currency_country);
    *user_id = InsertIntoStore(Set_COO_User_Quer(group_id, company_id, name, locale) +
                               Get_COO_UserID_Query(group_id, name));
  });
}

int Upd_COO_Users(int user_id, const char* language, const char* country,
                  const char* currency_country) {
  return Call("Upd_COO_Users", language, country, currency_country).Write([&] {
    WriteStore(Upd_COO_Users_Query(user_id, LocaleOf(language, country, currency_country)));
  });
}

int Del_COO_Users(int user_id) {
  return Call("Del_COO_Users").Write([&] { WriteStore(Del_COO_Users_Query(user_id)); });
}
