#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::DeviceCapacity {

// How much of the work a device can take on.
enum class DeviceTier { transcribes, transcribesSlowly, readsAndRecordsOnly };

// False only for `readsAndRecordsOnly`.
inline bool canTranscribe(DeviceTier tier) { return tier != DeviceTier::readsAndRecordsOnly; }

}  // namespace tolva::DeviceCapacity

namespace tolva::TolvaCore {
template <>
struct RawCases<DeviceCapacity::DeviceTier> {
  static constexpr bool listable = true;
  static constexpr RawCase<DeviceCapacity::DeviceTier> table[] = {
      {DeviceCapacity::DeviceTier::transcribes, "transcribes"},
      {DeviceCapacity::DeviceTier::transcribesSlowly, "transcribesSlowly"},
      {DeviceCapacity::DeviceTier::readsAndRecordsOnly, "readsAndRecordsOnly"},
  };
};
}  // namespace tolva::TolvaCore
