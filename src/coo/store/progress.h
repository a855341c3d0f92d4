#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Writes a calculation's progress into the state row that the host created and polls. Without such
// a row nothing changes.
class Progress {
 public:
  explicit Progress(std::string_view result_id) : result_id_(result_id) {}

  // Sets the position to 0 of so many.
  void Start(int max_position) const;
  void MoveTo(int position) const;

  // Marks the run as failed, with the beginning of its call's signature. A failure of this is not
  // reported, since it would hide the first one.
  void RecordFailure(std::string_view signature) const noexcept;

 private:
  std::string result_id_;
};

}  // namespace vexa
