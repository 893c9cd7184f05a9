#include "RecordingScreens/Samples/SampleRecordingService.hpp"

namespace tolva::RecordingScreens {

using namespace DesktopRecording;
using Transport = SystemAudio::AudioDeviceInfo::Transport;

SampleRecordingService::SampleRecordingService(PermissionState permissions)
    : microphone_(permissions), systemAudio_(permissions) {}

std::vector<SystemAudio::AudioDeviceInfo> SampleRecordingService::microphones() {
  return {{1, "built-in", "Built-in Microphone", Transport::builtIn, true},
          {2, "headset", "Headset", Transport::bluetooth, false}};
}

std::vector<SoundApp> SampleRecordingService::apps() {
  return {{"org.jitsi.meet", "Jitsi Meet", false, true},
          {"web", "Firefox", true, true},
          {"org.music", "Music", false, false}};
}

PermissionState SampleRecordingService::permission(RecordingPermission permission) {
  std::lock_guard lock(mutex_);
  return permission == RecordingPermission::microphone ? microphone_ : systemAudio_;
}

PermissionState SampleRecordingService::requestPermission(RecordingPermission permission) {
  std::lock_guard lock(mutex_);
  auto& state = permission == RecordingPermission::microphone ? microphone_ : systemAudio_;
  if (state == PermissionState::notAsked) state = PermissionState::allowed;
  return state;
}

std::shared_ptr<MacRecordingEvents> SampleRecordingService::start(const MacRecordingRequest&) {
  std::lock_guard lock(mutex_);
  events_ = std::make_shared<MacRecordingEvents>();
  events_->yield({MacRecordingEvent::Elapsed{754.6}});
  events_->yield({MacRecordingEvent::Level{TolvaCore::RecordingTrackRole::microphone, {-48, Capture::LevelState::tooQuiet}}});
  events_->yield({MacRecordingEvent::Level{TolvaCore::RecordingTrackRole::system, {-14, Capture::LevelState::fine}}});
  events_->yield({MacRecordingEvent::SystemHearing{SystemAudio::TapWatchdog::Hearing::hearing}});
  return events_;
}

TolvaCore::Marker SampleRecordingService::markMoment(TolvaCore::Marker::Kind kind) {
  return {TolvaCore::Uuid::random(), kind, 0, std::nullopt};
}

void SampleRecordingService::finish() {
  std::lock_guard lock(mutex_);
  if (events_) events_->finish();
}

}  // namespace tolva::RecordingScreens
