// What the statements of several store tables share.
#pragma once

#include <initializer_list>

#include "dataaccess/sql.h"

namespace vexa {

// When a service falls due: every so many kilometres or months, within the minima and maxima.
struct StoredInterval {
  int km, months;
  int km_min, months_min;
  int km_max, months_max;
};

// The six columns of an interval, and their values in the same order.
Sql IntervalColumns();
Sql IntervalValues(const StoredInterval& interval);

// "1.500000, 2.000000".
Sql DecimalValues(std::initializer_list<float> values);

// A table hint for the rows that a batch tests or deletes before it inserts. It keeps other writers
// from them until the batch ends, even when there are none yet.
Sql Reserved();

// Selects the id that the batch's last insert gave out.
Sql SelectNewId();

}  // namespace vexa
