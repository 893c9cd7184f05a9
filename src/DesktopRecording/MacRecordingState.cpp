#include "DesktopRecording/MacRecordingState.hpp"

#include <algorithm>

namespace tolva::DesktopRecording {

using Transport = SystemAudio::AudioDeviceInfo::Transport;

std::optional<SystemAudio::AudioDeviceInfo> MacRecordingState::chosenMicrophone() const {
  if (microphoneUID) {
    const auto byUID = std::ranges::find(microphones, *microphoneUID, &SystemAudio::AudioDeviceInfo::uid);
    if (byUID != microphones.end()) return *byUID;
  }
  const auto byDefault = std::ranges::find_if(microphones, &SystemAudio::AudioDeviceInfo::isDefault);
  if (byDefault != microphones.end()) return *byDefault;
  if (microphones.empty()) return std::nullopt;
  return microphones.front();
}

std::optional<SystemAudio::AudioDeviceInfo> MacRecordingState::builtInMicrophone() const {
  const auto found = std::ranges::find(microphones, Transport::builtIn, &SystemAudio::AudioDeviceInfo::transport);
  if (found == microphones.end()) return std::nullopt;
  return *found;
}

std::vector<SoundApp> MacRecordingState::playingApps() const {
  std::vector<SoundApp> playing;
  std::ranges::copy_if(apps, std::back_inserter(playing), &SoundApp::isPlaying);
  return playing;
}

bool MacRecordingState::callUsesSpeakers() const {
  return source == MacRecordingSource::call && output == AudioOutput::macSpeakers;
}

bool MacRecordingState::asksAboutPatients() const {
  return asksClinicalMaterial && mode == TolvaCore::RecordingMode::meeting;
}

bool MacRecordingState::canStart() const {
  if (phase != Phase::setup) return false;
  if (usesMicrophone(source) && !chosenMicrophone()) return false;
  return mode != TolvaCore::RecordingMode::session || patientFolderID.has_value();
}

bool MacRecordingState::hearsNothing() const {
  return phase == Phase::recording && !isPaused && running && recordsSystemAudio(running->source) &&
         (hearing == Hearing::notHearing || hearing == Hearing::stalled);
}

bool MacRecordingState::recordsOtherSounds() const {
  const auto recorded = running ? running->source : source;
  if (!recordsSystemAudio(recorded)) return false;
  const auto& target = running ? running->tapTarget : soundFrom;
  return !target.appID.has_value();
}

PermissionState MacRecordingState::permission(RecordingPermission permission) const {
  return permission == RecordingPermission::microphone ? microphonePermission : systemAudioPermission;
}

bool MacRecordingState::permissionsGranted() const {
  if (phase != Phase::permissions) return false;
  return std::ranges::all_of(permissions(source),
                             [&](auto needed) { return permission(needed) == PermissionState::allowed; });
}

MacRecordingRequest MacRecordingState::request() const {
  const bool isSession = mode == TolvaCore::RecordingMode::session;
  std::optional<std::string> microphone;
  if (usesMicrophone(source))
    if (const auto chosen = chosenMicrophone()) microphone = chosen->uid;
  return {source,
          soundFrom,
          microphone,
          mode,
          speakers,
          language,
          isSession ? patientFolderID : std::nullopt,
          isSession ? std::optional(sessionType) : std::nullopt,
          asksAboutPatients() && discussesPatients};
}

void MacRecordingState::setPatientFolderID(std::optional<TolvaCore::Uuid> id) {
  patientFolderID = id;
  if (!id) return;
  const auto found = std::ranges::find(patientFolders, *id, &PatientFolder::id);
  if (found != patientFolders.end()) sessionType = found->sessionType;
}

void MacRecordingState::setMode(TolvaCore::RecordingMode newMode) {
  mode = newMode;
  if (mode == TolvaCore::RecordingMode::session && !patientFolderID && !patientFolders.empty())
    setPatientFolderID(patientFolders.front().id);
}

}  // namespace tolva::DesktopRecording
