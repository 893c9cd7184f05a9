#include "Records/SessionDetails.hpp"

namespace tolva::Records {

using TolvaCore::Json;

SessionDetails SessionDetails::of(const Session& session) {
  return {session.sessionType,
          session.language,
          session.title,
          session.speakers,
          session.isClinicalMaterial,
          session.declaredParticipants,
          session.failedAttempts == 0 ? std::nullopt : std::optional<std::int64_t>(session.failedAttempts)};
}

Json SessionDetails::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "sessionType", sessionType);
  TolvaCore::put(json, "language", language);
  TolvaCore::put(json, "title", title);
  json["speakers"] = TolvaCore::encodeFlatMap(speakers);
  TolvaCore::put(json, "isClinicalMaterial", isClinicalMaterial);
  TolvaCore::putOptional(json, "declaredParticipants", declaredParticipants);
  TolvaCore::putOptional(json, "failedAttempts", failedAttempts);
  return json;
}

SessionDetails SessionDetails::fromJson(const Json& json) {
  return {TolvaCore::optional<TolvaCore::SessionType>(json, "sessionType"),
          TolvaCore::required<TolvaCore::LanguageCode>(json, "language"),
          TolvaCore::required<std::string>(json, "title"),
          TolvaCore::decodeFlatMap<TolvaCore::SpeakerID, SpeakerLabel>(TolvaCore::requireKey(json, "speakers")),
          TolvaCore::required<bool>(json, "isClinicalMaterial"),
          TolvaCore::optional<std::int64_t>(json, "declaredParticipants"),
          TolvaCore::optional<std::int64_t>(json, "failedAttempts")};
}

}  // namespace tolva::Records
