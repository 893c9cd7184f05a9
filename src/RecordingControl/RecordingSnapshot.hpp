#pragma once
#include "DeviceCapacity/RecordingSpace.hpp"
#include "RecordingControl/RecordingHold.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolva::RecordingControl {

class RecorderController;

// What a recording is doing, in one comparable value that may be handed to
// any thread.
struct RecordingSnapshot {
  enum class State { recording, paused, interruptedByCall, interruptedByApp, waitingForUser, stopped, saving };

  State state = State::recording;
  double elapsedSeconds = 0;
  std::int64_t markerCount = 0;
  bool isLowOnSpace = false;  // running low or full

  // A finished recording is saving whatever its hold; otherwise the hold decides.
  static State stateOf(bool finished, const RecordingHold& hold);
  static bool isLow(const DeviceCapacity::RecordingSpace::Condition& space);
  // From the controller's published state; main thread.
  static RecordingSnapshot of(const RecorderController& controller);

  bool operator==(const RecordingSnapshot&) const = default;
};

// The state's stored text is its own name; any other text is none.
std::string_view rawValue(RecordingSnapshot::State state);
std::optional<RecordingSnapshot::State> recordingSnapshotState(std::string_view raw);

}  // namespace tolva::RecordingControl
