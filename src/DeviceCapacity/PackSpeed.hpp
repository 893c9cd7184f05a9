#pragma once

namespace tolva::DeviceCapacity {

// The speed of a pack on this device.
struct PackSpeed {
  double minutesPerHour = 0;
  // True when measured on real transcriptions, false when estimated from a
  // speed check.
  bool isMeasured = false;

  bool operator==(const PackSpeed&) const = default;
};

}  // namespace tolva::DeviceCapacity
