// The calls of every export on the sample data, which a host of any system can make.
#pragma once

#include <string>
#include <vector>

#include "support/export_call.h"

namespace vexa {

// One call of each export, with inputs that find rows in the sample data. They expect a current
// folder that holds the databases under db/ and the empty folder out/.
const std::vector<ExportCall>& SampleCalls();

// Those whose names match a regular expression.
std::vector<ExportCall> SampleCalls(const char* pattern);
bool Matches(const ExportCall& call, const char* pattern);

// What the last of those calls wrote beside its status, where the call keeps its
// own buffer: converted or enciphered texts, a connect's message, an image's bytes.
std::string TakeAdaptedOutput();

}  // namespace vexa
