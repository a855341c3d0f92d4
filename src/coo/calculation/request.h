// What a host asks a cost calculation about.
#pragma once

#include <string>

namespace vexa {

// A vehicle type under one of its service schedules, in a country.
struct CooVehicle {
  int type_id = 0;
  int schedule_id = 0;  // The qualifier that names the schedule.
  int body_id = 0;
  int country_id = 0;
  std::string language;
};

// The stored data that go before the vehicle's own.
struct CooCustomer {
  bool skip_company = true;  // None of them is read.
  int calc_id = 0;
  int package_id = 0;
  int company_id = 0;
};

struct WearPartFilter {
  bool without_tyres = false;
  bool without_wear_parts = false;  // Those other than tyres.
};

inline constexpr int kMonthsPerYear = 12;

// A period of use, by the vehicle's mileage and age.
struct CooPeriod {
  int end_km = 0;
  int end_month = 0;
  int start_km = 0;
  int start_month = 0;
  // An interval that is still running at the end counts with the part of it that has passed.
  bool interpolate = false;

  double km_span() const { return static_cast<double>(end_km) - start_km; }
  double month_span() const { return static_cast<double>(end_month) - start_month; }
};

}  // namespace vexa
