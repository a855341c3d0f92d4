#pragma once

namespace vexa {

// Lets that many allocations of this thread pass, SQLite's among them, and fails the next one.
void FailAllocationAfter(int count);

// Ends that, and tells whether an allocation did fail.
bool StopFailingAllocations();

}  // namespace vexa
