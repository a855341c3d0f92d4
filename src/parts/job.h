// The work calculation of a job that a host hands in, as work ids or as a data set of positions.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vexa {

struct JobRequest {
  int type_id;
  int body_lt;
  int body_md;  // Also the body by which the works of all positions are found.
  bool full_calc;
  std::string_view language;
  std::string_view country;
};

// Result texts.
std::string CalculateJob(const JobRequest& request, std::span<const int> work_ids, bool long_form);
// Raises VEXA_UNKNOWN_POSITION when a position finds no work.
std::string CalculateDataset(const JobRequest& request, std::string_view dataset, bool long_form);
// The rows that find no work, as they were written and with nothing between them.
std::string FindMissingPositions(const JobRequest& request, std::string_view dataset);

}  // namespace vexa
