#pragma once
#include "ChunkPlanner/ChunkPlannerInput.hpp"
#include "ChunkPlanner/ChunkPlannerSettings.hpp"
#include "TolvaCore/ChunkPlan.hpp"

namespace tolva::ChunkPlanner {

inline constexpr std::int64_t plannerVersion = 2;

// Cuts one track's speech into recognition chunks of at most the resolved
// `maximumTicks`, preferring pauses, then energy valleys, then forced cuts
// with an overlap, and lists the silences no chunk covers. Pure: never
// fails, untidy input is absorbed, the same input gives the same plan.
// Safe from any thread.
TolvaCore::ChunkPlan plan(const ChunkPlannerInput& input, const ChunkPlannerSettings& settings);

}  // namespace tolva::ChunkPlanner
