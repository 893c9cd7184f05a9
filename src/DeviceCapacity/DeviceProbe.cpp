#include "DeviceCapacity/DeviceProbe.hpp"

namespace tolva::DeviceCapacity::DeviceProbe {

bool hasNeuralEngine() { return true; }

DeviceFacts facts(const Platform::MachineMemory& memory, std::optional<double> minutesPerHour) {
  return DeviceFacts{
      .kind = DeviceKind::mac,
      .physicalMemoryBytes = memory.physicalBytes(),
      .hasNeuralEngine = hasNeuralEngine(),
      .minutesPerHour = minutesPerHour,
  };
}

}  // namespace tolva::DeviceCapacity::DeviceProbe
