#ifndef VEXALIBS_VEHICLE_H
#define VEXALIBS_VEHICLE_H

#include "api.h"

/** One entry of a filter list. */
typedef struct KeyValuePair {
  const char* key;
  const char* value;
} KeyValuePair;

#endif
