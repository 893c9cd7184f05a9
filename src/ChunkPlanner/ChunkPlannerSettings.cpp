#include "ChunkPlanner/ChunkPlannerSettings.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::ChunkPlanner {

using TolvaCore::Json;

const ChunkPlannerSettings& ChunkPlannerSettings::standard() {
  static const ChunkPlannerSettings settings{};
  return settings;
}

ChunkPlannerSettings::Resolved ChunkPlannerSettings::resolved() const {
  Resolved r{};
  r.maximumTicks = std::max<Ticks>(maximumTicks, 48'000);
  r.targetTicks = std::min(std::max<Ticks>(targetTicks, 48'000), r.maximumTicks);
  r.skipSilenceTicks = std::max<Ticks>(skipSilenceTicks, 1);
  r.leadInTicks = std::clamp<Ticks>(leadInTicks, 0, r.skipSilenceTicks - 1);
  r.tailTicks = std::clamp<Ticks>(tailTicks, 0, r.skipSilenceTicks - 1 - r.leadInTicks);
  r.minimumCutPauseTicks = std::max<Ticks>(minimumCutPauseTicks, 1);
  r.overlapGuardTicks = std::max<Ticks>(overlapGuardTicks, 0);
  r.valleySmoothingTicks = std::max<Ticks>(valleySmoothingTicks, 0);
  r.valleyDepthDB = std::isfinite(valleyDepthDB) ? valleyDepthDB : 10.0;
  r.valleyProbability = std::isfinite(valleyProbability) ? valleyProbability : 0.5;
  r.forcedOverlapTicks = std::min(std::max<Ticks>(forcedOverlapTicks, 0), r.targetTicks / 2);
  r.valleyHalfOverlapTicks = valleyOverlapTicks < 0 ? 0 : std::min(valleyOverlapTicks, r.targetTicks / 2) / 2;
  r.minimumChunkTicks = std::max<Ticks>(minimumChunkTicks, 0);
  r.shortChunkMergeGapTicks = std::max<Ticks>(shortChunkMergeGapTicks, 0);
  return r;
}

Json ChunkPlannerSettings::toJson() const {
  using TolvaCore::encode;
  return Json{{"targetTicks", targetTicks},
              {"maximumTicks", maximumTicks},
              {"skipSilenceTicks", skipSilenceTicks},
              {"leadInTicks", leadInTicks},
              {"tailTicks", tailTicks},
              {"minimumCutPauseTicks", minimumCutPauseTicks},
              {"overlapGuardTicks", overlapGuardTicks},
              {"valleySmoothingTicks", valleySmoothingTicks},
              {"valleyDepthDB", encode(valleyDepthDB)},
              {"valleyProbability", encode(valleyProbability)},
              {"forcedOverlapTicks", forcedOverlapTicks},
              {"valleyOverlapTicks", valleyOverlapTicks},
              {"minimumChunkTicks", minimumChunkTicks},
              {"shortChunkMergeGapTicks", shortChunkMergeGapTicks}};
}

ChunkPlannerSettings ChunkPlannerSettings::fromJson(const Json& json) {
  using TolvaCore::required;
  ChunkPlannerSettings s;
  s.targetTicks = required<Ticks>(json, "targetTicks");
  s.maximumTicks = required<Ticks>(json, "maximumTicks");
  s.skipSilenceTicks = required<Ticks>(json, "skipSilenceTicks");
  s.leadInTicks = required<Ticks>(json, "leadInTicks");
  s.tailTicks = required<Ticks>(json, "tailTicks");
  s.minimumCutPauseTicks = required<Ticks>(json, "minimumCutPauseTicks");
  s.overlapGuardTicks = required<Ticks>(json, "overlapGuardTicks");
  s.valleySmoothingTicks = required<Ticks>(json, "valleySmoothingTicks");
  s.valleyDepthDB = required<float>(json, "valleyDepthDB");
  s.valleyProbability = required<float>(json, "valleyProbability");
  s.forcedOverlapTicks = required<Ticks>(json, "forcedOverlapTicks");
  s.valleyOverlapTicks = required<Ticks>(json, "valleyOverlapTicks");
  s.minimumChunkTicks = required<Ticks>(json, "minimumChunkTicks");
  s.shortChunkMergeGapTicks = required<Ticks>(json, "shortChunkMergeGapTicks");
  return s;
}

}  // namespace tolva::ChunkPlanner
