#pragma once
#include "DeviceCapacity/DeviceAssessment.hpp"

namespace tolva::DeviceCapacity {

// Whatever assesses this device: the system's own assessor, or a fixed one
// in previews and tests.
class DeviceEligibilityChecking {
 public:
  virtual ~DeviceEligibilityChecking() = default;

  // The device's assessment now. Never fails.
  virtual DeviceAssessment assess() const = 0;
};

}  // namespace tolva::DeviceCapacity
