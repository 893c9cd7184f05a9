#pragma once
#include "DeviceCapacity/DeviceEligibilityChecking.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"

#include <functional>
#include <optional>

namespace tolva::DeviceCapacity {

// The device's own assessor: asks its supplier for the known speed (a forced
// speed, else the mean of real measurements with the pack in use, else none),
// then probes the machine and applies the rules.
class SystemDeviceEligibility final : public DeviceEligibilityChecking {
 public:
  using SpeedSupplier = std::function<std::optional<double>()>;

  // `system` must outlive the assessor.
  SystemDeviceEligibility(SpeedSupplier minutesPerHour, const Platform::SystemFacts& system)
      : minutesPerHour_(std::move(minutesPerHour)), system_(system) {}

  // Never fails. Safe from any thread as long as the supplier is.
  DeviceAssessment assess() const override;

 private:
  SpeedSupplier minutesPerHour_;
  const Platform::SystemFacts& system_;
};

}  // namespace tolva::DeviceCapacity
