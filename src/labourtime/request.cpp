#include "labourtime/request.h"

#include <utility>

#include "core/last_value.h"
#include "core/lookups.h"
#include "core/state.h"

namespace vexa {
namespace {

constexpr int kCompositeSuffixTextId = 1;
constexpr int kQualifierBaseTextId = 2;

// The key holds the country's code beside its id, because the time factor goes by the code.
using LtCache = LastValue<std::pair<LtScope, std::string>, LtLists>;
LtCache g_LtTmpCache;
LtCache g_MdLtTmpCache;

}  // namespace

LtVehicle::LtVehicle(const LtRequest& request, const LtVariant& variant)
    : scope_{.type_id = request.type_id,
             .country_id = GetCountryId(request.country),
             .language = request.language,
             .body_id = variant.one_body ? std::optional(request.body_id) : std::nullopt,
             .service_positions = variant.service_positions,
             .skip_silent_kor = variant.maintenance,
             .generic_qualifier_text = variant.generic_qualifier_text},
      body_id_(request.body_id),
      suffix_(GetApplicationText(kCompositeSuffixTextId, request.language)) {
  const auto load = [&] {
    return LoadLtLists(scope_, GetTimeFactor(request.type_id, request.country),
                       variant.maintenance ? kWithCountryExcluded : 0u);
  };
  LtCache& cache = variant.maintenance ? g_MdLtTmpCache : g_LtTmpCache;
  lists_ = variant.cached && g_EnableLtCaching ? cache.Get({scope_, request.country}, load)
                                               : std::make_shared<const LtLists>(load());
}

std::string LtVehicle::ReadQualifierBaseText() const {
  return GetApplicationText(kQualifierBaseTextId, scope_.language);
}

LtColumns PlainColumns() {
  const bool advanced = g_AdvancedLtOutput != 0;
  return {.item_and_kor = advanced, .qualifier = advanced};
}

LtColumns ExColumns() {
  LtColumns columns = PlainColumns();
  columns.position = true;
  return columns;
}

}  // namespace vexa
