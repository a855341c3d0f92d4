/*
 * Reads the caller's filters, given as records or as text, into one list of pairs. That list feeds
 * both the call key and the map from filter key to value, so the two forms behave alike.
 */
#include "vehicle/filter_list.h"

#include <span>
#include <utility>
#include <vector>

#include "core/search_text.h"
#include "platform/text.h"

namespace vexa {
namespace {

constexpr size_t kVinLength = 17;

constexpr std::pair<std::string_view, FilterKey> kNamedKeys[] = {
    {"NatVehID", kNationalNumberFilter},
    {"Build", kBuildYearFilter},
    {"Engine", kEngineFilter},
    {"Gearbox", kGearboxFilter},
    {"Axle", kAxleFilter},
    {"Brake", kBrakeFilter},
    {"VIN", kVinFilter},
};

template <typename T>
const T* Checked(const T* pointer) {
  CallKey::Require(pointer);
  return pointer;
}

std::vector<KeyValue> ReadPairs(const FilterList& list) {
  // The count is tested before the pointer, so a null list with a count of 0 never reaches
  // Require.
  if (list.count <= 0) return {};
  if (const auto* text = std::get_if<const char*>(&list.entries))
    return ParseKeyValueList(Checked(*text), list.count);

  const auto* records = Checked(std::get<const KeyValuePair* const*>(list.entries));
  std::vector<KeyValue> pairs;
  for (const KeyValuePair* record : std::span(records, static_cast<size_t>(list.count))) {
    CallKey::Require(record);
    pairs.push_back({Checked(record->key), Checked(record->value)});
  }
  return pairs;
}

// Names must match exactly, including case; other text is read as a number.
int ToFilterKey(std::string_view text) {
  for (const auto& [name, key] : kNamedKeys) {
    if (text == name) return key;
  }
  return ToInt(text);
}

}  // namespace

void AddToKey(CallKey& key, const FilterList& list) {
  const std::vector<KeyValue> pairs = ReadPairs(list);
  // The number of pairs read is added, so counts of 0 and -1 give the same key.
  key.Add(static_cast<int>(pairs.size()));
  for (const KeyValue& pair : pairs) {
    key.Add(pair.key);
    key.Add(pair.value);
  }
}

VehicleFilterMap BuildVehicleFilterMap(const FilterList& list) {
  VehicleFilterMap filters;
  for (KeyValue& pair : ReadPairs(list))
    filters.try_emplace(ToFilterKey(pair.key), std::move(pair.value));
  return filters;
}

// The view points into the map, which must outlive it.
std::string_view FindVin(const VehicleFilterMap& filters) {
  const auto vin = filters.find(kVinFilter);
  if (vin == filters.end() || vin->second.size() != kVinLength) return {};
  return vin->second;
}

}  // namespace vexa
