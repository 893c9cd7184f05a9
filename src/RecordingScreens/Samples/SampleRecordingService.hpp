#pragma once
#include "DesktopRecording/MacRecording.hpp"

#include <mutex>

namespace tolva::RecordingScreens {

// A recording service for the gallery: a built-in microphone and a
// Bluetooth headset, three applications of which two play, the sound on the
// speakers, and permissions as given (asking grants them). A recording
// reports at once 12:34 recorded, a quiet microphone and a good call level.
class SampleRecordingService final : public DesktopRecording::MacRecording {
 public:
  explicit SampleRecordingService(DesktopRecording::PermissionState permissions);

  std::vector<SystemAudio::AudioDeviceInfo> microphones() override;
  std::vector<DesktopRecording::SoundApp> apps() override;
  DesktopRecording::AudioOutput output() override { return DesktopRecording::AudioOutput::macSpeakers; }
  DesktopRecording::PermissionState permission(DesktopRecording::RecordingPermission permission) override;
  DesktopRecording::PermissionState requestPermission(DesktopRecording::RecordingPermission permission) override;
  void openSettings(DesktopRecording::RecordingPermission) override {}
  std::shared_ptr<DesktopRecording::MacRecordingEvents> start(const DesktopRecording::MacRecordingRequest&) override;
  void pause() override {}
  void resume() override {}
  TolvaCore::Marker markMoment(TolvaCore::Marker::Kind kind) override;
  void finish() override;

 private:
  std::mutex mutex_;
  DesktopRecording::PermissionState microphone_, systemAudio_;
  std::shared_ptr<DesktopRecording::MacRecordingEvents> events_;
};

}  // namespace tolva::RecordingScreens
