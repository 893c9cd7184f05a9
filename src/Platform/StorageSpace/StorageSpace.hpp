#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tolva::Platform {

// Free storage as the space rules need it.
class StorageSpace {
 public:
  virtual ~StorageSpace() = default;

  // Bytes an ordinary (unprivileged) writer can still use on the volume that
  // holds `path`, or would hold it once created; absent when the system cannot
  // tell. Safe from any thread.
  virtual std::optional<std::int64_t> availableBytes(const std::filesystem::path& path) const = 0;
};

}  // namespace tolva::Platform
