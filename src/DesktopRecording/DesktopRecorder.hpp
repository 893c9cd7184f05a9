#pragma once
#include "Capture/TrackRecorder.hpp"
#include "DesktopRecording/MacRecording.hpp"
#include "Platform/RecordingPermissions/RecordingPermissions.hpp"
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <filesystem>
#include <mutex>
#include <thread>

namespace tolva::DesktopRecording {

// The recording service over the capture module's multi-track recorder on
// an audio host: each recording in a "recording-<UUID>" folder of its own,
// handed with its manifest to `onFinished` when it ends. The machine is kept
// awake (when `keepAwake` is given) from the start until the recording ends.
// Whether the microphone and the other applications' sound may be recorded
// is `permissions`' answer (always yes when none is given); no sound service
// counts as refused, whose advice covers it. Operations run one at a time.
class DesktopRecorder final : public MacRecording {
 public:
  // Takes the finished recording; the folder still holds its segments.
  using Finished = std::function<void(const MacRecordingRequest& request, const TolvaCore::RecordingManifest& manifest,
                                      const std::filesystem::path& folder)>;

  DesktopRecorder(Platform::AudioHost& host, const TolvaCore::Clock& continuousClock,
                  const TolvaCore::WallClock& wallClock, std::filesystem::path recordingsFolder, Finished onFinished,
                  Platform::SleepInhibitor* keepAwake = nullptr,
                  Platform::RecordingPermissions* permissions = nullptr);
  ~DesktopRecorder() override;

  std::vector<SystemAudio::AudioDeviceInfo> microphones() override;
  std::vector<SoundApp> apps() override;
  // Speakers and headphones cannot be told apart here.
  AudioOutput output() override { return AudioOutput::unknown; }
  PermissionState permission(RecordingPermission permission) override;
  // The desktop has no prompt of its own to show: asking reads the answer again.
  PermissionState requestPermission(RecordingPermission permission) override { return this->permission(permission); }
  void openSettings(RecordingPermission) override;
  // Throws Capture::RecorderError when the tracks cannot start, and
  // invalidState while a recording runs.
  std::shared_ptr<MacRecordingEvents> start(const MacRecordingRequest& request) override;
  void pause() override;
  void resume() override;
  TolvaCore::Marker markMoment(TolvaCore::Marker::Kind kind) override;
  // Stops the recording and hands it on; what `onFinished` throws passes.
  void finish() override;

 private:
  struct Running {
    MacRecordingRequest request;
    std::filesystem::path folder;
    std::unique_ptr<Capture::TrackRecorder> recorder;
    std::shared_ptr<MacRecordingEvents> events;
    std::thread forwarder;
    Platform::SleepHold awake;
  };
  Running& running();
  void endForwarding();

  Platform::AudioHost& host_;
  const TolvaCore::Clock& continuousClock_;
  const TolvaCore::WallClock& wallClock_;
  const std::filesystem::path recordingsFolder_;
  const Finished onFinished_;
  Platform::SleepInhibitor* const keepAwake_;
  Platform::RecordingPermissions* const permissions_;
  std::mutex mutex_;
  std::optional<Running> running_;
};

}  // namespace tolva::DesktopRecording
