#include "TolvaCore/FrameFeatures.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

std::int64_t FrameFeatures::frameIndex(Ticks tick) const {
  if (hopTicks < 1 || energyDB.empty()) return 0;
  const std::int64_t frame = tick / hopTicks;
  if (frame < 0) return 0;
  return std::min(frame, static_cast<std::int64_t>(energyDB.size()) - 1);
}

Json FrameFeatures::toJson() const {
  Json json = Json::object();
  put(json, "hopTicks", hopTicks);
  put(json, "energyDB", energyDB);
  put(json, "speechProbability", speechProbability);
  return json;
}

FrameFeatures FrameFeatures::fromJson(const Json& json) {
  FrameFeatures features;
  features.hopTicks = required<Ticks>(json, "hopTicks");
  features.energyDB = required<std::vector<float>>(json, "energyDB");
  features.speechProbability = required<std::vector<float>>(json, "speechProbability");
  return features;
}

}  // namespace tolva::TolvaCore
