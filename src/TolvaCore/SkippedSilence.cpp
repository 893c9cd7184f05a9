#include "TolvaCore/SkippedSilence.hpp"

namespace tolva::TolvaCore {

Json SkippedSilence::toJson() const {
  Json json = Json::object();
  put(json, "startSample", startSample);
  put(json, "endSample", endSample);
  return json;
}

SkippedSilence SkippedSilence::fromJson(const Json& json) {
  SkippedSilence silence;
  silence.startSample = required<Ticks>(json, "startSample");
  silence.endSample = required<Ticks>(json, "endSample");
  return silence;
}

}  // namespace tolva::TolvaCore
