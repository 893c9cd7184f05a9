#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Timeline.hpp"

#include <cstddef>
#include <functional>
#include <optional>

namespace tolva::TolvaCore {

// A half-open range of ticks [start, end). Ranges built here always have
// end >= start; a range read from storage is taken unchanged and may not,
// in which case the operations simply follow their formulas (isEmpty is
// true, length is negative).
struct SampleRange {
  Ticks start = 0;
  Ticks end = 0;

  SampleRange() = default;
  // Throws std::logic_error when end < start.
  SampleRange(Ticks start, Ticks end);
  // Both bounds converted by Timeline::ticksFromSeconds; throws
  // std::logic_error when the rounded end precedes the rounded start.
  static SampleRange fromSeconds(double startSeconds, double endSeconds);
  // A range exactly as stored, without the end >= start check.
  static SampleRange unchecked(Ticks start, Ticks end);

  // The arithmetic below throws std::logic_error on 64-bit overflow.
  Ticks length() const;
  bool isEmpty() const { return start >= end; }
  double durationSeconds() const;
  double startSeconds() const { return Timeline::secondsFromTicks(start); }
  double endSeconds() const { return Timeline::secondsFromTicks(end); }
  // start + (end − start) / 2, the halving truncated toward zero.
  Ticks midpoint() const;

  bool contains(Ticks tick) const { return start <= tick && tick < end; }
  bool overlaps(const SampleRange& other) const { return other.start < end && start < other.end; }
  // The shared length, 0 when the two do not overlap.
  Ticks overlapTicks(const SampleRange& other) const;
  std::optional<SampleRange> intersection(const SampleRange& other) const;
  // 0 when the two overlap; otherwise the gap between them, measured the
  // same from either side.
  Ticks distance(const SampleRange& other) const;
  // Widened by `padding` on both sides and cut to `bounds`; throws
  // std::logic_error when self lies more than `padding` outside the bounds.
  SampleRange expanded(Ticks padding, const SampleRange& bounds) const;

  bool operator==(const SampleRange&) const = default;

  // {"start": ticks, "end": ticks}; both keys required.
  Json toJson() const;
  static SampleRange fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore

template <>
struct std::hash<tolva::TolvaCore::SampleRange> {
  std::size_t operator()(const tolva::TolvaCore::SampleRange& range) const noexcept {
    return std::hash<std::int64_t>{}(range.start) * 31 + std::hash<std::int64_t>{}(range.end);
  }
};
