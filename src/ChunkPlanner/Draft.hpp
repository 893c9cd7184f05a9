#pragma once
#include "ChunkPlanner/ChunkPlannerSettings.hpp"
#include "ChunkPlanner/TickRanges.hpp"
#include "TolvaCore/BoundaryKind.hpp"

#include <vector>

namespace tolva::ChunkPlanner {

// A chunk before short ones are merged and all are numbered.
struct Draft {
  Ticks start = 0;
  Ticks end = 0;
  TolvaCore::BoundaryKind boundary = TolvaCore::BoundaryKind::end;
  Ticks shared = 0;  // ticks shared with the next draft
  bool operator==(const Draft&) const = default;
};

// Drafts holding less than `minimumChunkTicks` of activity merge into the
// neighbour across the smaller gap, when the gap is small enough, the pair
// shares no sound and the merged draft stays within `maximumTicks`.
std::vector<Draft> mergeShortDrafts(std::vector<Draft> drafts, const TickRanges& activity,
                                    const ChunkPlannerSettings::Resolved& settings);

}  // namespace tolva::ChunkPlanner
