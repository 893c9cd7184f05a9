#pragma once
#include "Platform/DeviceInfo/MachineMemory.hpp"

namespace tolva::Platform {

// sysconf's page count times page size. Throws std::system_error when the
// system does not answer.
class LinuxMachineMemory final : public MachineMemory {
 public:
  std::uint64_t physicalBytes() const override;
};

}  // namespace tolva::Platform
