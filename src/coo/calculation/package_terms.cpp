/*
 * Gathers a package's terms from single-value reads for the wage and the part discount, the tyre
 * settings and one row of general settings. An unset wage stays empty, so it differs from a stored
 * 0, while an unset discount becomes 0.
 */
#include "coo/calculation/package_terms.h"

#include "coo/store/package_queries.h"
#include "core/state.h"

namespace vexa {
namespace {

std::optional<float> ReadMakeSetting(const Sql& query) {
  const RecordSet set = g_VexaData.OpenSet(query, Source::kCoo);
  if (set.empty() || set[0].IsNull(0)) return {};
  return set[0].Float(0);
}

}  // namespace

PackageTerms ReadPackageTerms(int package_id, int make_id, int range_id) {
  PackageTerms terms;
  terms.wage = ReadMakeSetting(Get_COO_Pa_Ma_WorkCost_Query(package_id, make_id, range_id));
  terms.part_discount =
      ReadMakeSetting(Get_COO_Pa_Ma_PartDiscount_Query(package_id, make_id, range_id)).value_or(0);
  terms.tyres = ReadTyreSettings(package_id);

  const RecordSet settings = g_VexaData.OpenSet(Get_COO_Pa_Setting_Query(package_id), Source::kCoo);
  // The make's wage and discount and the tyres are kept even when the package has no settings row.
  if (settings.empty()) return terms;
  const Row row = settings[0];
  terms.small_part_addition = row.Float(0);
  terms.sales_tax = row.Float(1);
  terms.wage_rise = row.Float(2);
  terms.price_rise = row.Float(3);
  terms.hard_work_condition = row.Float(4);
  terms.soft_work_condition = row.Float(5);
  terms.small_part_price = row.Float(6);
  return terms;
}

}  // namespace vexa
