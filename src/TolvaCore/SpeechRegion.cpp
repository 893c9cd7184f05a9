#include "TolvaCore/SpeechRegion.hpp"

namespace tolva::TolvaCore {

Json SpeechRegion::toJson() const {
  Json json = Json::object();
  put(json, "range", range);
  put(json, "probability", probability);
  return json;
}

SpeechRegion SpeechRegion::fromJson(const Json& json) {
  SpeechRegion region;
  region.range = required<SampleRange>(json, "range");
  region.probability = required<float>(json, "probability");
  return region;
}

}  // namespace tolva::TolvaCore
