#pragma once
#include "DesktopRecording/MacRecordingRequest.hpp"
#include "SystemAudio/AudioDeviceInfo.hpp"
#include "SystemAudio/TapWatchdog.hpp"
#include "TolvaCore/EventQueue.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <memory>
#include <variant>

namespace tolva::DesktopRecording {

// What a running desktop recording reports.
struct MacRecordingEvent {
  struct Elapsed {
    double seconds = 0;
    bool operator==(const Elapsed&) const = default;
  };
  struct Level {
    TolvaCore::RecordingTrackRole track = TolvaCore::RecordingTrackRole::microphone;
    TrackLevel level;
    bool operator==(const Level&) const = default;
  };
  struct SystemHearing {
    SystemAudio::TapWatchdog::Hearing hearing = SystemAudio::TapWatchdog::Hearing::waiting;
    bool operator==(const SystemHearing&) const = default;
  };
  struct Failed {
    bool operator==(const Failed&) const = default;
  };
  std::variant<Elapsed, Level, SystemHearing, Failed> value;
  bool operator==(const MacRecordingEvent&) const = default;
};

using MacRecordingEvents = TolvaCore::EventQueue<MacRecordingEvent>;

// The recording service the desktop recording model drives. The queries
// answer at once; the operations block their caller until done, so the
// model calls them off the main thread. The service serialises them.
class MacRecording {
 public:
  virtual ~MacRecording() = default;
  virtual std::vector<SystemAudio::AudioDeviceInfo> microphones() = 0;
  virtual std::vector<SoundApp> apps() = 0;
  virtual AudioOutput output() = 0;
  virtual PermissionState permission(RecordingPermission permission) = 0;
  virtual PermissionState requestPermission(RecordingPermission permission) = 0;
  // Opens the desktop's settings where the permission is given.
  virtual void openSettings(RecordingPermission permission) = 0;
  // Starts recording; the events end when the recording does. Throws when
  // the recording cannot begin.
  virtual std::shared_ptr<MacRecordingEvents> start(const MacRecordingRequest& request) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual TolvaCore::Marker markMoment(TolvaCore::Marker::Kind kind) = 0;
  virtual void finish() = 0;
};

}  // namespace tolva::DesktopRecording
