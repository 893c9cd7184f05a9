#pragma once
#include "DeviceCapacity/DeviceFacts.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"

#include <optional>

// Reads the facts of this device.
namespace tolva::DeviceCapacity::DeviceProbe {

// Whether the speech runtime has a backend to run on. The runtime is compiled
// into every build of the application, so this is always true here; the
// assessment rule still matters for the facts other devices sync.
bool hasNeuralEngine();

// This device's facts: kind `mac` (the desktop edition), the physical memory
// the system reports, the backend's presence and the given speed.
DeviceFacts facts(const Platform::SystemFacts& system, std::optional<double> minutesPerHour);

}  // namespace tolva::DeviceCapacity::DeviceProbe
