// Statements on a company's own exchange rates and on its intervals for labour-time items.
#pragma once

#include <string_view>

#include "dataaccess/sql.h"

namespace vexa {

// Columns: country code, enciphered country name, rate.
Sql Get_COO_Currency_Query(int company_id, std::string_view language);
Sql Set_COO_Currency_Query(int company_id, int country_id, float rate);
Sql Del_COO_Currency_Query(int company_id);
Sql Del_COO_Currency1_Query(int company_id, int country_id);

// Columns: SourceToEuro, EuroToTarget; null on a side whose rate is missing or 0. There is no row
// when both are missing.
Sql Get_COO_Cu_ExchangeRate_Query(int company_id, int source_country_id, int target_country_id);

// A make, range or type of 0 or below stands for any.
struct CompanyItemKey {
  int company_id, item_group_id, make_id, range_id, type_id;

  bool IsCompanyWide() const { return make_id <= 0 && range_id <= 0 && type_id <= 0; }
};

struct CompanyItemValues {
  int km, months, deleted;
  float weighting;
};

// Columns: VK_ID, MakeID, RangeID, TypeID, KmIntervall, MonthIntervall, Deleted, Weigthing.
Sql Get_COO_Lt_Items_Query(int company_id);
// The same for the rows that fit a vehicle: by VK_ID, and within one the most specific first.
Sql Get_COO_Lt_ItemsForCalc_Query(int company_id, int make_id, int range_id, int type_id);

// A company-wide row that is marked as deleted marks all rows of its item group; removing a
// company-wide row takes their marks away.
Sql Set_COO_Lt_Items_Query_Query(const CompanyItemKey& key, const CompanyItemValues& values);
Sql Del_COO_Lt_Items1_Query(const CompanyItemKey& key);
Sql Del_COO_Lt_Items_Query(int company_id);

}  // namespace vexa
