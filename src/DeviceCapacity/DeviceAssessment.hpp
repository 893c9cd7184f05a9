#pragma once
#include "DeviceCapacity/DeviceFacts.hpp"
#include "DeviceCapacity/DeviceTier.hpp"
#include "DeviceCapacity/TranscriptionBlocker.hpp"

#include <optional>

namespace tolva::DeviceCapacity {

// A device's tier, and the blocker when it cannot transcribe.
struct DeviceAssessment {
  DeviceFacts facts;
  DeviceTier tier = DeviceTier::transcribes;
  std::optional<TranscriptionBlocker> blocker;

  // The rules, first match decides: memory, then the accelerator, then speed.
  // A missing, infinite or not-a-number speed never blocks. The result has a
  // blocker exactly when its tier is `readsAndRecordsOnly`. Never fails.
  static DeviceAssessment of(const DeviceFacts& facts);

  bool canTranscribe() const { return DeviceCapacity::canTranscribe(tier); }

  bool operator==(const DeviceAssessment&) const = default;
};

}  // namespace tolva::DeviceCapacity
