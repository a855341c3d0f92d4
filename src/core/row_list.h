#pragma once

#include <array>
#include <string>

namespace vexa {

// The arguments of a row list's fill. A list is read again only for another key.
struct TbRowKey {
  std::array<int, 5> numbers{};
  std::string text;
  int variant = 0;

  bool operator==(const TbRowKey&) const = default;
};

}  // namespace vexa
