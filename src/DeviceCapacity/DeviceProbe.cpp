#include "DeviceCapacity/DeviceProbe.hpp"

namespace tolva::DeviceCapacity::DeviceProbe {

bool hasNeuralEngine() { return true; }

DeviceFacts facts(const Platform::SystemFacts& system, std::optional<double> minutesPerHour) {
  return DeviceFacts{
      .kind = DeviceKind::mac,
      .physicalMemoryBytes = system.physicalMemoryBytes(),
      .hasNeuralEngine = hasNeuralEngine(),
      .minutesPerHour = minutesPerHour,
  };
}

}  // namespace tolva::DeviceCapacity::DeviceProbe
