#pragma once
#include <cstdint>

namespace tolva::Platform {

// The machine's memory as the device assessment needs it.
class MachineMemory {
 public:
  virtual ~MachineMemory() = default;

  // Physical memory in bytes as the operating system reports it (a little
  // below the installed size on Linux, where the kernel keeps a share).
  // Safe from any thread.
  virtual std::uint64_t physicalBytes() const = 0;
};

}  // namespace tolva::Platform
