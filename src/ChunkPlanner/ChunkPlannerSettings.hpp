#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Timeline.hpp"

namespace tolva::ChunkPlanner {

using TolvaCore::Ticks;

// The tunable values of the chunk planner, in ticks unless named in dB.
// Any values are accepted: `resolved()` turns them into working values.
struct ChunkPlannerSettings {
  Ticks targetTicks = 1'392'000;         // 29 s
  Ticks maximumTicks = 1'440'000;        // 30 s
  Ticks skipSilenceTicks = 96'000;       // 2 s
  Ticks leadInTicks = 19'200;            // 0.4 s
  Ticks tailTicks = 0;
  Ticks minimumCutPauseTicks = 14'400;   // 0.3 s
  Ticks overlapGuardTicks = 4'800;       // 0.1 s
  Ticks valleySmoothingTicks = 7'200;    // 0.15 s
  float valleyDepthDB = 10;
  float valleyProbability = 0.5f;
  Ticks forcedOverlapTicks = 144'000;    // 3 s
  Ticks valleyOverlapTicks = 96'000;     // 2 s
  Ticks minimumChunkTicks = 48'000;      // 1 s
  Ticks shortChunkMergeGapTicks = 240'000;  // 5 s

  // The working values of one planning.
  struct Resolved {
    Ticks targetTicks, maximumTicks, skipSilenceTicks, leadInTicks, tailTicks, minimumCutPauseTicks,
        overlapGuardTicks, valleySmoothingTicks;
    double valleyDepthDB, valleyProbability;
    Ticks forcedOverlapTicks, valleyHalfOverlapTicks, minimumChunkTicks, shortChunkMergeGapTicks;
    bool operator==(const Resolved&) const = default;
  };

  static const ChunkPlannerSettings& standard();

  // Clamps every value into the range the planner relies on: lead-in plus
  // tail stay below the skipped silence, so two islands never touch, and the
  // forced overlap stays at most half the target, so chunks always advance.
  Resolved resolved() const;

  bool operator==(const ChunkPlannerSettings&) const = default;

  // All fourteen keys, each required on reading.
  TolvaCore::Json toJson() const;
  static ChunkPlannerSettings fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::ChunkPlanner
