#pragma once

#include <span>
#include <string>
#include <string_view>

#include "fleet.h"

namespace vexa::bench {

// What a host asks about a vehicle. It throws unless the library answers with something.
struct HostCall {
  std::string_view name;
  void (*run)(Vehicle vehicle);
  // A cost calculation takes long, and writes its progress.
  bool calculates = false;
};

std::span<const HostCall> HostCalls();

// Connects the library to the databases in a folder.
void ConnectTo(const std::string& folder);

}  // namespace vexa::bench
