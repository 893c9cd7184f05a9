#pragma once
#include "DesktopRecording/MacRecordingRequest.hpp"
#include "SystemAudio/AudioDeviceInfo.hpp"
#include "SystemAudio/TapWatchdog.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <map>
#include <optional>
#include <vector>

namespace tolva::DesktopRecording {

// Everything the desktop recording model shows and the rules between its
// fields, without Qt: the model holds one and publishes its changes.
struct MacRecordingState {
  enum class Phase { setup, permissions, starting, recording, finishing };
  using Hearing = SystemAudio::TapWatchdog::Hearing;
  using Role = TolvaCore::RecordingTrackRole;

  bool isPreparing = false;  // the new-recording set-up is open
  MacRecordingSource source = MacRecordingSource::call;
  SystemAudio::TapTarget soundFrom;
  std::optional<std::string> microphoneUID;
  std::vector<SystemAudio::AudioDeviceInfo> microphones;
  std::vector<SoundApp> apps;
  AudioOutput output = AudioOutput::unknown;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::meeting;
  std::vector<TolvaCore::RecordingMode> modes{TolvaCore::RecordingMode::session, TolvaCore::RecordingMode::meeting,
                                              TolvaCore::RecordingMode::lecture,
                                              TolvaCore::RecordingMode::conversation};
  SpeakerHint speakers = SpeakerHint::detect();
  TolvaCore::LanguageCode language;
  std::vector<TolvaCore::LanguageCode> languages;
  std::vector<PatientFolder> patientFolders;
  std::optional<TolvaCore::Uuid> patientFolderID;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;
  bool asksClinicalMaterial = false;
  bool discussesPatients = false;
  bool startFailed = false;  // the last start was refused by the service
  PermissionState microphonePermission = PermissionState::notAsked;
  PermissionState systemAudioPermission = PermissionState::notAsked;
  Phase phase = Phase::setup;
  std::optional<MacRecordingRequest> running;
  bool isPaused = false;
  double elapsedSeconds = 0;
  std::map<Role, TrackLevel> levels;  // the last level per track
  Hearing hearing = Hearing::waiting;
  std::vector<TolvaCore::Marker> markers;

  // The listed microphone of `microphoneUID`, else the default input, else
  // the first; none without microphones.
  std::optional<SystemAudio::AudioDeviceInfo> chosenMicrophone() const;
  std::optional<SystemAudio::AudioDeviceInfo> builtInMicrophone() const;
  std::vector<SoundApp> playingApps() const;
  bool callUsesSpeakers() const;
  bool asksAboutPatients() const;
  bool canStart() const;
  bool isRecording() const { return phase == Phase::recording || phase == Phase::finishing; }
  bool hearsNothing() const;
  bool recordsOtherSounds() const;
  bool permissionsGranted() const;
  PermissionState permission(RecordingPermission permission) const;
  MacRecordingRequest request() const;

  // Also takes the folder's session type when the id names a listed folder.
  void setPatientFolderID(std::optional<TolvaCore::Uuid> id);
  // A session needs a patient folder: the first listed one when none is chosen.
  void setMode(TolvaCore::RecordingMode newMode);

  bool operator==(const MacRecordingState&) const = default;
};

}  // namespace tolva::DesktopRecording
