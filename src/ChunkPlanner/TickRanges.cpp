#include "ChunkPlanner/TickRanges.hpp"

#include <algorithm>

namespace tolva::ChunkPlanner {

TickRanges normalized(TickRanges ranges, Ticks limit) {
  TickRanges clipped;
  clipped.reserve(ranges.size());
  for (auto range : ranges) {
    range.start = std::clamp<Ticks>(range.start, 0, limit);
    range.end = std::clamp<Ticks>(range.end, 0, limit);
    if (range.start < range.end) clipped.push_back(range);
  }
  std::sort(clipped.begin(), clipped.end(),
            [](const TickRange& a, const TickRange& b) { return a.start != b.start ? a.start < b.start : a.end < b.end; });
  TickRanges merged;
  for (const auto& range : clipped) {
    if (!merged.empty() && range.start <= merged.back().end)
      merged.back().end = std::max(merged.back().end, range.end);
    else
      merged.push_back(range);
  }
  return merged;
}

std::size_t firstEndingAfter(const TickRanges& ranges, Ticks tick) {
  return static_cast<std::size_t>(
      std::partition_point(ranges.begin(), ranges.end(), [tick](const TickRange& r) { return r.end <= tick; }) -
      ranges.begin());
}

bool intersects(const TickRanges& ranges, Ticks from, Ticks to) {
  const auto i = firstEndingAfter(ranges, from);
  return i < ranges.size() && ranges[i].start < to;
}

bool insideInclusive(const TickRanges& ranges, Ticks tick) {
  const auto it = std::partition_point(ranges.begin(), ranges.end(), [tick](const TickRange& r) { return r.end < tick; });
  return it != ranges.end() && it->start <= tick;
}

std::optional<TickRange> activitySpan(const TickRanges& activity, Ticks from, Ticks to) {
  const auto first = firstEndingAfter(activity, from);
  if (first >= activity.size() || activity[first].start >= to) return std::nullopt;
  const auto pastLast =
      std::partition_point(activity.begin(), activity.end(), [to](const TickRange& r) { return r.start < to; });
  const auto& last = *(pastLast - 1);
  const TickRange span{std::max(from, activity[first].start), std::min(to, last.end)};
  if (span.end < span.start) return std::nullopt;
  return span;
}

}  // namespace tolva::ChunkPlanner
