#include "Records/FolderDetails.hpp"
#include "Records/RetentionSettings.hpp"
#include "Records/SessionDetails.hpp"
#include "Records/SpeakerLabel.hpp"
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json RetentionSettings::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "audioDaysAfterVerification", audioDaysAfterVerification);
  TolvaCore::putOptional(json, "transcriptYears", transcriptYears);
  return json;
}

RetentionSettings RetentionSettings::fromJson(const Json& json) {
  return {TolvaCore::optional<std::int64_t>(json, "audioDaysAfterVerification"),
          TolvaCore::optional<std::int64_t>(json, "transcriptYears")};
}

Json SpeakerLabel::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "name", name);
  TolvaCore::putOptional(json, "role", role);
  return json;
}

SpeakerLabel SpeakerLabel::fromJson(const Json& json) {
  return {TolvaCore::optional<std::string>(json, "name"), TolvaCore::optional<TolvaCore::SpeakerRole>(json, "role")};
}

FolderDetails FolderDetails::of(const Folder& folder) {
  return {folder.displayCode, folder.name,  folder.defaultLanguage,
          folder.retention,   folder.notes, folder.sessionType};
}

Json FolderDetails::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "displayCode", displayCode);
  TolvaCore::put(json, "name", name);
  TolvaCore::put(json, "defaultLanguage", defaultLanguage);
  TolvaCore::put(json, "retention", retention);
  TolvaCore::put(json, "notes", notes);
  TolvaCore::putOptional(json, "sessionType", sessionType);
  return json;
}

FolderDetails FolderDetails::fromJson(const Json& json) {
  return {TolvaCore::required<std::string>(json, "displayCode"),
          TolvaCore::required<std::string>(json, "name"),
          TolvaCore::required<TolvaCore::LanguageCode>(json, "defaultLanguage"),
          TolvaCore::required<RetentionSettings>(json, "retention"),
          TolvaCore::required<std::string>(json, "notes"),
          TolvaCore::optional<TolvaCore::SessionType>(json, "sessionType")};
}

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
