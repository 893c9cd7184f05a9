#include "TolvaCore/SpeakerTurn.hpp"

namespace tolva::TolvaCore {

Json SpeakerTurn::toJson() const {
  Json json = Json::object();
  put(json, "speaker", speaker);
  put(json, "range", range);
  return json;
}

SpeakerTurn SpeakerTurn::fromJson(const Json& json) {
  SpeakerTurn turn;
  turn.speaker = required<SpeakerID>(json, "speaker");
  turn.range = required<SampleRange>(json, "range");
  return turn;
}

}  // namespace tolva::TolvaCore
