#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::DeviceCapacity {

// What kind of device a set of facts describes. This desktop application
// always reports `mac`: the owner's other devices read the kind from synced
// facts, and they know these three.
enum class DeviceKind { iPhone, iPad, mac };

}  // namespace tolva::DeviceCapacity

namespace tolva::TolvaCore {
template <>
struct RawCases<DeviceCapacity::DeviceKind> {
  static constexpr bool listable = true;
  static constexpr RawCase<DeviceCapacity::DeviceKind> table[] = {
      {DeviceCapacity::DeviceKind::iPhone, "iPhone"},
      {DeviceCapacity::DeviceKind::iPad, "iPad"},
      {DeviceCapacity::DeviceKind::mac, "mac"},
  };
};
}  // namespace tolva::TolvaCore
