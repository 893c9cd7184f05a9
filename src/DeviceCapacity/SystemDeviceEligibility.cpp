#include "DeviceCapacity/SystemDeviceEligibility.hpp"

#include "DeviceCapacity/DeviceProbe.hpp"

namespace tolva::DeviceCapacity {

DeviceAssessment SystemDeviceEligibility::assess() const {
  const auto speed = minutesPerHour_ ? minutesPerHour_() : std::nullopt;
  return DeviceAssessment::of(DeviceProbe::facts(system_, speed));
}

}  // namespace tolva::DeviceCapacity
