#pragma once
#include "DeviceCapacity/DeviceKind.hpp"
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <optional>

namespace tolva::DeviceCapacity {

// What the assessment knows about a device.
struct DeviceFacts {
  DeviceKind kind = DeviceKind::mac;
  std::uint64_t physicalMemoryBytes = 0;
  // Whether the device has an accelerator the speech runtime can use. On this
  // platform: whether a usable inference backend is built in. The name is
  // kept because synced facts carry it under this key.
  bool hasNeuralEngine = false;
  // Minutes of processing per hour of sound with the pack in use, when known.
  std::optional<double> minutesPerHour;

  // Memory in whole gigabytes (2^30 bytes): a size the system reports a
  // little above a whole number still counts as that number (8.03 -> 8,
  // 8.06 -> 9). Never below 0.
  std::int64_t gigabytes() const;

  // {"kind", "physicalMemoryBytes", "hasNeuralEngine", "minutesPerHour"};
  // "minutesPerHour" is left out when absent. Reading throws
  // TolvaCore::DecodingError on a missing required key or a wrong type.
  TolvaCore::Json toJson() const;
  static DeviceFacts fromJson(const TolvaCore::Json& json);

  bool operator==(const DeviceFacts&) const = default;
};

}  // namespace tolva::DeviceCapacity
