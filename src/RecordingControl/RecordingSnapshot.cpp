#include "RecordingControl/RecordingSnapshot.hpp"

#include "RecordingControl/RecorderController.hpp"

#include <array>
#include <utility>

namespace tolva::RecordingControl {
namespace {

using State = RecordingSnapshot::State;

constexpr std::array<std::pair<State, std::string_view>, 7> names{{
    {State::recording, "recording"},
    {State::paused, "paused"},
    {State::interruptedByCall, "interruptedByCall"},
    {State::interruptedByApp, "interruptedByApp"},
    {State::waitingForUser, "waitingForUser"},
    {State::stopped, "stopped"},
    {State::saving, "saving"},
}};

}  // namespace

State RecordingSnapshot::stateOf(bool finished, const RecordingHold& hold) {
  if (finished) return State::saving;
  if (std::holds_alternative<RecordingHold::PausedByUser>(hold.value)) return State::paused;
  if (std::holds_alternative<RecordingHold::Stopped>(hold.value)) return State::stopped;
  if (const auto* interrupted = std::get_if<RecordingHold::Interrupted>(&hold.value)) {
    if (!interrupted->resumesItself) return State::waitingForUser;
    return interrupted->byCall ? State::interruptedByCall : State::interruptedByApp;
  }
  return State::recording;
}

bool RecordingSnapshot::isLow(const DeviceCapacity::RecordingSpace::Condition& space) {
  return !std::holds_alternative<DeviceCapacity::RecordingSpace::Condition::Fine>(space.value);
}

RecordingSnapshot RecordingSnapshot::of(const RecorderController& controller) {
  return {stateOf(controller.phase().value == RecorderController::Phase::Case::finished, controller.hold()),
          controller.elapsedSeconds(), std::int64_t(controller.markers().size()), isLow(controller.space())};
}

std::string_view rawValue(RecordingSnapshot::State state) {
  for (const auto& [each, name] : names)
    if (each == state) return name;
  return {};
}

std::optional<RecordingSnapshot::State> recordingSnapshotState(std::string_view raw) {
  for (const auto& [each, name] : names)
    if (name == raw) return each;
  return std::nullopt;
}

}  // namespace tolva::RecordingControl
