#include "coo/store/organisation_queries.h"

#include "coo/store/store_fragments.h"

namespace vexa {
namespace {

Sql CompanyColumns() {
  return R"(Company, AutomaticCalc, InterpolatedCalc, UseWearParts, UseTyres,
      FromMonth, ToMonth, FromKm, ToKm, StepMonth, StepKm)"_sql;
}

Sql GroupOptionColumns() {
  return "UseTyres, ChangeWearParts, ShowDetails, UseWearParts, EnableExport, EnablePackage"_sql;
}

Sql SelectGroups() {
  return Fragment("SELECT GroupID, GroupName, {} FROM TB_COO_Group", GroupOptionColumns());
}

}  // namespace

Sql Get_COO_Company_Query(std::string_view company) {
  return MakeQuery("Get_COO_Company_Query",
                   "SELECT CompanyID, {} FROM TB_COO_Company WHERE Company = {}", CompanyColumns(),
                   company);
}

Sql Set_COO_Company_Query(std::string_view company, const CompanyDefaults& defaults) {
  const int values[] = {defaults.automatic_calc, defaults.interpolated_calc,
                        defaults.use_wear_parts, defaults.use_tyres,
                        defaults.from_month,     defaults.to_month,
                        defaults.from_km,        defaults.to_km,
                        defaults.step_month,     defaults.step_km};
  return MakeQuery("Set_COO_Company_Query", R"(
      IF NOT EXISTS (SELECT * FROM TB_COO_Company {reserved} WHERE Company = {company})
        INSERT INTO TB_COO_Company ({columns}) VALUES ({company}, {values});)",
                   Reserved(), company, CompanyColumns(), SqlList(values));
}

Sql Upd_COO_Comapny_Query(std::string_view company, const CompanyDefaults& defaults) {
  return MakeQuery("Upd_COO_Comapny_Query", R"(
      UPDATE TB_COO_Company
      SET AutomaticCalc = {}, InterpolatedCalc = {}, UseWearParts = {}, UseTyres = {},
        FromMonth = {}, ToMonth = {}, FromKm = {}, ToKm = {}, StepMonth = {}, StepKm = {}
      WHERE Company = {})",
                   defaults.automatic_calc, defaults.interpolated_calc, defaults.use_wear_parts,
                   defaults.use_tyres, defaults.from_month, defaults.to_month, defaults.from_km,
                   defaults.to_km, defaults.step_month, defaults.step_km, company);
}

Sql Del_COO_Company_Query(std::string_view company) {
  return MakeQuery("Del_COO_Company_Query", "DELETE FROM TB_COO_Company WHERE Company = {}",
                   company);
}

Sql Get_COO_Groups_Query(int company_id) {
  return MakeQuery("Get_COO_Groups_Query", "{} WHERE CompanyID = {}", SelectGroups(), company_id);
}

Sql Get_COO_GroupByID_Query(int group_id) {
  return MakeQuery("Get_COO_GroupByID_Query", "{} WHERE GroupID = {}", SelectGroups(), group_id);
}

Sql Get_COO_GroupID_Query(int company_id, std::string_view name) {
  return MakeQuery("Get_COO_GroupID_Query",
                   "SELECT GroupID FROM TB_COO_Group WHERE CompanyID = {} AND GroupName = {}",
                   company_id, name);
}

Sql Set_COO_Group_Query(int company_id, std::string_view name, const GroupOptions& options) {
  const int values[] = {options.use_tyres,      options.change_wear_parts, options.show_details,
                        options.use_wear_parts, options.enable_export,     options.enable_package};
  return MakeQuery("Set_COO_Group_Query", R"(
      IF NOT EXISTS (SELECT * FROM TB_COO_Group {reserved}
                     WHERE CompanyID = {company} AND GroupName = {name})
        INSERT INTO TB_COO_Group (CompanyID, GroupName, {columns})
        VALUES ({company}, {name}, {values});)",
                   Reserved(), company_id, name, GroupOptionColumns(), SqlList(values));
}

Sql Upd_COO_Groups_Query(int group_id, const GroupOptions& options) {
  return MakeQuery("Upd_COO_Groups_Query", R"(
      UPDATE TB_COO_Group
      SET UseTyres = {}, ChangeWearParts = {}, ShowDetails = {}, UseWearParts = {},
        EnableExport = {}, EnablePackage = {}
      WHERE GroupID = {})",
                   options.use_tyres, options.change_wear_parts, options.show_details,
                   options.use_wear_parts, options.enable_export, options.enable_package, group_id);
}

Sql Del_COO_Group_Query(int group_id) {
  return MakeQuery("Del_COO_Group_Query", "DELETE FROM TB_COO_Group WHERE GroupID = {}", group_id);
}

Sql Get_COO_Users_Query(int group_id) {
  return MakeQuery("Get_COO_Users_Query", R"(
      SELECT UserID, UserName, LangID, CountryID, CurrencyID FROM TB_COO_User WHERE GroupID = {})",
                   group_id);
}

Sql Get_COO_UserID_Query(int group_id, std::string_view name) {
  return MakeQuery("Get_COO_UserID_Query",
                   "SELECT UserID FROM TB_COO_User WHERE GroupID = {} AND UserName = {}", group_id,
                   name);
}

Sql Get_COO_UserID_Query1(std::string_view name, std::string_view company) {
  return MakeQuery("Get_COO_UserID_Query1", R"(
      SELECT u.UserID, u.LangID, u.CountryID, u.CurrencyID, g.UseTyres, g.ChangeWearParts,
        g.ShowDetails, g.UseWearParts, g.EnableExport, g.EnablePackage, u.CompanyID, g.GroupID,
        u.UserName, c.Company
      FROM TB_COO_User AS u
        INNER JOIN TB_COO_Group AS g ON g.GroupID = u.GroupID
        INNER JOIN TB_COO_Company AS c ON c.CompanyID = g.CompanyID
      WHERE u.UserName = {} AND c.Company = {})",
                   name, company);
}

Sql Set_COO_User_Quer(int group_id, int company_id, std::string_view name,
                      const UserLocale& locale) {
  return MakeQuery("Set_COO_User_Quer", R"(
      IF NOT EXISTS (SELECT * FROM TB_COO_User {reserved}
                     WHERE CompanyID = {company} AND UserName = {name})
        INSERT INTO TB_COO_User (GroupID, CompanyID, UserName, LangID, CountryID, CurrencyID)
        VALUES ({group}, {company}, {name}, {language}, {country}, {currency});)",
                   Reserved(), company_id, name, group_id, locale.language, locale.country_id,
                   locale.currency_country_id);
}

Sql Upd_COO_Users_Query(int user_id, const UserLocale& locale) {
  return MakeQuery("Upd_COO_Users_Query", R"(
      UPDATE TB_COO_User SET LangID = {}, CountryID = {}, CurrencyID = {} WHERE UserID = {})",
                   locale.language, locale.country_id, locale.currency_country_id, user_id);
}

Sql Del_COO_Users_Query(int user_id) {
  return MakeQuery("Del_COO_Users_Query", R"(
      DELETE FROM TB_COO_Calc_Intervall WHERE CalcID IN ({calculations});
      DELETE FROM TB_COO_Calc_ServiceFlat WHERE CalcID IN ({calculations});
      DELETE FROM TB_COO_Calc_TyrePrices WHERE CalcID IN ({calculations});
      DELETE FROM TB_COO_Calc_PartPrices WHERE CalcID IN ({calculations});
      DELETE FROM TB_COO_Calculation WHERE UserID = {user};
      DELETE FROM TB_COO_History WHERE UserID = {user};
      DELETE FROM TB_COO_User WHERE UserID = {user})",
                   Fragment("SELECT CalcID FROM TB_COO_Calculation WHERE UserID = {}", user_id),
                   user_id);
}

}  // namespace vexa
