#include "TolvaCore/SampleRange.hpp"

#include "TolvaCore/Precondition.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

SampleRange::SampleRange(Ticks start, Ticks end) : start(start), end(end) {
  precondition(end >= start, "a tick range ends before it starts");
}

SampleRange SampleRange::fromSeconds(double startSeconds, double endSeconds) {
  return SampleRange(Timeline::ticksFromSeconds(startSeconds), Timeline::ticksFromSeconds(endSeconds));
}

SampleRange SampleRange::unchecked(Ticks start, Ticks end) {
  SampleRange range;
  range.start = start;
  range.end = end;
  return range;
}

Ticks SampleRange::length() const { return checkedSubtract(end, start); }

double SampleRange::durationSeconds() const { return Timeline::secondsFromTicks(length()); }

Ticks SampleRange::midpoint() const { return checkedAdd(start, length() / 2); }

Ticks SampleRange::overlapTicks(const SampleRange& other) const {
  return std::max<Ticks>(checkedSubtract(std::min(end, other.end), std::max(start, other.start)), 0);
}

std::optional<SampleRange> SampleRange::intersection(const SampleRange& other) const {
  const Ticks lower = std::max(start, other.start);
  const Ticks upper = std::min(end, other.end);
  if (lower >= upper) return std::nullopt;
  return SampleRange(lower, upper);
}

Ticks SampleRange::distance(const SampleRange& other) const {
  if (overlaps(other)) return 0;
  if (other.start >= end) return checkedSubtract(other.start, end);
  return checkedSubtract(start, other.end);
}

SampleRange SampleRange::expanded(Ticks padding, const SampleRange& bounds) const {
  return SampleRange(std::max(checkedSubtract(start, padding), bounds.start),
                     std::min(checkedAdd(end, padding), bounds.end));
}

Json SampleRange::toJson() const {
  Json json = Json::object();
  put(json, "start", start);
  put(json, "end", end);
  return json;
}

SampleRange SampleRange::fromJson(const Json& json) {
  const auto start = required<Ticks>(json, "start");
  return unchecked(start, required<Ticks>(json, "end"));
}

}  // namespace tolva::TolvaCore
