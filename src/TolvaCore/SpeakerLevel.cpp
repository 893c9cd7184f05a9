#include "TolvaCore/SpeakerLevel.hpp"

namespace tolva::TolvaCore {

Json SpeakerLevel::toJson() const {
  Json json = Json::object();
  put(json, "speaker", speaker);
  put(json, "activeLevelDB", activeLevelDB);
  put(json, "signalToNoiseDB", signalToNoiseDB);
  put(json, "speakingShare", speakingShare);
  return json;
}

SpeakerLevel SpeakerLevel::fromJson(const Json& json) {
  SpeakerLevel level;
  level.speaker = required<SpeakerID>(json, "speaker");
  level.activeLevelDB = required<double>(json, "activeLevelDB");
  level.signalToNoiseDB = required<double>(json, "signalToNoiseDB");
  level.speakingShare = required<double>(json, "speakingShare");
  return level;
}

}  // namespace tolva::TolvaCore
