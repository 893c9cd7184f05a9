#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Timeline.hpp"

#include <cstdint>
#include <vector>

namespace tolva::TolvaCore {

// Per-frame measurements of one track on a fixed grid: frame k covers ticks
// [k × hopTicks, (k + 1) × hopTicks). energyDB sets the number of frames.
struct FrameFeatures {
  Ticks hopTicks = 0;
  std::vector<float> energyDB;
  std::vector<float> speechProbability;  // 0 to 1, one per frame

  // The frame holding `tick`, clamped to the frames that exist; 0 when the
  // hop is below 1 tick or there are no frames.
  std::int64_t frameIndex(Ticks tick) const;

  bool operator==(const FrameFeatures&) const = default;

  // {"hopTicks", "energyDB", "speechProbability"}, all required.
  Json toJson() const;
  static FrameFeatures fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
