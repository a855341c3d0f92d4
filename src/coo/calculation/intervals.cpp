/*
 * Works out where and how often the rows of a calculation fall due in a period, and collects their
 * works by kilometres. CalcCooIntervals first drops rows by their condition or for want of a due
 * point, then places the services, then the other rows. Timeline turns an interval into due points
 * along one axis and reports them to a callback. The results also go back into the rows, so the
 * data passed in are changed.
 */
#include "coo/calculation/intervals.h"

#include <algorithm>
#include <cstdint>

#include "coo/calculation/calculation_queries.h"
#include "core/state.h"
#include "parts/rounding.h"
#include "platform/function_ref.h"
#include "platform/text.h"

namespace vexa {
namespace {

int Round(float value) { return Truncate(RoundToDecimals(value, 0)); }

float Ratio(int64_t dividend, int64_t divisor) {
  return static_cast<float>(dividend) / static_cast<float>(divisor);
}

// A row's due points along one axis, kilometres or months: first, first + step, ... up to last.
struct DuePoints {
  int first;
  int step;  // 0 for a single point.
  // Wider than an int, because an open end may lie a whole step past the end of the period.
  int64_t last;
};

struct Occurrences {
  // Due points from the start to the end of the period, both included.
  int amount = 0;
  float interpol = 0;
};

// The share of an interval that has passed at the end, given the first due point from there on.
float ElapsedShare(const DuePoints& points, int64_t point, int end) {
  if (point == end) return 0;
  // With a step of 30000 and an end at 70000, the next due point is 90000 and the last one was
  // 60000, so 10000 / 30000, a third, has passed.
  if (point != points.first) return Ratio(end - (point - points.step), points.step);
  if (points.step == 0) return Ratio(end, points.first);
  // No due point lies before the first, so the share counts from 0: an end at 20000 with a step of
  // 30000 gives two thirds. A first point below a full step gives no share.
  return points.first >= points.step ? Ratio(end, points.step) : 0;
}

// Lays intervals over a period.
class Timeline {
 public:
  using OnDue = FunctionRef<void(int km)>;

  explicit Timeline(const CooPeriod& period)
      : period_(period),
        lifetime_rate_(Ratio(period.end_km, period.end_month)),
        rate_(period.month_span() == 0 ? lifetime_rate_
                                       : static_cast<float>(period.km_span()) /
                                             static_cast<float>(period.month_span())) {}

  // Whichever the vehicle reaches first, the kilometres or the months, decides.
  Occurrences CalcCooServiceInterval(const ServiceInterval& interval, OnDue on_due) const {
    // A row that does not repeat has no interval to compare, so its minimums decide instead.
    const bool repeats = interval.repeats();
    const int km = repeats ? interval.km : interval.km_minimum;
    const int months = repeats ? interval.months : interval.month_minimum;
    const int whole_km_per_month = months != 0 ? km / months : 0;
    // 30000 km or 24 months make 1250 km a month. A vehicle that drives 2000 a month reaches the
    // kilometres first, one that drives 1000 the months. A tie goes to the months, and a side that
    // is 0 leaves the choice to the other.
    const bool by_km = months == 0 || (km != 0 && static_cast<float>(whole_km_per_month) < rate_);
    return by_km ? CalcCooKmPositions(interval, on_due) : CalcCooMonthPositions(interval, on_due);
  }

 private:
  int KmOf(int months) const { return Round(static_cast<float>(months) * rate_); }

  // A vehicle that stands still reaches no mileage.
  int MonthsOf(int km) const {
    return rate_ == 0 ? INT_MAX : Round(static_cast<float>(km) / rate_);
  }

  int64_t OpenEnd(int end, int step) const {
    // Interpolation needs the first due point at or after the end, which lies at most one step
    // further once the walk has begun.
    return int64_t{end} + (period_.interpolate ? step : 0);
  }

  Occurrences CalcCooKmPositions(const ServiceInterval& interval, OnDue on_due) const {
    DuePoints points = {interval.km, interval.km, OpenEnd(period_.end_km, interval.km)};
    // Later lines win: a minimum in kilometres replaces one converted from months, and the
    // maximums follow the same order. A maximum also replaces the end of the period as the limit.
    if (interval.month_minimum != 0) points.first = KmOf(interval.month_minimum);
    if (interval.km_minimum != 0) points.first = interval.km_minimum;
    if (interval.month_maximum != 0) points.last = KmOf(interval.month_maximum);
    if (interval.km_maximum != 0) points.last = interval.km_maximum;
    return Walk(points, period_.start_km, period_.end_km, on_due);
  }

  Occurrences CalcCooMonthPositions(const ServiceInterval& interval, OnDue on_due) const {
    DuePoints points = {interval.months, interval.months,
                        OpenEnd(period_.end_month, interval.months)};
    if (interval.km_minimum != 0) points.first = MonthsOf(interval.km_minimum);
    if (interval.month_minimum != 0) points.first = interval.month_minimum;
    // A vehicle that stands still does not reach the maximum in kilometres, so the limit stays as
    // it was.
    if (interval.km_maximum != 0 && rate_ != 0) points.last = MonthsOf(interval.km_maximum);
    if (interval.month_maximum != 0) points.last = interval.month_maximum;
    // Positions count from the new vehicle, so months are converted with the lifetime rate: at
    // 60000 km in 48 months, month 24 lies at 30000 km.
    return Walk(points, period_.start_month, period_.end_month,
                [&](int month) { on_due(Round(lifetime_rate_ * static_cast<float>(month))); });
  }

  Occurrences Walk(const DuePoints& points, int start, int end, OnDue on_due) const {
    Occurrences found;
    // The points are handed on as int, so the walk stops at its limit. The counter has 64 bits and
    // cannot overflow on the last addition.
    const int64_t last = std::min<int64_t>(points.last, INT_MAX);
    for (int64_t point = points.first; point <= last; point += points.step) {
      if (point >= start) {
        if (point <= end) ++found.amount;
        // A point past the end is reported as well, though it is not counted.
        on_due(static_cast<int>(point));
      }
      // One point at or after the end is enough for the share. If a maximum stops the walk
      // earlier, the share stays 0.
      if (period_.interpolate && point >= end) {
        found.interpol = ElapsedShare(points, point, end);
        break;
      }
      // A step of 0 would repeat the same point without end.
      if (points.step == 0) break;
    }
    return found;
  }

  CooPeriod period_;
  // Kilometres per month: since the vehicle was new, and within the period.
  float lifetime_rate_;
  // Used to compare the axes and to convert minimums and maximums.
  float rate_;
};

// "< 30000 km 12" keeps a service only for a vehicle that does less than 30,000 km in 12 months.
void ApplyCondition(const CooPeriod& period, COODataItem& row) {
  std::vector<std::string_view> words = Tokens(row.condition, " ");
  // Missing words become empty, so a row without a condition passes both comparisons untouched.
  words.resize(4);
  // The monthly distance is cut to whole kilometres: 50000 km in 24 months make 2083, and 12
  // months 24996, which keeps the service of the example. The end must not be month 0, as this
  // divides by it.
  const int64_t driven = ToInt(words[3]) * (int64_t{period.end_km} / period.end_month);
  // The condition sets the mark either way, so it can also bring back a row that was marked
  // before.
  if (words[0] == "<") row.deleted = driven >= ToInt(words[1]);
  if (words[0] == ">") row.deleted = driven <= ToInt(words[1]);
}

// A value below 0 is not set, and a row of single use ends where it begins.
ServiceInterval EffectiveInterval(const COODataItem& row) {
  ServiceInterval interval = row.interval;
  // Works on a copy, so the row keeps its own values.
  for (int* value : {&interval.km, &interval.months, &interval.km_minimum, &interval.month_minimum,
                     &interval.km_maximum, &interval.month_maximum})
    *value = std::max(*value, 0);
  if (row.single_use) {
    interval.km_maximum = interval.km_minimum;
    interval.month_maximum = interval.month_minimum;
  }
  return interval;
}

// The services that one includes, directly or through others, also ones outside its schedule.
std::vector<int> InclusionChain(const COODataItem& service, const CTbCOOData& data) {
  std::vector<int> chain;
  int id = service.service_inclusive;
  // Stops at a service already seen, so that services which include one another do not loop. If 1
  // includes 2, 2 includes 3 and 3 includes 1, the chain of 1 is 2, 3.
  while (id != 0 && id != service.service_id && std::ranges::count(chain, id) == 0) {
    chain.push_back(id);
    const COODataItem* included = data.FindByServiceId(id);
    id = included ? included->service_inclusive : g_VexaData.GetIntValue(getServiceInclusive(id));
  }
  return chain;
}

void Schedule(const Timeline& timeline, COODataItem& row, Timeline::OnDue on_due) {
  const Occurrences found = timeline.CalcCooServiceInterval(EffectiveInterval(row), on_due);
  row.amount = found.amount;
  row.interpol = found.interpol;
}

// A row that no labour time describes holds a position, but brings no work to it.
void AddWork(int work_id, IntervalPosition& position) {
  if (work_id != 0) position.works.push_back(work_id);
}

IntervalPositionMap PlaceServices(const Timeline& timeline, int start_km, CTbCOOData& data) {
  // All services are collected first, because what is dropped at a position depends on the others
  // due there.
  std::map<int, std::vector<int>> due;  // Service ids by kilometres.
  std::map<int, int> amounts;           // By service id.
  std::vector<std::pair<int, std::vector<int>>> chains;
  for (COODataItem& row : data.rows()) {
    if (row.deleted || !row.is_service()) continue;
    Schedule(timeline, row, [&](int km) { due[km].push_back(row.service_id); });
    // If several rows share a service id, the amount of the first one holds for them.
    amounts.try_emplace(row.service_id, row.amount);
    if (row.service_inclusive != 0) chains.emplace_back(row.service_id, InclusionChain(row, data));
  }

  IntervalPositionMap positions;
  for (auto& [km, services] : due) {
    for (const auto& [service, chain] : chains) {
      // A service drops others just where it falls due itself. Positions before the start, which
      // the conversion from months can yield, are left as they are.
      if (km < start_km || std::ranges::count(services, service) == 0) continue;
      for (const int included : chain) {
        // If a service and one that it includes are both due at 60000 km, the included one is
        // dropped there and its amount falls by one.
        if (std::erase(services, included) != 0) --amounts[included];
      }
    }
    IntervalPosition& position = positions[km];
    for (const int service : services) AddWork(data.FindByServiceId(service)->work_id, position);
  }

  // The amounts are final once all positions have been handled, so they are written back in a
  // second pass.
  for (COODataItem& row : data.rows()) {
    if (!row.deleted && row.is_service()) row.amount = amounts[row.service_id];
  }
  return positions;
}

std::vector<int> SortedOnce(std::vector<int> ids) {
  // Duplicates must be neighbours for std::unique to find them.
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

}  // namespace

IntervalPositionMap CalcCooIntervals(const CooPeriod& period, CTbCOOData& data) {
  for (COODataItem& row : data.rows()) {
    ApplyCondition(period, row);
    if (!EffectiveInterval(row).falls_due()) row.deleted = true;
    // Clears an amount that an earlier calculation may have left in the row.
    if (row.deleted) row.amount = 0;
  }

  const Timeline timeline(period);
  // The services come first, as the inclusions apply among them alone. The other rows then join
  // the same positions or open new ones.
  IntervalPositionMap positions = PlaceServices(timeline, period.start_km, data);
  for (COODataItem& row : data.rows()) {
    if (row.deleted || row.is_service()) continue;
    Schedule(timeline, row, [&](int km) {
      IntervalPosition& position = positions[km];
      AddWork(row.work_id, position);
      // A row can bring both a work and a package interval to a position.
      if (row.interval_id != 0) position.package_intervals.push_back(row.interval_id);
    });
  }
  return positions;
}

std::vector<int> DistinctWorks(const IntervalPosition& position) {
  return SortedOnce(position.works);
}

// A work that is due at several positions appears once in the result.
std::vector<int> MergeIntervalPositions(const IntervalPositionMap& positions) {
  std::vector<int> works;
  for (const auto& [km, position] : positions)
    works.insert(works.end(), position.works.begin(), position.works.end());
  return SortedOnce(std::move(works));
}

}  // namespace vexa
