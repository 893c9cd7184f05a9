#pragma once
#include "Capture/LevelReading.hpp"
#include "Capture/RecorderError.hpp"
#include "SystemAudio/TapWatchdog.hpp"
#include "TolvaCore/RecordingSegment.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <variant>

namespace tolva::Capture {

// What a multi-track recorder reports while recording.
struct TrackRecorderEvent {
  using Role = TolvaCore::RecordingTrackRole;
  struct Level {
    Role track = Role::microphone;
    float db = -120;
    float peakDB = -120;
    LevelState state = LevelState::fine;
    bool operator==(const Level&) const = default;
  };
  struct Elapsed {
    TolvaCore::Ticks ticks = 0;
    bool operator==(const Elapsed&) const = default;
  };
  struct SegmentClosed {
    Role track = Role::microphone;
    TolvaCore::RecordingSegment segment;
    bool operator==(const SegmentClosed&) const = default;
  };
  struct TrackInterrupted {
    Role track = Role::microphone;
    bool operator==(const TrackInterrupted&) const = default;
  };
  struct TrackResumed {
    Role track = Role::microphone;
    bool operator==(const TrackResumed&) const = default;
  };
  struct TrackFailed {
    Role track = Role::microphone;
    RecorderError error;
    bool operator==(const TrackFailed&) const = default;
  };
  struct SystemHearing {
    SystemAudio::TapWatchdog::Hearing hearing = SystemAudio::TapWatchdog::Hearing::waiting;
    bool operator==(const SystemHearing&) const = default;
  };
  struct Failed {
    RecorderError error;
    bool operator==(const Failed&) const = default;
  };

  std::variant<Level, Elapsed, SegmentClosed, TrackInterrupted, TrackResumed, TrackFailed, SystemHearing, Failed> value;

  bool operator==(const TrackRecorderEvent&) const = default;
};

}  // namespace tolva::Capture
