#pragma once
#include "DeviceCapacity/DeviceEligibilityChecking.hpp"

namespace tolva::SettingsUI {

// A device of fixed facts for the gallery and tests, assessed by the real
// rules at once.
class SampleDeviceEligibility final : public DeviceCapacity::DeviceEligibilityChecking {
 public:
  explicit SampleDeviceEligibility(DeviceCapacity::DeviceFacts facts) : facts_(facts) {}
  DeviceCapacity::DeviceAssessment assess() const override { return DeviceCapacity::DeviceAssessment::of(facts_); }

  // One assessment for every wording of the device-not-supported screen, and
  // one of a device that transcribes.
  static const DeviceCapacity::DeviceAssessment& lowMemoryAssessment();
  static const DeviceCapacity::DeviceAssessment& tooSlowAssessment();
  static const DeviceCapacity::DeviceAssessment& noNeuralEngineAssessment();
  static const DeviceCapacity::DeviceAssessment& capableAssessment();

 private:
  DeviceCapacity::DeviceFacts facts_;
};

}  // namespace tolva::SettingsUI
