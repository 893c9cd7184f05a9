#pragma once
#include "Platform/DeviceInfo/MachineMemory.hpp"

namespace tolva::Platform {

// Answers a fixed memory size; for tests and previews.
class FixedMachineMemory final : public MachineMemory {
 public:
  explicit FixedMachineMemory(std::uint64_t bytes) : bytes_(bytes) {}
  std::uint64_t physicalBytes() const override { return bytes_; }

 private:
  std::uint64_t bytes_;
};

}  // namespace tolva::Platform
