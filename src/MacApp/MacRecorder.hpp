#pragma once
#include "DesktopRecording/MacRecording.hpp"
#include "Platform/AudioHost/AudioHost.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Platform/RecordingPermissions/RecordingPermissions.hpp"
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"
#include "RecordingControl/RecordingPlan.hpp"
#include "TolvaCore/Clock.hpp"
#include "TolvaCore/WallClock.hpp"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace tolva::DesktopRecording {
class DesktopRecorder;
}

namespace tolva::MacApp {

class MacApp;

// What the recorder records with. A missing sleep inhibitor keeps nothing
// awake; missing permissions count as allowed.
struct RecorderServices {
  std::shared_ptr<Platform::AudioHost> host;
  std::shared_ptr<const TolvaCore::Clock> continuousClock;
  std::shared_ptr<const TolvaCore::WallClock> wallClock;
  std::shared_ptr<Platform::SleepInhibitor> keepAwake;
  std::shared_ptr<Platform::RecordingPermissions> permissions;
};

// The recording service behind the application's recording model: each
// recording is planned through the application model, recorded by the
// capture module's track recorder into the plan's folder, and on finish
// saved as a session (and queued) or discarded with the notice
// `recordingNotSaved`. A call recording whose tracks fail one by one goes on
// while any track still records. The output is told by the default output's
// transport; microphones, applications, the microphone permission and the
// settings are the desktop recorder's.
//
// The recording model calls the operations on a worker; what they ask of
// the application model runs on the main thread while the worker waits.
// The operations themselves run one at a time.
class MacRecorder final : public DesktopRecording::MacRecording {
 public:
  // Under "systemAudioPermission": "asked" once other applications' sound
  // was recorded or the settings were opened, "refused" when a recording
  // heard nothing of them.
  static constexpr const char* permissionKey = "systemAudioPermission";

  MacRecorder(RecorderServices services, std::shared_ptr<Platform::Preferences> preferences);
  ~MacRecorder() override;

  // The application model it plans and saves through; held weakly.
  void setApp(MacApp* app);
  // The application model is going away: an operation waiting for it gives
  // up (a start fails, a finished recording stays in its folder for the
  // recovery of the next launch).
  void abandon();

  std::vector<SystemAudio::AudioDeviceInfo> microphones() override;
  std::vector<DesktopRecording::SoundApp> apps() override;
  DesktopRecording::AudioOutput output() override;
  DesktopRecording::PermissionState permission(DesktopRecording::RecordingPermission permission) override;
  DesktopRecording::PermissionState requestPermission(DesktopRecording::RecordingPermission permission) override;
  void openSettings(DesktopRecording::RecordingPermission permission) override;
  // Throws Capture::RecorderError::invalidState when not ready (a recording
  // runs, no application, no folder, the plan cannot be written), or what
  // the track recorder's start throws.
  std::shared_ptr<DesktopRecording::MacRecordingEvents> start(
      const DesktopRecording::MacRecordingRequest& request) override;
  void pause() override;
  void resume() override;
  TolvaCore::Marker markMoment(TolvaCore::Marker::Kind kind) override;
  void finish() override;

  bool isRecording() const;

 private:
  struct Running;

  std::optional<std::string> storedPermission() const;
  void storePermission(const std::string& value);
  void forward(Running& running);

  RecorderServices services_;
  std::shared_ptr<Platform::Preferences> preferences_;
  std::unique_ptr<DesktopRecording::DesktopRecorder> queries_;
  QPointer<MacApp> app_;
  std::atomic<bool> abandoned_ = false;
  mutable std::mutex mutex_;
  std::unique_ptr<Running> running_;
};

}  // namespace tolva::MacApp
