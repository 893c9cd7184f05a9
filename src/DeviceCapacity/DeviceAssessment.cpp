#include "DeviceCapacity/DeviceAssessment.hpp"

#include "DeviceCapacity/DeviceEligibility.hpp"

#include <cmath>

namespace tolva::DeviceCapacity {

DeviceAssessment DeviceAssessment::of(const DeviceFacts& facts) {
  const auto blocked = [&](TranscriptionBlocker blocker) {
    return DeviceAssessment{facts, DeviceTier::readsAndRecordsOnly, blocker};
  };
  const auto gigabytes = facts.gigabytes();
  if (gigabytes < DeviceEligibility::minimumGigabytes)
    return blocked({TranscriptionBlocker::NotEnoughMemory{gigabytes}});
  if (!facts.hasNeuralEngine) return blocked({TranscriptionBlocker::NoNeuralEngine{}});

  const auto speed = facts.minutesPerHour;
  if (!speed || !std::isfinite(*speed)) return {facts, DeviceTier::transcribes, std::nullopt};
  if (*speed > DeviceEligibility::tooSlowAbove) return blocked({TranscriptionBlocker::TooSlow{*speed}});
  if (*speed > DeviceEligibility::slowAbove) return {facts, DeviceTier::transcribesSlowly, std::nullopt};
  return {facts, DeviceTier::transcribes, std::nullopt};
}

}  // namespace tolva::DeviceCapacity
