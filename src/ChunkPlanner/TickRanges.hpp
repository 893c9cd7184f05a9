#pragma once
// Sorted, disjoint half-open tick ranges and the bisections over them that
// keep planning close to linear on recordings of hours.
#include "TolvaCore/Timeline.hpp"

#include <optional>
#include <vector>

namespace tolva::ChunkPlanner {

using TolvaCore::Ticks;

struct TickRange {
  Ticks start = 0;
  Ticks end = 0;
  Ticks length() const { return end - start; }
  bool operator==(const TickRange&) const = default;
};

using TickRanges = std::vector<TickRange>;

// Clipped to 0 … limit, empty ranges dropped, sorted, and overlapping or
// touching ranges merged.
TickRanges normalized(TickRanges ranges, Ticks limit);

// Index of the first range whose end lies after `tick` (size when none).
std::size_t firstEndingAfter(const TickRanges& ranges, Ticks tick);

// Whether some range reaches into the half-open span from … to.
bool intersects(const TickRanges& ranges, Ticks from, Ticks to);

// Whether `tick` lies in some range, both of its ends included.
bool insideInclusive(const TickRanges& ranges, Ticks tick);

// The first and last active tick inside from … to, or none.
std::optional<TickRange> activitySpan(const TickRanges& activity, Ticks from, Ticks to);

}  // namespace tolva::ChunkPlanner
