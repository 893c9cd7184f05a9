#pragma once
#include "DesktopRecording/RecordingChoices.hpp"
#include "SystemAudio/TapTarget.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"

namespace tolva::DesktopRecording {

// What to record.
struct MacRecordingRequest {
  MacRecordingSource source = MacRecordingSource::call;
  SystemAudio::TapTarget tapTarget;
  std::optional<std::string> microphoneUID;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::meeting;
  SpeakerHint speakers;
  TolvaCore::LanguageCode language;
  std::optional<TolvaCore::Uuid> folderID;  // a patient folder
  std::optional<TolvaCore::SessionType> sessionType;
  bool isClinicalMaterial = false;

  // The exact count of a meeting or conversation; none otherwise.
  std::optional<std::int64_t> declaredParticipants() const {
    const bool counted = mode == TolvaCore::RecordingMode::meeting || mode == TolvaCore::RecordingMode::conversation;
    return counted ? speakers.exactly : std::nullopt;
  }

  bool operator==(const MacRecordingRequest&) const = default;
};

}  // namespace tolva::DesktopRecording
