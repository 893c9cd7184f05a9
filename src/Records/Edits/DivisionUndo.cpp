#include "Records/Edits/DivisionUndo.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json DivisionUndo::toJson() const {
  Json json = Json::object();
  json["speakers"] = TolvaCore::encodeFlatMap(speakers);
  TolvaCore::putOptional(json, "declaredParticipants", declaredParticipants);
  TolvaCore::put(json, "speakerEdits", speakerEdits);
  return json;
}

DivisionUndo DivisionUndo::fromJson(const Json& json) {
  return {TolvaCore::decodeFlatMap<TolvaCore::SpeakerID, SpeakerLabel>(TolvaCore::requireKey(json, "speakers")),
          TolvaCore::optional<std::int64_t>(json, "declaredParticipants"),
          TolvaCore::required<std::vector<EditAction>>(json, "speakerEdits")};
}

}  // namespace tolva::Records
