#pragma once

#include <string_view>

namespace vexa {

// Whose parts are asked for, and for whom.
struct PartScope {
  int type_id;
  int body_id;
  std::string_view language;
  int country_id;
};

}  // namespace vexa
