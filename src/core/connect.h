#pragma once

#include "dataaccess/vexa_data.h"

namespace vexa {

// Closes the connection and opens it anew with the vehicle-data, wiring and image texts given and
// the parts-price and cost-of-ownership texts set up before, then loads the data key. After any
// failure the library is not connected.
void OpenDatabaseConnection(const char* dat, const char* wiring, const char* images,
                            int timeout_seconds);

}  // namespace vexa
