#pragma once
#include "Records/Session.hpp"
#include "TolvaCore/Json.hpp"

namespace tolva::Records {

// The sealed part of a session. Also carried (without `failedAttempts`) by
// the synced recording record.
struct SessionDetails {
  std::optional<TolvaCore::SessionType> sessionType;
  TolvaCore::LanguageCode language;
  std::string title;
  std::map<TolvaCore::SpeakerID, SpeakerLabel> speakers;
  bool isClinicalMaterial = false;
  std::optional<std::int64_t> declaredParticipants;
  std::optional<std::int64_t> failedAttempts;

  // The session's detail fields; a count of 0 failed attempts is left absent,
  // so details the store writes never hold "failedAttempts": 0.
  static SessionDetails of(const Session& session);

  // "speakers" is the flat array of speaker number and label pairs.
  TolvaCore::Json toJson() const;
  static SessionDetails fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
