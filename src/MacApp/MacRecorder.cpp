// The track recorder's header reads before Qt's, whose `emit` macro it would trip on.
#include "Capture/TrackRecorder.hpp"
#include "DesktopRecording/DesktopRecorder.hpp"
#include "MacApp/MacRecorder.hpp"

#include "MacApp/MacApp.hpp"

namespace tolva::MacApp {

using namespace DesktopRecording;

struct MacRecorder::Running {};

MacRecorder::MacRecorder(RecorderServices services, std::shared_ptr<Platform::Preferences> preferences)
    : services_(std::move(services)),
      preferences_(std::move(preferences)),
      queries_(std::make_unique<DesktopRecorder>(
          *services_.host, *services_.continuousClock, *services_.wallClock, std::filesystem::path{},
          [](const MacRecordingRequest&, const TolvaCore::RecordingManifest&, const std::filesystem::path&) {},
          nullptr, services_.permissions.get())) {}

MacRecorder::~MacRecorder() = default;

void MacRecorder::setApp(MacApp* app) { app_ = app; }

std::vector<SystemAudio::AudioDeviceInfo> MacRecorder::microphones() { return queries_->microphones(); }
std::vector<SoundApp> MacRecorder::apps() { return queries_->apps(); }
AudioOutput MacRecorder::output() { return queries_->output(); }
PermissionState MacRecorder::permission(RecordingPermission permission) { return queries_->permission(permission); }
PermissionState MacRecorder::requestPermission(RecordingPermission permission) {
  return queries_->requestPermission(permission);
}
void MacRecorder::openSettings(RecordingPermission permission) { queries_->openSettings(permission); }

std::shared_ptr<MacRecordingEvents> MacRecorder::start(const MacRecordingRequest&) {
  throw Capture::RecorderError::invalidState();
}
void MacRecorder::pause() {}
void MacRecorder::resume() {}
TolvaCore::Marker MacRecorder::markMoment(TolvaCore::Marker::Kind kind) {
  return TolvaCore::Marker{TolvaCore::Uuid::random(), kind, 0, std::nullopt};
}
void MacRecorder::finish() {}
bool MacRecorder::isRecording() const {
  std::lock_guard lock(mutex_);
  return running_ != nullptr;
}

}  // namespace tolva::MacApp
