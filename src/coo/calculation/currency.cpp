/*
 * Works out the factor that converts prices of the vehicle's country for the target country.
 * General rates are read first, and the company's are laid over them.
 */
#include "coo/calculation/currency.h"

#include "coo/calculation/calculation_queries.h"
#include "coo/store/company_setting_queries.h"
#include "core/cipher.h"
#include "core/state.h"

namespace vexa {
namespace {

struct Rates {
  float source_to_euro = 1;
  float euro_to_target = 1;

  // A rate of 0 leaves the earlier value, so a company can replace one rate and keep the other.
  void TakeFrom(const RecordSet& set) {
    if (set.empty()) return;
    if (set[0].Float(0) != 0) source_to_euro = set[0].Float(0);
    if (set[0].Float(1) != 0) euro_to_target = set[0].Float(1);
  }
};

}  // namespace

Exchange ReadExchange(const CooVehicle& vehicle, int target_country_id,
                      const CooCustomer& customer) {
  Exchange exchange;
  const RecordSet countries =
      g_VexaData.OpenSet(getExchangeRate(vehicle.country_id, target_country_id, vehicle.language));
  if (!countries.empty()) {
    exchange.currency = countries[0].Text(2);
    exchange.country_name = DecryptText(countries[0].View(3));
  }
  // Within one country the factor stays 1, but currency and name are already filled in.
  if (vehicle.country_id == target_country_id) return exchange;

  Rates rates;
  rates.TakeFrom(countries);
  if (!customer.skip_company) {
    rates.TakeFrom(g_VexaData.OpenSet(
        Get_COO_Cu_ExchangeRate_Query(customer.company_id, vehicle.country_id, target_country_id),
        Source::kCoo));
  }
  // Rates of 0.5 and 4 give a factor of 2.
  exchange.factor = rates.euro_to_target * rates.source_to_euro;
  return exchange;
}

}  // namespace vexa
