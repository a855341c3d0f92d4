// The vehicle that a labour-time export asks about, and its lists.
#pragma once

#include <memory>
#include <string>

#include "core/frame.h"
#include "labourtime/work_times.h"

namespace vexa {

// The caller's arguments. The texts may be null until the frame has checked them.
struct LtRequest {
  int type_id;
  int body_id;
  const char* language;
  const char* country;
};

template <typename... Args>
Call LtCall(const char* signature, const LtRequest& request, const Args&... args) noexcept {
  Call call(signature, request.type_id, request.body_id, request.language, request.country,
            args...);
  call.Ids(request.type_id, request.body_id);
  return call;
}

// Which lists an export works on.
struct LtVariant {
  bool one_body = false;
  bool service_positions = false;
  bool maintenance = false;
  bool generic_qualifier_text = false;
  bool cached = true;
};

inline constexpr LtVariant kAllBodies;
inline constexpr LtVariant kOneBody{.one_body = true};
inline constexpr LtVariant kControlLists{.service_positions = true, .cached = false};

// With caching on, the lists are shared with the calls before and after that ask for the same.
// Labour times and maintenance each keep their last lists.
class LtVehicle {
 public:
  LtVehicle(const LtRequest& request, const LtVariant& variant);

  const LtScope& scope() const { return scope_; }
  int body_id() const { return body_id_; }
  const LtLists& lists() const { return *lists_; }
  // What marks a composite time.
  const std::string& suffix() const { return suffix_; }

  // How the name of an exclusion qualifier begins.
  std::string ReadQualifierBaseText() const;

 private:
  LtScope scope_;
  int body_id_;
  std::string suffix_;
  std::shared_ptr<const LtLists> lists_;
};

// The ids that advanced output adds, without and with the work's position.
LtColumns PlainColumns();
LtColumns ExColumns();

}  // namespace vexa
