#pragma once
#include <variant>

namespace tolva::RecordingControl {

// Why a recording stopped after some sound was kept.
enum class RecordingStopReason {
  storage,     // a segment file could not be written
  microphone,  // the audio session or engine failed, or the step was not allowed
  noSound,     // no sound arrived from the microphone
};

// What holds a live recording up. Equal only with the same case and payload,
// which the recorder controller relies on to publish real changes only.
struct RecordingHold {
  struct None {
    bool operator==(const None&) const = default;
  };
  struct PausedByUser {
    bool operator==(const PausedByUser&) const = default;
  };
  struct Interrupted {
    bool byCall = false;
    bool resumesItself = false;
    bool operator==(const Interrupted&) const = default;
  };
  struct Stopped {
    RecordingStopReason reason = RecordingStopReason::microphone;
    bool operator==(const Stopped&) const = default;
  };

  std::variant<None, PausedByUser, Interrupted, Stopped> value;

  static RecordingHold none() { return {None{}}; }
  static RecordingHold pausedByUser() { return {PausedByUser{}}; }
  static RecordingHold interrupted(bool byCall, bool resumesItself) { return {Interrupted{byCall, resumesItself}}; }
  static RecordingHold stopped(RecordingStopReason reason) { return {Stopped{reason}}; }

  bool isHeld() const { return !std::holds_alternative<None>(value); }
  bool isStopped() const { return std::holds_alternative<Stopped>(value); }
  bool operator==(const RecordingHold&) const = default;
};

// One gap left in a recording by a hold, on the recording's own time axis.
struct RecordingPause {
  double startSeconds = 0;   // the recording's position when the hold began
  double lengthSeconds = 0;  // wall-clock length of the hold
  bool byCall = false;       // a phone call was involved at some time
  bool operator==(const RecordingPause&) const = default;
};

}  // namespace tolva::RecordingControl
