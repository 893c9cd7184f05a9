#include "Platform/DeviceInfo/LinuxMachineMemory.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tolva::Platform {

std::uint64_t LinuxMachineMemory::physicalBytes() const {
  errno = 0;
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0)
    throw std::system_error(errno ? errno : EINVAL, std::generic_category(), "sysconf physical memory");
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace tolva::Platform
