#include "TolvaCore/Diarization.hpp"

namespace tolva::TolvaCore {

const Diarization& Diarization::empty() {
  static const Diarization none;
  return none;
}

Json Diarization::toJson() const {
  Json json = Json::object();
  put(json, "turns", turns);
  put(json, "exclusiveTurns", exclusiveTurns);
  put(json, "overlaps", overlaps);
  put(json, "speakerCount", speakerCount);
  json["embeddings"] = encodeFlatMap(embeddings);
  return json;
}

Diarization Diarization::fromJson(const Json& json) {
  Diarization diarization;
  diarization.turns = required<std::vector<SpeakerTurn>>(json, "turns");
  diarization.exclusiveTurns = required<std::vector<SpeakerTurn>>(json, "exclusiveTurns");
  diarization.overlaps = required<std::vector<SampleRange>>(json, "overlaps");
  diarization.speakerCount = required<std::int64_t>(json, "speakerCount");
  diarization.embeddings = decodeFlatMap<SpeakerID, std::vector<float>>(requireKey(json, "embeddings"));
  return diarization;
}

}  // namespace tolva::TolvaCore
