#pragma once
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SpeakerTurn.hpp"
#include "TolvaCore/SpeechRegion.hpp"

#include <vector>

namespace tolva::ChunkPlanner {

// What the planner knows of one track. The lists need not be sorted,
// disjoint or inside the track.
struct ChunkPlannerInput {
  std::vector<TolvaCore::SpeechRegion> speech;  // only the ranges are used
  std::vector<TolvaCore::SpeakerTurn> turns;    // only the ranges are used
  std::vector<TolvaCore::SampleRange> overlaps; // crosstalk
  TolvaCore::FrameFeatures features;
  TolvaCore::Ticks totalTicks = 0;
};

}  // namespace tolva::ChunkPlanner
