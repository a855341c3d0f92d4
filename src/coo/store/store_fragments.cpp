#include "coo/store/store_fragments.h"

namespace vexa {

Sql IntervalColumns() { return "KmInt, MonthInt, KmMin, MonthMin, KmMax, MonthMax"_sql; }

Sql IntervalValues(const StoredInterval& interval) {
  const int values[] = {interval.km,         interval.months, interval.km_min,
                        interval.months_min, interval.km_max, interval.months_max};
  return SqlList(values);
}

Sql DecimalValues(std::initializer_list<float> values) {
  Sql list;
  for (const float value : values)
    list = list.empty() ? SqlDecimal(value) : Fragment("{}, {}", list, SqlDecimal(value));
  return list;
}

Sql Reserved() { return "WITH (UPDLOCK, HOLDLOCK)"_sql; }

Sql SelectNewId() { return "SELECT SCOPE_IDENTITY()"_sql; }

}  // namespace vexa
