#include "Platform/StorageSpace/LinuxStorageSpace.hpp"

#include <sys/statvfs.h>

#include <cerrno>
#include <limits>

namespace tolva::Platform {

std::optional<std::int64_t> LinuxStorageSpace::availableBytes(const std::filesystem::path& path) const {
  std::filesystem::path probe = path.empty() ? std::filesystem::path(".") : path;
  struct statvfs info {};
  while (::statvfs(probe.c_str(), &info) != 0) {
    // Only a missing folder sends the question up to its parent; any other
    // failure means the system cannot tell.
    if (errno != ENOENT && errno != ENOTDIR) return std::nullopt;
    auto parent = probe.parent_path();
    if (parent.empty()) parent = ".";
    if (parent == probe) return std::nullopt;
    probe = parent;
  }
  const unsigned __int128 bytes = static_cast<unsigned __int128>(info.f_bavail) * info.f_frsize;
  constexpr auto limit = static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(bytes > limit ? limit : bytes);
}

}  // namespace tolva::Platform
