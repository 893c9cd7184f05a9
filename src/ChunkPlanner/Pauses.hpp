#pragma once
#include "ChunkPlanner/ChunkPlannerSettings.hpp"
#include "ChunkPlanner/TickRanges.hpp"

#include <optional>
#include <vector>

namespace tolva::ChunkPlanner {

// A silent gap where a cut may go. Tier 1 gaps lie between activity ranges;
// tier 2 gaps lie between speech ranges where a turn or crosstalk still marks
// somebody as speaking.
struct Pause {
  TickRange range;
  int tier = 1;
  TickRange clear;  // the longest piece of `range` away from crosstalk
  bool touchesCrosstalk = false;
};

// The pieces of `candidate` that keep `guard` ticks away from every crosstalk range.
TickRanges clearPieces(TickRange candidate, const TickRanges& overlaps, Ticks guard);

// The pauses of one island, sorted by start.
std::vector<Pause> pauses(const TickRanges& islandActivity, const TickRanges& islandSpeech, const TickRanges& overlaps,
                          const ChunkPlannerSettings::Resolved& settings);

// The cut point of the best pause among those from `from` on that start before
// `limit`, preferring cuts at or after `minimum`, tier 1, long pauses and
// pauses away from crosstalk; none when no pause fits.
std::optional<Ticks> choosePause(const std::vector<Pause>& pauses, std::size_t from, Ticks limit, Ticks minimum);

}  // namespace tolva::ChunkPlanner
