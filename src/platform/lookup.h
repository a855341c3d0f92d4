#pragma once

#include <span>

namespace vexa {

// The map's value for the key, or the fallback when it has none.
template <typename Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : fallback;
}

// The list that a map holds for the key; an empty one when it has none.
template <typename Map>
auto ValuesOf(const Map& map, const typename Map::key_type& key) {
  using Values = std::span<const typename Map::mapped_type::value_type>;
  const auto found = map.find(key);
  return found != map.end() ? Values(found->second) : Values();
}

}  // namespace vexa
