#pragma once
#include "ChunkPlanner/ChunkPlannerSettings.hpp"
#include "ChunkPlanner/TickRanges.hpp"
#include "TolvaCore/FrameFeatures.hpp"

#include <optional>

namespace tolva::ChunkPlanner {

// The centre of the quietest, least speech-like frame between `minimum` and
// `limit`, when it lies deep enough below the chunk's median energy or its
// speech probability is low enough; none otherwise. Frames near crosstalk
// are never chosen.
std::optional<Ticks> valleyCut(Ticks minimum, Ticks limit, Ticks start, const TickRanges& overlaps,
                               const ChunkPlannerSettings::Resolved& settings, const TolvaCore::FrameFeatures& features);

// A cut at `limit`, moved back in 50 ms steps while it or the start of the
// overlap it leaves falls inside crosstalk; `limit` itself when no step
// after `minimum` is clear.
Ticks forcedCut(Ticks limit, Ticks minimum, const TickRanges& overlaps, const ChunkPlannerSettings::Resolved& settings);

}  // namespace tolva::ChunkPlanner
