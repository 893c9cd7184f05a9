#pragma once
#include "DeviceCapacity/DeviceEligibilityChecking.hpp"
#include "Platform/DeviceInfo/MachineMemory.hpp"

#include <functional>
#include <optional>

namespace tolva::DeviceCapacity {

// The device's own assessor: asks its supplier for the known speed (a forced
// speed, else the mean of real measurements with the pack in use, else none),
// then probes the machine and applies the rules.
class SystemDeviceEligibility final : public DeviceEligibilityChecking {
 public:
  using SpeedSupplier = std::function<std::optional<double>()>;

  // `memory` must outlive the assessor.
  SystemDeviceEligibility(SpeedSupplier minutesPerHour, const Platform::MachineMemory& memory)
      : minutesPerHour_(std::move(minutesPerHour)), memory_(memory) {}

  // Safe from any thread as long as the supplier is. The only failure is the
  // system refusing to tell its memory, which is passed on.
  DeviceAssessment assess() const override;

 private:
  SpeedSupplier minutesPerHour_;
  const Platform::MachineMemory& memory_;
};

}  // namespace tolva::DeviceCapacity
