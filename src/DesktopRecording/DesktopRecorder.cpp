#include "DesktopRecording/DesktopRecorder.hpp"

#include "Platform/SdBus/BusConnection.hpp"
#include "SystemAudio/AudioApp.hpp"
#include "SystemAudio/AudioDevices.hpp"

namespace tolva::DesktopRecording {

using Capture::TrackRecorderEvent;

DesktopRecorder::DesktopRecorder(Platform::AudioHost& host, const TolvaCore::Clock& continuousClock,
                                 const TolvaCore::WallClock& wallClock, std::filesystem::path recordingsFolder,
                                 Finished onFinished, Platform::SleepInhibitor* keepAwake,
                                 Platform::RecordingPermissions* permissions)
    : host_(host),
      continuousClock_(continuousClock),
      wallClock_(wallClock),
      recordingsFolder_(std::move(recordingsFolder)),
      onFinished_(std::move(onFinished)),
      keepAwake_(keepAwake),
      permissions_(permissions) {}

DesktopRecorder::~DesktopRecorder() {
  std::lock_guard lock(mutex_);
  if (!running_) return;
  try {
    running_->recorder->stop();  // ends its events, and so the forwarder
  } catch (const Capture::RecorderError&) {
    // Going away without finishing keeps nothing, so a failed stop changes nothing.
  }
  endForwarding();
}

std::vector<SystemAudio::AudioDeviceInfo> DesktopRecorder::microphones() {
  return SystemAudio::AudioDevices::microphones(host_);
}

std::vector<SoundApp> DesktopRecorder::apps() {
  std::vector<SoundApp> apps;
  for (const auto& app : SystemAudio::AudioApp::all(host_))
    apps.push_back({app.id, app.id, app.kind == SystemAudio::AudioApp::Kind::safariAndWebContent, app.isPlayingSound()});
  return apps;
}

PermissionState DesktopRecorder::permission(RecordingPermission permission) {
  if (!permissions_) return PermissionState::allowed;
  using Platform::PermissionAnswer;
  const auto sound = permission == RecordingPermission::microphone ? Platform::RecordedSound::microphone
                                                                   : Platform::RecordedSound::applications;
  switch (permissions_->answer(sound)) {
    case PermissionAnswer::allowed: return PermissionState::allowed;
    case PermissionAnswer::notAsked: return PermissionState::notAsked;
    case PermissionAnswer::denied:
    case PermissionAnswer::noSoundService: break;
  }
  return PermissionState::refused;
}

void DesktopRecorder::openSettings(RecordingPermission) {
  if (permissions_) permissions_->openSoundSettings();
}

std::shared_ptr<MacRecordingEvents> DesktopRecorder::start(const MacRecordingRequest& request) {
  std::lock_guard lock(mutex_);
  if (running_) throw Capture::RecorderError::invalidState();
  Capture::TrackRecorderConfiguration configuration;
  const auto folder = recordingsFolder_ / ("recording-" + TolvaCore::Uuid::random().text());
  configuration.recording = {folder, 60, true, 3};
  configuration.source = request.source;
  configuration.microphoneUID = request.microphoneUID;
  configuration.tapTarget = request.tapTarget;
  auto recorder = std::make_unique<Capture::TrackRecorder>(
      configuration, Capture::TrackRecorder::hostServices(host_, configuration, continuousClock_, wallClock_,
                                                          [] { return true; }));
  Platform::SleepHold awake;
  if (keepAwake_) {
    try {
      awake = keepAwake_->hold("Recording");
    } catch (const Platform::BusError&) {
      // Staying awake is a courtesy: without logind the recording still runs.
    }
  }
  recorder->start();
  auto events = std::make_shared<MacRecordingEvents>(TolvaCore::BufferingPolicy::newest(1024));
  std::thread forwarder([events, source = &recorder->events()] {
    while (auto event = source->next()) {
      if (const auto* elapsed = std::get_if<TrackRecorderEvent::Elapsed>(&event->value))
        events->yield({MacRecordingEvent::Elapsed{double(elapsed->ticks) / 48'000.0}});
      else if (const auto* level = std::get_if<TrackRecorderEvent::Level>(&event->value))
        events->yield({MacRecordingEvent::Level{level->track, {level->db, level->state}}});
      else if (const auto* hearing = std::get_if<TrackRecorderEvent::SystemHearing>(&event->value))
        events->yield({MacRecordingEvent::SystemHearing{hearing->hearing}});
      else if (std::holds_alternative<TrackRecorderEvent::Failed>(event->value))
        events->yield({MacRecordingEvent::Failed{}});
    }
    events->finish();
  });
  running_.emplace(Running{request, folder, std::move(recorder), events, std::move(forwarder), std::move(awake)});
  return events;
}

DesktopRecorder::Running& DesktopRecorder::running() {
  if (!running_) throw Capture::RecorderError::invalidState();
  return *running_;
}

void DesktopRecorder::pause() {
  std::lock_guard lock(mutex_);
  running().recorder->pause();
}

void DesktopRecorder::resume() {
  std::lock_guard lock(mutex_);
  running().recorder->resume();
}

TolvaCore::Marker DesktopRecorder::markMoment(TolvaCore::Marker::Kind kind) {
  std::lock_guard lock(mutex_);
  return running().recorder->addMarker(kind, std::nullopt);
}

// The forwarder reads the recorder's events, which end with its stop; the
// recorder goes only after the forwarder has.
void DesktopRecorder::endForwarding() {
  if (running_->forwarder.joinable()) running_->forwarder.join();
  running_.reset();
}

void DesktopRecorder::finish() {
  std::lock_guard lock(mutex_);
  auto& recording = running();
  const auto request = recording.request;
  const auto folder = recording.folder;
  // A last segment that cannot be sealed still leaves the manifest of what
  // was; a second stop answers it.
  std::optional<TolvaCore::RecordingManifest> manifest;
  try {
    manifest = recording.recorder->stop();
  } catch (const Capture::RecorderError&) {
    manifest = recording.recorder->stop();
  }
  endForwarding();
  onFinished_(request, *manifest, folder);
}

}  // namespace tolva::DesktopRecording
